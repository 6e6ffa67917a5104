/*
 * Prepares two lists of equal length, lesson words and intruders without the sound, and asks about
 * one word at a time. DebutItem draws a single index and removes it from both lists, which is why
 * PrepareListe insists on equal lengths and empties the series when it can't reach them. Answers
 * are judged from the word's own [SGP], not from the list it came from. Graphemes reads the same
 * key to mark where the sound is written.
 */
#include "exercises/son_present_absent.h"

#include <algorithm>
#include <cmath>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

namespace {

int CompteDans(const std::string& s, char c) {
    return static_cast<int>(std::count(s.begin(), s.end(), c));
}

} // namespace

SonPresentAbsent::SonPresentAbsent(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("SonPresentAbsent"), std::move(sources), std::move(parametres)) {}

bool SonPresentAbsent::SonDansMot(const std::string& entreeBase, const std::string& son) {
    return Fn_LongueurSegment(LitCleTab("[SGP]", entreeBase), son) > 0;
}

void SonPresentAbsent::PrepareListe() {
    const std::string& son = parametres_.phoneme;
    const int L = niveau;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        if (LitCleTab("[NOEC]", e) != "0")
            return false;
        // Level 0 keeps words with at most two points in [SSP], and those where the sound's
        // segment measures less than 4.
        if (L == 0) {
            const std::string ssp = LitCleTab("[SSP]", e);
            if (CompteDans(ssp, '.') >= 3 || Fn_LongueurSegment(ssp, son) >= 4)
                return false;
        }
        return true;
    });
    // Set ahead of the return, so an empty series leaves with -1 and no intruder is drawn.
    dernierItem = -1;
    if (serie_.EstVide())
        return;
    TronqueSerie(serie_, 5 * L + 10);

    intrus_.Vide();
    Alea().ReInitialise();
    const ListeTriee* base = sources_.base;
    const int n = base ? base->Taille() : 0;
    // The draw may repeat a word. Once every base entry has been tried, the rest is drawn
    // among the intruders known to exist (the same odds as drawing on), so a base with few
    // words without the sound still ends; with none, the series is too short to play.
    std::vector<bool> essaye(static_cast<size_t>(n), false);
    std::vector<int> valides;
    int essayes = 0;
    while (intrus_.Taille() < serie_.Taille()) {
        int i;
        // essayes counts distinct indices, so this branch ends once each entry has come up at
        // least once. With a null or empty base n is 0, the other branch runs at once, finds no
        // valid index and stops.
        if (essayes < n) {
            i = Alea().Tirage(n);
            if (!essaye[static_cast<size_t>(i)]) {
                essaye[static_cast<size_t>(i)] = true;
                ++essayes;
            }
            const std::string& e = (*base)[i];
            // The limit on points grows with the level: at most 1 at level 0, 2 at level 1 and 3
            // at level 2.
            if (LitCleTab("[NOEC]", e) != "0" || Contient(LitCleTab("[SGP]", e), son) ||
                CompteDans(LitCleTab("[SSP]", e), '.') >= L + 2)
                continue;
            if (std::find(valides.begin(), valides.end(), i) == valides.end())
                valides.push_back(i);
        } else {
            if (valides.empty())
                break;
            i = valides[static_cast<size_t>(Alea().Tirage(static_cast<int>(valides.size())))];
        }
        const std::string& e = (*base)[i];
        // Two characters whatever the base holds, so the word starts at the fourth.
        std::string rang = LitCleTab("[RANG]", e);
        // "7" becomes "07", "123" becomes "12" and an empty rank becomes "00".
        rang = rang.size() >= 2 ? rang.substr(0, 2) : std::string(2 - rang.size(), '0') + rang;
        intrus_.Ajoute(rang + " " + e.substr(0, e.find('\t')));
    }
    if (intrus_.Taille() < serie_.Taille())
        serie_.Vide();
    FinitSerie(serie_, 5 * L + 10);
}

std::string SonPresentAbsent::DebutItem() {
    itemResolu_ = false;
    const int a = Alea().Tirage(serie_.Taille());
    // Values 6 to 9 out of 0 to 9 choose an intruder, about four items in ten.
    const bool intrus = std::floor(Alea().Suivant() * 10) > 5;
    const ListeTriee& source = intrus ? intrus_ : serie_;
    // The entry is copied before the removals, since source refers to one of the two lists being
    // shortened.
    std::string entree = a < source.Taille() ? source[a] : std::string();
    serie_.Retire(a);
    intrus_.Retire(a);
    motCourant_ = EntreeDeBase(entree);
    DebuteItem();
    return motCourant_;
}

bool SonPresentAbsent::Repond(bool present) {
    // Once solved, further answers return true without being scored; a wrong answer leaves the
    // item open for another try.
    if (itemResolu_)
        return true;
    const bool juste = SonDansMot(motCourant_, parametres_.phoneme) == present;
    if (!juste) {
        Faux();
        return false;
    }
    Juste(motCourant_, 5);
    itemResolu_ = true;
    return true;
}

std::vector<GraphemeMontre> SonPresentAbsent::Graphemes() const {
    std::vector<GraphemeMontre> g;
    const std::vector<std::string> sgo = Decoupe(LitCleTab("[SGO]", motCourant_), ".");
    const std::vector<std::string> sgp = Decoupe(LitCleTab("[SGP]", motCourant_), ".");
    // The two cuts are read in parallel: piece i of [SGO] is marked when piece i of [SGP] equals
    // the sound exactly. A shorter [SGP] leaves the remaining pieces unmarked.
    for (size_t i = 0; i < sgo.size() && i < 12; ++i)
        g.push_back({sgo[i], i < sgp.size() && sgp[i] == parametres_.phoneme});
    return g;
}

} // namespace voliane
