#pragma once
// What the exercises that tie written words to their pictures share: series of whole items
// whose pictures each name one word, and the words of an item drawn together.

#include <string>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

using MotItem = SerieExercice::Tirage;

// Keeps, of the entries whose words share a picture, the first (the least practised): a
// picture must name one word only where the pupil ties words to pictures.
void GardeUneEntreeParImage(ListeTriee& serie, const ListeTriee& base);

// A word whose [SGP] holds at most that many dots (its graphemes less one); never a word
// without a base entry.
bool PointsSgpAuPlus(const std::string& entreeBase, int points);

class SerieMotsImages : public SerieExercice {
  public:
    using SerieExercice::SerieExercice;
    // Every word found fills its share of the gauge.
    int ReponsesParfaites() const override { return tailleSerie; }
    const ListeTriee& Serie() const { return serie_; }

  protected:
    // The series list, one word a picture, cut to at most maximum words, then to whole
    // items of parItem words: the items and the series size (the words) follow.
    void FinitSerieParItems(int maximum, int parItem);
    // Up to n words drawn from the series list, for one item.
    std::vector<MotItem> TireMots(int n);

    ListeTriee serie_;
};

} // namespace voliane
