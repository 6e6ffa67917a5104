/*
 * Writes a text in which a target word recurs among other words, lays it out as lines and judges
 * the clicks on its words. Each item draws a target from the prepared series and composes a new
 * text, whose click state replaces the previous one. Layout and hit test work on word indices in
 * text order, the same indices that the click state expects. A click is judged there first, then
 * turned into scoring, and the last occurrence found ends the item.
 */
#include "exercises/occurrence_mot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "lexicon/selection.h"

namespace voliane {

namespace {

// Candidate words other than the target, compared without case so that no unmarked copy of it
// enters the text. A negative ecart turns the length filter off.
std::vector<std::string> Autres(const ListeTriee& liste, bool entreesLecon,
                                const std::string& cible, int ecart) {
    std::vector<std::string> r;
    for (const std::string& e : liste) {
        std::string mot = entreesLecon ? MotDeEntree(e) : e.substr(0, e.find('\t'));
        if (SansEspaces(mot).empty() || EgalSansCasse(mot, cible))
            continue;
        if (ecart >= 0 &&
            std::abs(static_cast<int>(mot.size()) - static_cast<int>(cible.size())) > ecart)
            continue;
        r.push_back(std::move(mot));
    }
    return r;
}

} // namespace

int LongueurTexte(int niveau, int longueurCible) {
    // At level 0, a target of 8 letters gives 40 - 16 = 24 words. The floor of 2 leaves room for
    // the two occurrences that EcritTexte guarantees.
    return std::max(10 * niveau - 2 * longueurCible + 40, 2);
}

std::vector<MotDuTexte> EcritTexte(const std::string& cible, int niveau, const ListeTriee& lecon,
                                   const ListeTriee& base) {
    // The first source that has words, so a lesson without any of the right length still
    // gets its text.
    const int ecart = niveau >= 2 ? 3 : -1;
    // The sources are tried from the closest to the widest: lesson words of similar length, lesson
    // words of any length, then the base in the same two steps.
    std::vector<std::string> autres = Autres(lecon, true, cible, ecart);
    if (autres.empty() && ecart >= 0)
        autres = Autres(lecon, true, cible, -1);
    if (autres.empty())
        autres = Autres(base, false, cible, ecart);
    if (autres.empty())
        autres = Autres(base, false, cible, -1);

    const int n = LongueurTexte(niveau, static_cast<int>(cible.size()));
    std::vector<MotDuTexte> texte;
    int occurrences = 0;
    // A text with fewer than two occurrences is drawn again whole; after many tries (or
    // with nothing else to write) the target takes the place of other words.
    for (int essai = 0; essai < 100 && occurrences < 2; ++essai) {
        texte.clear();
        occurrences = 0;
        for (int j = 0; j < n; ++j) {
            // With no other words, each place takes the target, so the first try already has its
            // two occurrences.
            if (Alea().Uniforme(12) == 0 || autres.empty()) {
                texte.push_back({cible, true});
                ++occurrences;
            } else {
                texte.push_back(
                    {autres[static_cast<size_t>(Alea().Uniforme(static_cast<int>(autres.size())))],
                     false});
            }
        }
    }
    // The text has at least two words, so while fewer than two are the target there is a place
    // left to replace and the list drawn from is not empty.
    while (occurrences < 2) {
        std::vector<size_t> autresPlaces;
        for (size_t j = 0; j < texte.size(); ++j) {
            if (!texte[j].occurrence)
                autresPlaces.push_back(j);
        }
        texte[autresPlaces[static_cast<size_t>(
            Alea().Uniforme(static_cast<int>(autresPlaces.size())))]] = {cible, true};
        ++occurrences;
    }
    return texte;
}

// Places words from left to right and wraps before largeurZone is passed. With a zone of 100, a
// margin of 10, a space of 5 and widths 40, 40 and 30, the first two start at 10 and 55; the third
// would end at 130, so it starts the next line at 10.
std::vector<PlaceMot> DisposeTexte(const std::vector<int>& largeurs, int espace, int largeurZone,
                                   int hauteurLigne, int marge) {
    std::vector<PlaceMot> places;
    int x = marge;
    int y = marge;
    for (int largeur : largeurs) {
        // A word wider than the zone stands alone on its line rather than leave one empty.
        if (x + largeur > largeurZone && x > marge) {
            x = marge;
            y += hauteurLigne;
        }
        places.push_back({x, y, largeur});
        x += largeur + espace;
    }
    return places;
}

// places must come from DisposeTexte with the same hauteurLigne, or the rows tested would not
// match the rows laid out. A point in the space between two words touches none.
int MotTouche(const std::vector<PlaceMot>& places, int hauteurLigne, int x, int y) {
    for (size_t j = 0; j < places.size(); ++j) {
        const PlaceMot& p = places[j];
        if (x > p.x && x < p.x + p.largeur && y > p.y && y < p.y + hauteurLigne)
            return static_cast<int>(j);
    }
    return -1;
}

// mots_ is declared before etats_, so the size is read from the filled member and not from the
// moved parameter.
TexteEnJeu::TexteEnJeu(std::vector<MotDuTexte> mots)
    : mots_(std::move(mots)), etats_(mots_.size(), EtatMotTexte::Normal) {}

TexteEnJeu::Reponse TexteEnJeu::Clique(int j) {
    // Once every occurrence is found, the text no longer answers.
    if (j < 0 || j >= static_cast<int>(mots_.size()) || Complet())
        return Reponse::Rien;
    EtatMotTexte& e = etats_[static_cast<size_t>(j)];
    if (!mots_[static_cast<size_t>(j)].occurrence) {
        // The state stays Faux, yet a further click on the same word comes back here and is judged
        // wrong again.
        e = EtatMotTexte::Faux;
        return Reponse::Faux;
    }
    if (e == EtatMotTexte::Trouve)
        return Reponse::Rien;
    e = EtatMotTexte::Trouve;
    // Complet() is asked again because the state has just changed; the guard at the top saw the
    // text before this click.
    return Complet() ? Reponse::Complet : Reponse::Juste;
}

// A text without any occurrence counts as complete, so a default-built one answers Rien to each
// click.
bool TexteEnJeu::Complet() const {
    for (size_t j = 0; j < mots_.size(); ++j) {
        if (mots_[j].occurrence && etats_[j] != EtatMotTexte::Trouve)
            return false;
    }
    return true;
}

int TexteEnJeu::Occurrences() const {
    return static_cast<int>(std::count_if(mots_.begin(), mots_.end(),
                                          [](const MotDuTexte& m) { return m.occurrence; }));
}

OccurrenceMot::OccurrenceMot(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("OccurrenceMot"), std::move(sources), std::move(parametres)) {}

void OccurrenceMot::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        // A word made of spaces alone is refused, as it would be an invisible target.
        return MotCourt(e, 2 * L + 8, L == 0) && !SansEspaces(MotDe(e)).empty();
    });
    FinitSerie(serie_, L + 4);
}

