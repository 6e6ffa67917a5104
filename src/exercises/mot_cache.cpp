/*
 * Hides a word in a square grid of letters and judges the clicks on its cells. The series is
 * prepared first; each item then draws a word, builds a grid around it and hands it to a click
 * state that replaces the previous one. The same search for readings serves to break up stray
 * copies of the word and to count occurrences. A click is judged on the cell states first, then
 * turned into scoring, and the last letter found ends the item.
 */
#include "exercises/mot_cache.h"

#include <algorithm>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "lexicon/selection.h"

namespace voliane {

namespace {

const std::string kAlphabet = "abcdefghijklmnopqrstuvwxyz";

// The words that can fill the grid: not blank and not containing the hidden word.
std::vector<std::string> Remplissages(const ListeTriee& liste, bool entreesLecon,
                                      const std::string& cherche) {
    std::vector<std::string> r;
    for (const std::string& e : liste) {
        // A base entry is cut at its first tab; without a tab, find gives npos and substr keeps
        // the whole entry.
        std::string mot = entreesLecon ? MotDeEntree(e) : e.substr(0, e.find('\t'));
        // Spaces go because the words are poured letter by letter into the cells.
        mot.erase(std::remove(mot.begin(), mot.end(), ' '), mot.end());
        // This keeps the word out of each filler word, but not out of the seam between two of them
        // or out of a column; ConstruitGrille deals with those afterwards.
        if (!mot.empty() && !Contient(EnMinuscules(mot), cherche))
            r.push_back(std::move(mot));
    }
    return r;
}

// Start of every place where the word reads, as (cell, step): 1 along a row, n down a column.
std::vector<std::pair<int, int>> Lectures(const GrilleMot& g, const std::string& mot) {
    // Only the grid is lowered here, so mot must already be in lower case, as both callers pass
    // it.
    std::vector<std::pair<int, int>> r;
    const int n = g.taille;
    const int len = static_cast<int>(mot.size());
    if (len == 0 || len > n)
        return r;
    const std::string lettres = EnMinuscules(g.lettres);
    for (int pas : {1, n}) {
        for (int k = 0; k < n * n; ++k) {
            const int ligne = k / n, colonne = k % n;
            // The reading must not run past the edge: with n = 8 and 5 letters, column 3 is the
            // last start along a row (3 + 5 = 8). Without this, a row reading would continue on
            // the next row.
            if ((pas == 1 && colonne + len > n) || (pas == n && ligne + len > n))
                continue;
            bool lu = true;
            for (int i = 0; i < len && lu; ++i)
                lu = lettres[static_cast<size_t>(k + i * pas)] == mot[static_cast<size_t>(i)];
            // A one-letter word reads the same both ways: count it once.
            if (lu && !(pas == n && len == 1))
                r.emplace_back(k, pas);
        }
    }
    return r;
}

} // namespace

int TailleGrille(int niveau) {
    return std::min(2 * niveau + 8, 10);
}

// Fills the grid, writes the word over the filler, then breaks up other readings. The order
// matters: the search must see the final letters, including those that the word forms with its
// neighbours.
GrilleMot ConstruitGrille(std::string_view mot, int n, const ListeTriee& lecon,
                          const ListeTriee& base) {
    GrilleMot g;
    g.taille = n;
    const std::string cherche = EnMinuscules(mot);
    std::vector<std::string> sources = Remplissages(lecon, true, cherche);
    if (sources.empty())
        sources = Remplissages(base, false, cherche);
    // Letters of the current filler word still to be placed. A word may run on from one row to the
    // next, and the last one is cut when the grid is full.
    std::string attente;
    for (int k = 0; k < n * n; ++k) {
        if (attente.empty()) {
            attente = sources.empty()
                          ? std::string(1, kAlphabet[static_cast<size_t>(Alea().Uniforme(
                                               static_cast<int>(kAlphabet.size())))])
                          : sources[static_cast<size_t>(
                                Alea().Uniforme(static_cast<int>(sources.size())))];
        }
        g.lettres += attente[0];
        attente.erase(0, 1);
    }
    // A word longer than the grid is cut to n letters, which keeps the writes below inside the
    // row.
    g.longueur = std::min(static_cast<int>(mot.size()), n);
    const double r1 = Alea().Suivant();
    const double r2 = Alea().Suivant();
    g.ligne = static_cast<int>(r2 * n);
    // Scaling by n - longueur leaves room for the word: with n = 10, 6 letters and r1 = 0.5, the
    // column is 2 and the word covers columns 2 to 7.
    g.colonne = static_cast<int>(ArrondiPair(r1 * (n - g.longueur)));
    for (int i = 0; i < g.longueur; ++i)
        g.lettres[static_cast<size_t>(g.ligne * n + g.colonne + i)] = mot[static_cast<size_t>(i)];

    // Another place where the word reads would make the pupil's right reading a wrong click:
    // one of its letters outside the hidden word becomes a letter the word does not have,
    // which cannot make a new one.
    std::string absentes;
    for (char c : kAlphabet) {
        if (cherche.find(c) == std::string::npos)
            absentes += c;
    }
    // The readings are listed once, before any change; the hidden place itself is skipped.
    for (const auto& [debut, pas] : Lectures(g, cherche)) {
        if (debut == g.ligne * n + g.colonne && pas == 1)
            continue;
        for (int i = 0; i < g.longueur; ++i) {
            const int k = debut + i * pas;
            // Another reading has the same length as the hidden word, so at least one of its cells
            // lies outside it. Changing that cell leaves the hidden letters whole.
            if (!g.DuMot(k)) {
                g.lettres[static_cast<size_t>(k)] = absentes[static_cast<size_t>(
                    Alea().Uniforme(static_cast<int>(absentes.size())))];
                break;
            }
        }
    }
    return g;
}

int OccurrencesDansGrille(const GrilleMot& grille, std::string_view mot) {
    return static_cast<int>(Lectures(grille, EnMinuscules(mot)).size());
}

// grille_ is declared before etats_, so it is already filled when its letters are counted; the
// parameter has been moved from by then.
CasesMotCache::CasesMotCache(GrilleMot grille)
    : grille_(std::move(grille)), etats_(grille_.lettres.size(), EtatCase::Cliquable) {}

CasesMotCache::Reponse CasesMotCache::Clique(int k) {
    if (k < 0 || k >= static_cast<int>(etats_.size()))
        return Reponse::Rien;
    EtatCase& e = etats_[static_cast<size_t>(k)];
    // Complet() also stops the cells marked Fausse, which otherwise stay clickable and count
    // again.
    if (e == EtatCase::Trouvee || e == EtatCase::Eteinte || Complet())
        return Reponse::Rien;
    if (!grille_.DuMot(k)) {
        e = EtatCase::Fausse;
        return Reponse::Faux;
    }
    e = EtatCase::Trouvee;
    if (!Complet())
        return Reponse::Juste;
    // Cells already marked Fausse keep their mark; only the untouched ones go out.
    for (EtatCase& autre : etats_) {
        if (autre == EtatCase::Cliquable)
            autre = EtatCase::Eteinte;
    }
    return Reponse::Complet;
}

bool CasesMotCache::Complet() const {
    for (size_t k = 0; k < etats_.size(); ++k) {
        if (grille_.DuMot(static_cast<int>(k)) && etats_[k] != EtatCase::Trouvee)
            return false;
    }
    return true;
}

Mot_Cache::Mot_Cache(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("Mot_Cache"), std::move(sources), std::move(parametres)) {}

void Mot_Cache::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(
        sources_, [&](const std::string& e) { return MotCourt(e, TailleGrille(L), L == 0); });
    // 6, 8 or 10 words for levels 0, 1 and 2.
    FinitSerie(serie_, 2 * L + 6);
}

