#pragma once
// The screen of locating the grapheme: the picture, the word cut into graphemes under it,
// written (mode 1) or shown first as letter boxes (mode 3).

#include <vector>

#include "exercises/localise_phoneme.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class BoitesLettres;
class EtiquetteCliquable;

class EcranLocalisePhoneme : public EcranDe<LocalisePhoneme> {
    Q_OBJECT

  public:
    explicit EcranLocalisePhoneme(std::unique_ptr<LocalisePhoneme> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;

  private:
    void Choisit(int j);
    // Every box of grapheme j in a state.
    void EtatBoites(int j, int etat);

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    QLabel* modele_ = nullptr;
    std::vector<EtiquetteCliquable*> graphemes_;
    BoitesLettres* boites_ = nullptr;
};

} // namespace voliane
