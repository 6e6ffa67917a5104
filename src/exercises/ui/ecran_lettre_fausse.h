#pragma once
// The screen of the wrong letter.

#include <vector>

#include "exercises/lettre_fausse.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;
class PhotoMot;

class EcranLettreFausse : public EcranDe<LettreFausse> {
    Q_OBJECT

  public:
    explicit EcranLettreFausse(std::unique_ptr<LettreFausse> jeu, QWidget* parent = nullptr);
    // Clicks letter cell k as the pupil does.
    void CliqueLettre(int k);

  protected:
    void DebutItem() override;

  private:
    void PlaceLettres();
    void ActualiseLettres();
    EtiquetteCliquable* Cellule(size_t k);

    QWidget* cadres_[3] = {};
    PhotoMot* photos_[3] = {};
    std::vector<EtiquetteCliquable*> cellules_;
};

} // namespace voliane
