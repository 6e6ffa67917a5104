/*
 * Builds items of several words whose outline codes all differ, one of them the target, and judges
 * the row picked. PrepareListe limits the number of items by the distinct outlines available,
 * because DebutItem removes each target from the list for good. DebutItem fills the rows and the
 * target index that Choisit then checks, so it has to run before any choice. Each row carries its
 * own state, which is what stops a second click from scoring again.
 */
#include "exercises/silhouette_mot.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/hasard.h"
#include "app/texte.h"
#include "exercises/boites_lettres.h"
#include "exercises/exercices.h"
#include "lexicon/selection.h"

namespace voliane {

SilhouetteMot::SilhouetteMot(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("SilhouetteMot"), std::move(sources), std::move(parametres)) {}

void SilhouetteMot::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        return !e.empty() && static_cast<int>(MotDe(e).size()) <= 3 * L + 9;
    });
    TronqueSerie(serie_, 15 * L + 30);
    std::set<std::string> codes;
    for (const std::string& e : serie_)
        codes.insert(CodeSilhouette(MotDeEntree(e)));
    const int n = serie_.Taille();
    // Twelve words at level 1 give 12 / 3 - 1 + 1 = 4 items, before the two caps below.
    int items = serie_.EstVide()
                    ? 0
                    : static_cast<int>(ArrondiPair(static_cast<double>(n) / Rangees(L) - 1)) + 1;
    items = std::min(items, 10);
    // Each target taken away can remove at most one outline from those left.
    items = std::min(items, static_cast<int>(codes.size()) - Rangees(L) + 1);
    // With 8 outlines at level 1 the cap is 8 - 3 + 1 = 6: five targets gone still leave three
    // outlines for the sixth item. Fewer outlines than rows gives zero or less, hence the floor at
    // 0.
    FixeSerie(std::max(items, 0), std::max(items, 0));
}

void SilhouetteMot::DebutItem() {
    DebuteItem();
    rangees_.clear();
    Alea().ReInitialise();
    for (int r = 0; r < Rangees(niveau); ++r) {
        // Drawn among the words whose outline no row has yet: the redraw's odds, bounded.
        std::vector<int> possibles;
        // Words are listed, not outlines, so an outline shared by several words has more chances
        // to be drawn.
        for (int i = 0; i < serie_.Taille(); ++i) {
            const std::string code = CodeSilhouette(MotDeEntree(serie_[i]));
            if (std::none_of(rangees_.begin(), rangees_.end(),
                             [&](const Rangee& x) { return x.code == code; }))
                possibles.push_back(i);
        }
        if (possibles.empty())
            break;
        const int i =
            possibles[static_cast<size_t>(Alea().Tirage(static_cast<int>(possibles.size())))];
        Rangee rangee;
        rangee.mot = {serie_[i], EntreeDeBase(serie_[i]), MotDeEntree(serie_[i])};
        rangee.code = CodeSilhouette(rangee.mot.mot);
        rangees_.push_back(std::move(rangee));
    }
    // The draw covers the full number of rows; the minimum brings it back to the last row when the
    // outlines ran out early.
    cible_ = rangees_.empty()
                 ? -1
                 : std::min(static_cast<int>(std::floor(Alea().Suivant() * Rangees(niveau))),
                            static_cast<int>(rangees_.size()) - 1);
    if (cible_ >= 0) {
        // The row keeps the entry but not its index, so the target is looked up again before it is
        // removed.
        const int i = serie_.ChercheExact(rangees_[static_cast<size_t>(cible_)].mot.entree);
        if (i >= 0)
            serie_.Retire(i);
    }
}

SilhouetteMot::Choix SilhouetteMot::Choisit(int r) {
    if (r < 0 || r >= static_cast<int>(rangees_.size()) || serieFinie)
        return Choix::Ignore;
    Rangee& rangee = rangees_[static_cast<size_t>(r)];
    const bool resolu = std::any_of(rangees_.begin(), rangees_.end(),
                                    [](const Rangee& x) { return x.etat == Rangee::Juste; });
    // A row already tried, or any row once the target is found, is ignored, so neither costs nor
    // gains twice.
    if (rangee.etat != Rangee::Ouverte || resolu)
        return Choix::Ignore;
    if (r != cible_) {
        rangee.etat = Rangee::Fausse;
        NoteReponse(item, r == 0 ? -35 : -40);
        ++fausses;
        return Choix::Fausse;
    }
    rangee.etat = Rangee::Juste;
    Juste(rangee.mot.base, 8);
    TermineItem();
    return Choix::Juste;
}

} // namespace voliane
