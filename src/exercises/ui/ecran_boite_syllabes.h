#pragma once
// The screen of the syllable count: the picture, five circles to mark, the syllables shown
// under the marked circles once the count is right.

#include <vector>

#include "exercises/boite_syllabes.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranBoiteSyllabes : public EcranDe<BoiteSyllabes> {
    Q_OBJECT

  public:
    explicit EcranBoiteSyllabes(std::unique_ptr<BoiteSyllabes> jeu, QWidget* parent = nullptr);

  protected:
    // Btn_Suivant checks the count while the word is in play, then starts the next word.
    void DebutItem() override;

  private:
    void NouveauMot();
    void ClicCercle(int c);
    void ClicSyllabe(int i);
    void VerifieCompte();
    void AfficheSyllabes();
    int Marques() const;

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    std::vector<BoutonImage*> cercles_;
    std::vector<EtiquetteCliquable*> syllabes_;
    // The label shown under each circle, −1 when none.
    std::vector<int> sousCercle_;
    bool motEnJeu_ = false;
};

} // namespace voliane
