/*
 * Draws three words per item, writes each as a row of syllable boxes with one odd syllable added,
 * and judges the clicks on them. PrepareListe trims the series to whole items, then NouvelItem
 * fills the words, boxes and found flags, three vectors sharing the index k. PlaceSyllabes decides
 * where the odd syllable goes and keeps it different from its neighbours. Clique closes a word
 * when its odd box is hit and ends the item with the last one.
 */
#include "exercises/syllabe_intruse.h"

#include <algorithm>
#include <cmath>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "exercises/filtres_mots.h"

namespace voliane {

const std::vector<std::string>& SyllabesIntruses() {
    static const std::vector<std::string> liste = {
        "ba",  "ban", "bau",   "b\xE9", "bi",  "bin", "bo",    "boi", "bou",   "bu",  "ca",  "can",
        "cau", "cha", "che",   "chi",   "cho", "chu", "co",    "coi", "cou",   "da",  "dan", "dau",
        "de",  "di",  "doi",   "dou",   "du",  "fa",  "fan",   "fau", "f\xEA", "fi",  "fou", "fu",
        "ga",  "gna", "gno",   "gnon",  "gni", "la",  "lan",   "lau", "l\xE9", "li",  "lin", "lo",
        "lon", "lou", "lu",    "ma",    "man", "mau", "m\xEA", "mi",  "min",   "mou", "mu",  "na",
        "nau", "nau", "n\xE9", "ni",    "no",  "noi", "nou",   "nu",  "pa",    "pan", "pau", "pe",
        "pi",  "pin", "po",    "pou",   "ra",  "rau", "ran",   "re",  "ri",    "ro",  "rou", "ru",
        "sa",  "san", "sau",   "si",    "so",  "su",  "ta",    "ti",  "to",    "toi", "tou", "tu",
        "va",  "van", "vau",   "v\xE9", "vi",  "vo",  "voi",   "vou"};
    return liste;
}

std::string SyllabeAuHasard() {
    const auto& liste = SyllabesIntruses();
    // The list has 104 entries, so for a draw between 0 and 1 the index is at most 102 and the
    // entry at 103 stays out of reach.
    const long i = ArrondiPair(Alea().Suivant() * static_cast<double>(liste.size() - 2));
    return liste[static_cast<size_t>(i)];
}

bool MotPourIntruse(const std::string& entreeBase, int niveau) {
    const std::string sso = LitCleTab("[SSO]", entreeBase);
    if (sso.empty())
        return false;
    const int n = NombrePoints(sso) + 1;
    // Three words of more syllables would not fit in the boxes.
    if (n < niveau + 2 || n > niveau + 6 || n > kSyllabesParMotMax)
        return false;
    return niveau != 0 || !Contient(LitCleTab("[SGP]", entreeBase), "#");
}

std::vector<BoiteSyllabe> PlaceSyllabes(const std::vector<std::string>& syllabes) {
    std::vector<BoiteSyllabe> boites;
    bool insere = false;
    for (size_t j = 0; j < syllabes.size(); ++j) {
        // Each gap between syllables has about three chances in five (2, 3 or 4 out of 0 to 4) of
        // being tried. A draw equal to a neighbour is dropped, and the next gap gets its own try.
        if (j > 0 && !insere && std::floor(Alea().Suivant() * 5) > 1) {
            const std::string s = SyllabeAuHasard();
            if (!EgalSansCasse(s, syllabes[j - 1]) && !EgalSansCasse(s, syllabes[j])) {
                boites.push_back({s, true});
                insere = true;
            }
        }
        boites.push_back({syllabes[j], false});
    }
    // With no gap taken, the odd syllable goes last, where only one neighbour can clash. Thus a
    // row that is not empty gets exactly one.
    if (!insere && !syllabes.empty()) {
        const std::string& derniere = syllabes.back();
        std::string s = SyllabeAuHasard();
        // The list holds many syllables: a few draws always find another one.
        for (int essai = 0; essai < 50 && EgalSansCasse(s, derniere); ++essai)
            s = SyllabeAuHasard();
        // The first two list entries differ, so at least one of them is not the last syllable and
        // the row is sure to be valid.
        if (EgalSansCasse(s, derniere))
            s = EgalSansCasse(SyllabesIntruses()[0], derniere) ? SyllabesIntruses()[1]
                                                               : SyllabesIntruses()[0];
        boites.push_back({s, true});
    }
    return boites;
}

SyllabeIntruse::SyllabeIntruse(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("SyllabeIntruse"), std::move(sources), std::move(parametres)) {}

void SyllabeIntruse::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) { return MotPourIntruse(e, L); });
    TronqueSerie(serie_, 3 * L + 12);
    // Integer division drops the leftover words: 14 words become 12, for 4 items.
    TronqueSerie(serie_, serie_.Taille() / 3 * 3);
    FixeSerie(serie_.Taille() / 3, serie_.Taille());
}

void SyllabeIntruse::NouvelItem() {
    DebuteItem();
    Alea().ReInitialise();
    mots_.clear();
    for (int i = 0; i < 3 && !serie_.EstVide(); ++i)
        mots_.push_back(TireMot(serie_).base);
    Alea().ReInitialise();
    boites_.clear();
    for (const std::string& m : mots_)
        boites_.push_back(PlaceSyllabes(Decoupe(LitCleTab("[SSO]", m), ".")));
    trouvees_.assign(mots_.size(), false);
}

bool SyllabeIntruse::ItemFini() const {
    return std::all_of(trouvees_.begin(), trouvees_.end(), [](bool t) { return t; });
}

ClicBoite SyllabeIntruse::Clique(int k, int j) {
    // The tests run left to right: k is checked before it indexes trouvees_ and Boites, neither of
    // which checks its range.
    if (k < 0 || k >= NombreMots() || trouvees_[static_cast<size_t>(k)] || j < 0 ||
        j >= static_cast<int>(Boites(k).size()))
        return ClicBoite::Rien;
    // A wrong box leaves the word open, so each further wrong click counts again.
    if (!Boites(k)[static_cast<size_t>(j)].intruse) {
        Faux();
        return ClicBoite::Faux;
    }
    trouvees_[static_cast<size_t>(k)] = true;
    Juste(mots_[static_cast<size_t>(k)], 0);
    if (ItemFini()) {
        // The words of every item but the last are credited once the item is done.
        if (item < dernierItem)
            for (const std::string& m : mots_)
                Credite(m, 8);
        TermineItem();
    }
    return ClicBoite::Intruse;
}

} // namespace voliane
