/*
 * Deals pairs of cards, referees the turning of two cards at a time and scores the result.
 * Distribue draws the words and builds a DonneMemory, which ignores choices until Recache turns
 * the cards down. Memory::Choisit passes each choice to the deal and turns its answer into a
 * credit or a penalty; after an error, Recache is needed again before play goes on.
 */
#include "exercises/memory.h"

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

DonneMemory::DonneMemory(std::vector<MotItem> mots) : faceVisible_(true) {
    const int paires = static_cast<int>(mots.size());
    cartes_.resize(static_cast<size_t>(2 * paires));
    const std::string ordre = Fn_MelangeNumeros(2 * paires, 0);
    for (int p = 0; p < paires; ++p) {
        // Reads the k-th two-digit number of the drawn order as a card index. With two pairs and
        // "03010402", pair 0 has its picture at index 2 and its word at 0, pair 1 at 3 and 1.
        const auto place = [&](int k) {
            return static_cast<size_t>(ValeurEntiere(ordre.substr(static_cast<size_t>(2 * k), 2)) -
                                       1);
        };
        CarteMemory& image = cartes_[place(2 * p)];
        CarteMemory& mot = cartes_[place(2 * p + 1)];
        image = {GenreCarte::Image, mots[static_cast<size_t>(p)], true, true};
        mot = {GenreCarte::Mot, mots[static_cast<size_t>(p)], true, true};
    }
}

DonneMemory::Choix DonneMemory::Choisit(int i) {
    if (i < 0 || i >= NombreCartes() || faceVisible_ || erreur_ ||
        !cartes_[static_cast<size_t>(i)].surTable)
        return Choix::Ignore;
    CarteMemory& carte = cartes_[static_cast<size_t>(i)];
    if (premiere_ < 0) {
        carte.montree = true;
        premiere_ = i;
        return Choix::Premiere;
    }
    CarteMemory& premiere = cartes_[static_cast<size_t>(premiere_)];
    carte.montree = true;
    // The attempt ends here whatever its result, so the next card accepted is a first card again.
    premiere_ = -1;
    // Words are compared by base entry, not by pair number: if a deal held the same entry twice,
    // either picture would match either written card.
    if (premiere.genre != carte.genre && premiere.mot.base == carte.mot.base) {
        premiere.surTable = carte.surTable = false;
        premiere.montree = carte.montree = false;
        return Choix::Paire;
    }
    erreur_ = true;
    return Choix::Erreur;
}

void DonneMemory::Recache() {
    for (CarteMemory& c : cartes_)
        c.montree = false;
    faceVisible_ = false;
    erreur_ = false;
}

bool DonneMemory::Finie() const {
    for (const CarteMemory& c : cartes_) {
        if (c.surTable)
            return false;
    }
    return true;
}

Memory::Memory(SourcesMots sources, ParametresExercice parametres)
    : SerieMotsImages(FicheDe("Memory"), std::move(sources), std::move(parametres)) {}

void Memory::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        // Longest word accepted: 9 at level index 0, 11 at 1, 13 at 2.
        if (e.empty() || static_cast<int>(MotDe(e).size()) > 2 * L + 9)
            return false;
        // No silent grapheme at level 1.
        return L > 0 || !Contient(LitCleTab("[SGP]", e), "#");
    });
    FinitSerieParItems(3 * L + 15, PairesParDonne(L));
}

void Memory::Distribue() {
    DebuteItem();
    Alea().ReInitialise();
    donne_ = DonneMemory(TireMots(PairesParDonne(niveau)));
}

DonneMemory::Choix Memory::Choisit(int i) {
    const DonneMemory::Choix c = donne_.Choisit(i);
    if (c == DonneMemory::Choix::Erreur)
        Faux();
    else if (c == DonneMemory::Choix::Paire)
        Juste(donne_.Carte(i).mot.base, 10);
    // Ignore and Premiere pass through unscored.
    return c;
}

} // namespace voliane
