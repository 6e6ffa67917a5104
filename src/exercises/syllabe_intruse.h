#pragma once
// Finding the odd syllable slipped into a word written as a row of syllable boxes.

#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "exercises/coquille.h"

namespace voliane {

inline constexpr int kBoitesSyllabes = 21; // the screen's boxes for the three words of an item
inline constexpr int kSyllabesParMotMax = kBoitesSyllabes / 3 - 1;

// The simple syllables an odd one is drawn from (Windows-1252 text).
const std::vector<std::string>& SyllabesIntruses();
// A draw from that list; its last syllable is never drawn.
std::string SyllabeAuHasard();

// Whether a word base entry may be asked at level L (0..2).
bool MotPourIntruse(const std::string& entreeBase, int niveau);

struct BoiteSyllabe {
    std::string texte;
    bool intruse = false;
};
// The word's syllables with one odd syllable slipped in: never first, never equal to the
// syllable before or after it.
std::vector<BoiteSyllabe> PlaceSyllabes(const std::vector<std::string>& syllabes);

enum class ClicBoite {
    Rien,    // a word already closed up
    Faux,    // a syllable of the word
    Intruse, // the odd syllable
};

class SyllabeIntruse : public SerieExercice {
  public:
    SyllabeIntruse(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;
    // Three odd syllables per item.
    int ReponsesParfaites() const override { return tailleSerie; }

    // Draws the item's words (three, fewer only if the list runs out) and slips an odd
    // syllable into each.
    void NouvelItem();
    int NombreMots() const { return static_cast<int>(mots_.size()); }
    const std::string& Mot(int k) const { return mots_[static_cast<size_t>(k)]; }
    const std::vector<BoiteSyllabe>& Boites(int k) const { return boites_[static_cast<size_t>(k)]; }
    bool Trouvee(int k) const { return trouvees_[static_cast<size_t>(k)]; }
    bool ItemFini() const;
    // A click on box j of word k; the last odd syllable found ends the item.
    ClicBoite Clique(int k, int j);

  private:
    ListeTriee serie_;
    std::vector<std::string> mots_;
    std::vector<std::vector<BoiteSyllabe>> boites_;
    std::vector<bool> trouvees_;
};

} // namespace voliane