std::string OccurrenceMot::DebutItem() {
    DebuteItem();
    const Tirage t = TireMot(serie_);
    entree_ = t.base;
    cible_ = t.mot;
    // Replaces a null lesson or base, so EcritTexte can treat it as a source without words.
    static const ListeTriee vide;
    texte_ = TexteEnJeu(EcritTexte(cible_, niveau, sources_.lecon ? *sources_.lecon : vide,
                                   sources_.base ? *sources_.base : vide));
    return entree_;
}

TexteEnJeu::Reponse OccurrenceMot::Clique(int j) {
    const TexteEnJeu::Reponse r = texte_.Clique(j);
    if (r == TexteEnJeu::Reponse::Faux) {
        Faux();
    } else if (r != TexteEnJeu::Reponse::Rien) {
        // Each occurrence steps the palm tree, the whole word the gauge.
        ++justes;
        if (PalmiersVisibles())
            NoteReponse(item, pas);
    }
    // The last occurrence was already noted above if the palm trees are visible; otherwise this is
    // the one note for the whole word.
    if (r == TexteEnJeu::Reponse::Complet) {
        if (!PalmiersVisibles())
            NoteReponse(item, pas);
        Credite(entree_, 8);
        TermineItem();
    }
    return r;
}

} // namespace voliane
