#pragma once
// Recognising a word by its outline: the word's picture (and, at the lower levels, its
// sound) and two to four rows of letter boxes; the pupil picks the row of that word.

#include <string>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

class SilhouetteMot : public SerieExercice {
  public:
    SilhouetteMot(SourcesMots sources, ParametresExercice parametres);

    // The series is also cut to the items that can always be drawn: an item needs
    // L + 2 words of different outlines, and each target leaves the list, which may take
    // away an outline. A list without L + 2 outlines has too few words.
    void PrepareListe() override;
    static int Rangees(int niveau) { return niveau + 2; }

    struct Rangee {
        Tirage mot;
        std::string code; // [MOTCODE]
        enum Etat { Ouverte, Fausse, Juste } etat = Ouverte;
    };
    // Draws the item's rows (pairwise different outlines) and its target, which leaves
    // the series list; the other words stay and may come back.
    void DebutItem();
    enum class Choix { Ignore, Fausse, Juste };
    // Row r chosen: a wrong row costs once, the right one ends the item.
    Choix Choisit(int r);

    const std::vector<Rangee>& RangeesItem() const { return rangees_; }
    int Cible() const { return cible_; }
    bool AideVisible() const { return niveau == 0 || item < 2; }
    bool MotDit() const { return niveau <= 1; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    ListeTriee serie_;
    std::vector<Rangee> rangees_;
    int cible_ = -1;
};

} // namespace voliane
