/*
 * Runs items in which one picture at a time is matched against a column of words. DebutItem fills
 * a fresh ItemImageMot and draws its first target. Choisit then passes a click to it, scores the
 * verdict, and after a right answer draws the next target or ends the item. The target index is
 * the shared state: -1 means that no picture is waiting for an answer.
 */
#include "exercises/associe_image_mot.h"

#include <algorithm>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

// mots_ is declared before the two flag vectors, so it is already filled when its size is read
// here; the member order matters.
ItemImageMot::ItemImageMot(std::vector<MotItem> mots)
    : mots_(std::move(mots)), trouves_(mots_.size(), false), rouges_(mots_.size(), false) {}

bool ItemImageMot::ChoisitCible() {
    Alea().ReInitialise();
    // Drawn among the words left rather than redrawn until one is left: the same odds,
    // and the draw always ends.
    std::vector<int> restants;
    for (size_t i = 0; i < mots_.size(); ++i) {
        if (!trouves_[i])
            restants.push_back(static_cast<int>(i));
    }
    if (restants.empty()) {
        cible_ = -1;
        return false;
    }
    cible_ = restants[static_cast<size_t>(Alea().Tirage(static_cast<int>(restants.size())))];
    return true;
}

ItemImageMot::Reponse ItemImageMot::Choisit(int j) {
    // The range test comes before trouves_ is indexed. A negative cible_ makes a click between two
    // targets count for nothing.
    if (j < 0 || j >= static_cast<int>(mots_.size()) || cible_ < 0 ||
        trouves_[static_cast<size_t>(j)])
        return Reponse::Ignoree;
    if (j != cible_) {
        rouges_[static_cast<size_t>(j)] = true;
        return Reponse::Fausse;
    }
    rouges_.assign(rouges_.size(), false);
    trouves_[static_cast<size_t>(j)] = true;
    cible_ = -1;
    return Reponse::Juste;
}

std::string ItemImageMot::EntreeCible() const {
    return cible_ < 0 ? std::string() : mots_[static_cast<size_t>(cible_)].base;
}

bool ItemImageMot::Fini() const {
    return std::find(trouves_.begin(), trouves_.end(), false) == trouves_.end();
}

AssocieImageMot::AssocieImageMot(SourcesMots sources, ParametresExercice parametres)
    : SerieMotsImages(FicheDe("AssocieImageMot"), std::move(sources), std::move(parametres)) {}

void AssocieImageMot::PrepareListe() {
    const int L = niveau;
    // The limit passed to the filter is 9, 11 or 13 for levels 0 to 2.
    serie_ = ConstruitSerie(sources_,
                            [&](const std::string& e) { return PointsSgpAuPlus(e, 2 * L + 9); });
    FinitSerieParItems(6 * L + 12, MotsParItem(L));
}

void AssocieImageMot::DebutItem() {
    Alea().ReInitialise();
    item_ = ItemImageMot(TireMots(MotsParItem(niveau)));
    item_.ChoisitCible();
    DebuteItem();
}

ItemImageMot::Reponse AssocieImageMot::Choisit(int j) {
    // Read before the click is judged: a right answer resets the target, and EntreeCible would
    // then return an empty string to credit.
    const std::string cible = item_.EntreeCible();
    const ItemImageMot::Reponse r = item_.Choisit(j);
    if (r == ItemImageMot::Reponse::Fausse) {
        Faux();
    } else if (r == ItemImageMot::Reponse::Juste) {
        Juste(cible, 10);
        if (!item_.ChoisitCible())
            TermineItem();
    }
    return r;
}

} // namespace voliane
