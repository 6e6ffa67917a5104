#pragma once
// The screen of locating the syllable: the picture, the word's syllables in a row under it,
// written (mode 0) or as empty boxes of their width (mode 1).

#include <vector>

#include "exercises/localise_syllabe.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranLocaliseSyllabe : public EcranDe<LocaliseSyllabe> {
    Q_OBJECT

  public:
    explicit EcranLocaliseSyllabe(std::unique_ptr<LocaliseSyllabe> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;

  private:
    void Choisit(int i);

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    std::vector<EtiquetteCliquable*> syllabes_;
    std::vector<BoutonImage*> boites_;
};

} // namespace voliane