std::string Mot_Cache::DebutItem() {
    DebuteItem();
    const Tirage t = TireMot(serie_);
    entree_ = t.base;
    mot_ = t.mot;
    // Stands in for a lesson or base that is null; with both empty, the filler falls back to
    // random letters.
    static const ListeTriee vide;
    cases_ = CasesMotCache(ConstruitGrille(mot_, TailleGrille(niveau),
                                           sources_.lecon ? *sources_.lecon : vide,
                                           sources_.base ? *sources_.base : vide));
    return entree_;
}

CasesMotCache::Reponse Mot_Cache::Clique(int k) {
    const CasesMotCache::Reponse r = cases_.Clique(k);
    switch (r) {
    case CasesMotCache::Reponse::Faux:
        Faux();
        break;
    case CasesMotCache::Reponse::Juste:
    case CasesMotCache::Reponse::Complet:
        // The palm tree grows with each letter, the gauge with each word.
        if (PalmiersVisibles())
            NoteReponse(item, pas);
        break;
    case CasesMotCache::Reponse::Rien:
        break;
    }
    // justes counts whole words here, not letters. When the palm trees are visible, the last
    // letter has already been noted above, so it is not noted twice.
    if (r == CasesMotCache::Reponse::Complet) {
        ++justes;
        if (!PalmiersVisibles())
            NoteReponse(item, pas);
        Credite(entree_, 8);
        TermineItem();
    }
    return r;
}

} // namespace voliane
