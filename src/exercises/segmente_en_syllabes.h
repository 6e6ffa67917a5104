#pragma once
// Cutting a written word into its syllables: a click between two letters puts a space
// there, a click beside a space takes it away; solved when the spaces stand exactly
// between the word's written syllables.

#include <string>
#include <string_view>

#include "app/liste_triee.h"
#include "exercises/coquille.h"

namespace voliane {

// Whether a word base entry may be asked at level L (0..2) with the lesson's sound.
bool MotASegmenter(const std::string& entreeBase, int niveau, std::string_view son);

// The word with a space between each written syllable: what the pupil must reach.
std::string TexteAttendu(const std::string& entreeBase);

enum class JugementCoupe {
    Rien,        // a join, a cut the word also shows, or no change
    Resolu,      // the text is the expected one
    CoupeFausse, // a cut between two letters that the word never separates
};
struct ClicCoupe {
    std::string texte;
    JugementCoupe jugement = JugementCoupe::Rien;
};
// A click that left the caret at position p (characters before it) in the text.
ClicCoupe CoupeOuJoint(std::string texte, int p, std::string_view attendu);

// The keys the edit box lets through at caret p; typing is not judged.
bool EspaceAdmis(std::string_view texte, int p);
bool RetourAdmis(std::string_view texte, int p);
bool SupprimeAdmis(std::string_view texte, int p);

class SegmenteEnSyllabes : public SerieExercice {
  public:
    SegmenteEnSyllabes(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;
    // Draws the next word and shows it uncut; returns its base entry.
    std::string NouveauMot();
    // A click that left the caret at p: the text changed, then judged.
    JugementCoupe Clique(int p);
    // The text as the keyboard left it (typing is not judged).
    void Tape(std::string texte) { texte_ = std::move(texte); }

    const std::string& Texte() const { return texte_; }
    bool Resolu() const { return resolu_; }
    const std::string& MotCourant() const { return entree_; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    ListeTriee serie_;
    std::string entree_;
    std::string texte_;
    std::string attendu_;
    bool resolu_ = false;
};

} // namespace voliane
