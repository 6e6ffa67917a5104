/*
 * Trims a series so that no two of its words share a picture and its length is a whole number of
 * items, then draws the words of an item.
 */
#include "exercises/mots_images.h"

#include <algorithm>
#include <set>

#include "app/script.h"
#include "app/texte.h"

namespace voliane {

void GardeUneEntreeParImage(ListeTriee& serie, const ListeTriee& base) {
    std::set<std::string> vues;
    // The index stays put after a removal, since the next entry has moved into its place. Entries
    // without a picture are all kept.
    for (int i = 0; i < serie.Taille();) {
        const std::string image = EnMinuscules(LitCleTab("[FIM]", EntreeBase(base, serie[i])));
        if (!image.empty() && !vues.insert(image).second)
            serie.Retire(i);
        else
            ++i;
    }
}

bool PointsSgpAuPlus(const std::string& entreeBase, int points) {
    if (entreeBase.empty())
        return false;
    const std::string sgp = LitCleTab("[SGP]", entreeBase);
    return std::count(sgp.begin(), sgp.end(), '.') <= points;
}

// Duplicates go before the cuts, so they do not use up places in the maximum. With 14 words left
// and 4 per item, 14 / 4 * 4 keeps 12 words, for 3 items.
void SerieMotsImages::FinitSerieParItems(int maximum, int parItem) {
    if (sources_.base)
        GardeUneEntreeParImage(serie_, *sources_.base);
    TronqueSerie(serie_, maximum);
    TronqueSerie(serie_, serie_.Taille() / parItem * parItem);
    FixeSerie(serie_.Taille() / parItem, serie_.Taille());
}

std::vector<MotItem> SerieMotsImages::TireMots(int n) {
    std::vector<MotItem> mots;
    for (int i = 0; i < n && !serie_.EstVide(); ++i)
        mots.push_back(TireMot(serie_));
    return mots;
}

} // namespace voliane
