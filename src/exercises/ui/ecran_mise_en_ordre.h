#pragma once
// The screen of the word reordering exercise: the pieces mixed under a line, clicked into
// order on it.

#include <vector>

#include "exercises/mise_en_ordre.h"
#include "exercises/ui/ecran_exercice.h"

class QFrame;

namespace voliane {

class EtiquetteCliquable;

class EcranMiseEnOrdre : public EcranDe<MiseEnOrdre> {
    Q_OBJECT

  public:
    explicit EcranMiseEnOrdre(std::unique_ptr<MiseEnOrdre> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;

  private:
    void ClicPiece(int i);
    // Every piece at its place: on the line in order, the others on the home row.
    void PlacePieces();

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    QFrame* ligne_ = nullptr;
    std::vector<EtiquetteCliquable*> pieces_;
};

} // namespace voliane
