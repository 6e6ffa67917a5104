#pragma once
// Counting a word's syllables by ear: the pupil marks as many of five circles as the word
// has syllables, then checks; a right count shows the written syllables under the marked
// circles, those holding the lesson's sound highlighted.

#include <string>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

struct SyllabeComptee {
    std::string texte;
    bool son = false; // the spoken syllable holds the lesson's sound
};

class BoiteSyllabes : public SerieExercice {
  public:
    static constexpr int kCercles = 5;

    BoiteSyllabes(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;

    // Draws the next word (NouveauMot); returns its base entry.
    std::string NouveauMot();
    const std::vector<SyllabeComptee>& Syllabes() const { return syllabes_; }
    // VerifieCompte with the number of marked circles: true when it is the number of
    // written syllables. A wrong count empties the circles and the item stays open.
    bool VerifieCompte(int cerclesMarques);
    bool SyllabesMontrees() const { return montrees_; }
    const std::string& MotCourant() const { return motCourant_; }
    const ListeTriee& Serie() const { return serie_; }

    // The filter without the one-in-ten draw that lets a one-syllable word in.
    static bool Candidat(const std::string& entreeBase);
    static bool Monosyllabe(const std::string& entreeBase);

  private:
    ListeTriee serie_;
    std::string motCourant_;
    std::vector<SyllabeComptee> syllabes_;
    bool montrees_ = false;
};

} // namespace voliane
