#pragma once
// Completing a word: the graphemes that spell the lesson's sound (or the lesson's
// spellings) are blanks on the line, filled one after the other from the lesson's graphemes
// offered as buttons.

#include <string>
#include <string_view>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

// One piece of the word on the line: plain text, or a blank expecting a grapheme.
struct PieceMot {
    std::string texte;   // the plain text, or the blank's expected grapheme
    bool blanc = false;  // a blank (filled or not)
    bool rempli = false; // a blank already filled
};

// The choices: the lesson's graphemes in their order (phoneme lesson), or its spellings cut
// before their "/" (spelling lesson); empty ones and repeats left out.
std::vector<std::string> ChoixCompleter(std::string_view phoneme, std::string_view graphemes,
                                        std::string_view graphies);

// The pieces of a word base entry. Phoneme lesson: each grapheme is a piece, a blank when it
// spells the phoneme with one of the lesson's graphemes. Spelling lesson: the written
// syllables cut around each lesson spelling whose sound condition the spoken syllable meets.
std::vector<PieceMot> PiecesDuMot(std::string_view entreeBase, std::string_view phoneme,
                                  std::string_view graphemes, std::string_view graphies);
bool AUnBlanc(const std::vector<PieceMot>& pieces);

enum class EtatChoix { Normal, Refuse, Choisi };

// The word in play: its pieces and the state of each choice.
class MotACompleter {
  public:
    enum class Reponse { Rien, Suivant, Faux, Juste, Complet };

    MotACompleter() = default;
    MotACompleter(std::vector<PieceMot> pieces, std::vector<std::string> choix);

    // The first blank still to fill (where the arrow points), −1 once the word is whole.
    int PremierBlanc() const;
    bool Complet() const { return PremierBlanc() < 0; }
    // Choice j given for the first blank. A refused choice stays refused until a right one.
    Reponse Choisit(int j);

    const std::vector<PieceMot>& Pieces() const { return pieces_; }
    const std::vector<std::string>& Choix() const { return choix_; }
    EtatChoix Etat(int j) const { return etats_[static_cast<size_t>(j)]; }
    // The widest choice: every blank has its width, so its size gives no hint.
    std::string ChoixLePlusLong() const;

  private:
    std::vector<PieceMot> pieces_;
    std::vector<std::string> choix_;
    std::vector<EtatChoix> etats_;
};

class Completer : public SerieExercice {
  public:
    Completer(SourcesMots sources, ParametresExercice parametres);

    // Words of at most 8, 12 or 16 graphemes that have a blank.
    void PrepareListe() override;
    // Draws the next word; returns its base entry.
    std::string DebutItem();
    MotACompleter::Reponse Choisit(int j);

    const MotACompleter& Mot() const { return mot_; }
    const std::vector<std::string>& Choix() const { return choix_; }
    const std::string& EntreeCourante() const { return entree_; }
    bool DitLeMot() const { return niveau == 0; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    std::vector<PieceMot> Pieces(std::string_view entreeBase) const;

    ListeTriee serie_;
    std::vector<std::string> choix_;
    MotACompleter mot_;
    std::string entree_;
};

} // namespace voliane
