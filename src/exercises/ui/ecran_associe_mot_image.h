#pragma once
// The screen of the words-onto-pictures exercise: two lines of pictures with their word
// boxes, and between them the band of words that the pupil drags with the mouse.

#include <vector>

#include "exercises/associe_mot_image.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;
class MotAGlisser;
class PhotoMot;

class EcranAssocieMotImage : public EcranDe<AssocieMotImage> {
    Q_OBJECT

  public:
    explicit EcranAssocieMotImage(std::unique_ptr<AssocieMotImage> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;
    // While the item is being shown, clicks on the pictures and boxes are dropped.
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Prend();
    // The word label j released at a point of the screen (global coordinates).
    void Lache(int j, const QPoint& global);
    void BlanchitCasesVides();

    std::vector<QWidget*> cadres_;
    std::vector<PhotoMot*> photos_;
    std::vector<EtiquetteCliquable*> cases_;
    std::vector<MotAGlisser*> mots_;
    bool presentation_ = false;
};

} // namespace voliane
