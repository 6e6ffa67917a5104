#pragma once
// The screen of the odd syllable exercise: three pictured words as rows of syllable boxes,
// each with one syllable too many.

#include <vector>

#include "exercises/syllabe_intruse.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranSyllabeIntruse : public EcranDe<SyllabeIntruse> {
    Q_OBJECT

  public:
    explicit EcranSyllabeIntruse(std::unique_ptr<SyllabeIntruse> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;

  private:
    void PlaceSyllabes();
    void ClicBoite(int b);
    // The word's boxes after its odd syllable has gone: joined, white on blue.
    void Referme(int k);

    std::vector<QWidget*> cadres_;
    std::vector<QLabel*> photos_;
    std::vector<EtiquetteCliquable*> boites_;
    // For each box in use, its word and its place in the word.
    std::vector<std::pair<int, int>> places_;
};

} // namespace voliane
