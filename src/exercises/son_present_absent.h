#pragma once
// Hearing whether the lesson's sound is in a spoken word: lesson words that carry it mixed
// with intruders from the whole word base that do not.

#include <string>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

// One grapheme of the word shown after a right "present" answer.
struct GraphemeMontre {
    std::string texte;
    bool sonDeLaLecon = false; // highlighted
};

class SonPresentAbsent : public SerieExercice {
  public:
    SonPresentAbsent(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;

    // Draws the next word; returns its base entry (the tag of photo).
    std::string DebutItem();
    // An answer (present or absent) to the item in play: true when right.
    bool RepondPresent() { return Repond(true); }
    bool RepondAbsent() { return Repond(false); }
    bool ItemResolu() const { return itemResolu_; }
    const std::string& MotCourant() const { return motCourant_; }
    // The graphemes of the current word, at most twelve.
    std::vector<GraphemeMontre> Graphemes() const;

    const ListeTriee& Serie() const { return serie_; }
    const ListeTriee& Intrus() const { return intrus_; }

    static bool SonDansMot(const std::string& entreeBase, const std::string& son);

  private:
    bool Repond(bool present);

    ListeTriee serie_;
    ListeTriee intrus_;
    std::string motCourant_;
    bool itemResolu_ = false;
};

} // namespace voliane
