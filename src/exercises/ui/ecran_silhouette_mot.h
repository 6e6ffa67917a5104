#pragma once
// The screen of the outline exercise: the word's picture on the left, two to four rows of
// letter boxes on the right, each row's word written under it once chosen.

#include <vector>

#include "exercises/silhouette_mot.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class BoitesLettres;
class EtiquetteCliquable;
class PhotoMot;

class EcranSilhouetteMot : public EcranDe<SilhouetteMot> {
    Q_OBJECT

  public:
    explicit EcranSilhouetteMot(std::unique_ptr<SilhouetteMot> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;
    void PlaceControles() override;

  private:
    // The rows' places for the level, before the first item.
    void DisposeRangees();
    void Choisit(int r);
    int HauteurMot() const;

    QWidget* cadre_ = nullptr;
    PhotoMot* photo_ = nullptr;
    QLabel* aide_ = nullptr;
    std::vector<EtiquetteCliquable*> mots_;
    std::vector<BoitesLettres*> boites_;
    std::vector<int> hauts_; // tops of the word labels
    bool disposees_ = false;
};

} // namespace voliane
