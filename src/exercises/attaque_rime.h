#pragma once
// Hearing where the lesson's sound stands in a word: each item shows three pictures and
// says their words; two have the sound at the end (mode 0, the rime) or at the start
// (mode 1, the onset), one, the intruder, does not. The pupil picks the two.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

// The word lists of the screen, built by Fn_Charge_MotsRime.
struct MotsRime {
    ListeTriee sons;                 // sound at the place, least practised first
    std::vector<std::string> intrus; // the others, in lesson order
};

// Builds the lists for a sound, a mode (0 rime, 1 onset) and a level, balanced to two
// sound words per intruder; returns the number of intruders − 1 (−1: the screen cannot
// run). The board asks it whether the slots of this screen are offered.
int Fn_Charge_MotsRime(const SourcesMots& sources, const std::string& son, int mode, int niveau,
                       MotsRime& mots);

// The sound's place in one word: true when its last (mode 0) or first (mode 1) sounding
// grapheme is the sound; false also for a word left out of both lists.
bool SonALaPlace(const std::string& entreeBase, const std::string& son, int mode);

enum class Verdict : char { Juste = 'J', Trouve = 'T', Intrus = 'F' };

enum class ReponseRime {
    Rien,    // a word already found, or the intruder already chosen
    Suivant, // the item is solved: the click goes on
    Intrus,
    Juste,  // one of the two words found
    Resolu, // the second word found: the item is over
};

class AttaqueRime : public SerieExercice {
  public:
    AttaqueRime(SourcesMots sources, ParametresExercice parametres);

    int Mode() const { return parametres_.mode == "1" ? 1 : 0; }
    // The answer buttons' picture: an arrow running into a dot, or a dot and an arrow.
    int ImageReponse() const { return Mode() == 1 ? 330 : 320; }

    void PrepareListe() override;
    int ReponsesParfaites() const override { return 2 * (dernierItem + 1); }

    // Draws the item's three words (the intruder at a random place); their base entries.
    std::array<std::string, 3> DebutItem();
    ReponseRime Repond(int image);
    // The word of picture i cut into graphemes, each with whether its sound is exactly the
    // lesson's (highlighted once the word is found); at most twelve.
    std::vector<std::pair<std::string, bool>> Graphemes(int image) const;
    const std::string& Entree(int image) const { return entrees_[static_cast<size_t>(image)]; }
    Verdict VerdictDe(int image) const { return verdicts_[static_cast<size_t>(image)]; }
    bool IntrusChoisi() const { return intrusChoisi_; }
    bool ItemResolu() const { return resolu_; }
    const MotsRime& Mots() const { return mots_; }

    // The board's rule: the lists can be built for the lesson's sound and the slot's mode.
    static bool Proposee(const SourcesMots& sources, const ParametresExercice& parametres);

  private:
    MotsRime mots_;
    std::array<std::string, 3> entrees_;
    std::array<Verdict, 3> verdicts_{Verdict::Intrus, Verdict::Intrus, Verdict::Intrus};
    bool intrusChoisi_ = false;
    bool resolu_ = false;
};

} // namespace voliane
