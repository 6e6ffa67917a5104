#pragma once
// The screen of the word-for-the-picture exercise: the picture on the left, the item's
// words in a column on the right.

#include <vector>

#include "exercises/associe_image_mot.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;
class PhotoMot;

class EcranAssocieImageMot : public EcranDe<AssocieImageMot> {
    Q_OBJECT

  public:
    explicit EcranAssocieImageMot(std::unique_ptr<AssocieImageMot> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;
    void PlaceControles() override;
    // Any key closes the screen, as a quit button does.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Choisit(int j);
    void MontreCible();
    void ColoreMots();

    QWidget* cadre_ = nullptr;
    PhotoMot* photo_ = nullptr;
    std::vector<EtiquetteCliquable*> mots_;
};

} // namespace voliane
