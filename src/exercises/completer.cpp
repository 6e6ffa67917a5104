/*
 * Turns a word base entry into plain pieces and blanks, then checks the choices given for the
 * blanks from left to right. PrepareListe must run first: it builds the choices and the series
 * that DebutItem draws from. DebutItem wraps the drawn word's pieces in a MotACompleter, and
 * Completer::Choisit turns its replies into score steps and the end of the item.
 */
#include "exercises/completer.h"

#include <algorithm>

#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

namespace {

// A spelling entry: the spelling and the phoneme codes its spoken syllable must hold.
struct Graphie {
    std::string ecrit;
    std::string condition;
};

// "ch/S.h" gives ("ch", "S") and ("h", ""); an empty condition means the spelling applies to any
// syllable. Entries with nothing before the slash are dropped, and Marque depends on it: searching
// for an empty spelling would match without moving forward and never end.
std::vector<Graphie> Graphies(std::string_view graphies) {
    std::vector<Graphie> g;
    for (const std::string& e : Decoupe(graphies, ".")) {
        const size_t barre = e.find('/');
        Graphie x{e.substr(0, barre), barre == std::string::npos ? "" : e.substr(barre + 1)};
        if (!x.ecrit.empty())
            g.push_back(std::move(x));
    }
    return g;
}

// Cuts the plain pieces of a syllable around every occurrence of the spelling. Blanks
// already made are left whole: a later, shorter spelling ("h" after "ch") must not split
// them.
void Marque(std::vector<PieceMot>& syllabe, const std::string& ecrit) {
    std::vector<PieceMot> r;
    for (PieceMot& p : syllabe) {
        if (p.blanc) {
            r.push_back(std::move(p));
            continue;
        }
        size_t debut = 0;
        // Cutting "tata" around "a" gives t, [a], t, [a]. The text between two matches is pushed
        // only when there is some, so no empty piece is made.
        for (size_t i = p.texte.find(ecrit); i != std::string::npos;
             i = p.texte.find(ecrit, debut)) {
            if (i > debut)
                r.push_back({p.texte.substr(debut, i - debut)});
            r.push_back({ecrit, true});
            debut = i + ecrit.size();
        }
        if (debut < p.texte.size())
            r.push_back({p.texte.substr(debut)});
    }
    syllabe = std::move(r);
}

} // namespace

std::vector<std::string> ChoixCompleter(std::string_view phoneme, std::string_view graphemes,
                                        std::string_view graphies) {
    std::vector<std::string> choix;
    auto ajoute = [&](std::string g) {
        if (!g.empty() && std::find(choix.begin(), choix.end(), g) == choix.end())
            choix.push_back(std::move(g));
    };
    if (!phoneme.empty()) {
        for (std::string& g : Decoupe(graphemes, "."))
            ajoute(std::move(g));
    } else {
        for (Graphie& g : Graphies(graphies))
            ajoute(std::move(g.ecrit));
    }
    return choix;
}

std::vector<PieceMot> PiecesDuMot(std::string_view entreeBase, std::string_view phoneme,
                                  std::string_view graphemes, std::string_view graphies) {
    std::vector<PieceMot> pieces;
    if (!phoneme.empty()) {
        // The dots at both ends make the search match whole graphemes only: in ".au.eau." the
        // grapheme "a" is not found, since ".a." is not there.
        const std::string lecon = "." + std::string(graphemes) + ".";
        const std::vector<std::string> sgo = Decoupe(LitCleTab("[SGO]", entreeBase), ".");
        const std::vector<std::string> sgp = Decoupe(LitCleTab("[SGP]", entreeBase), ".");
        for (size_t k = 0; k < sgo.size(); ++k) {
            // The two lists are read in parallel; a grapheme with no phoneme at its index stays
            // plain text.
            const bool blanc = k < sgp.size() && sgp[k] == phoneme && !sgo[k].empty() &&
                               Contient(lecon, "." + sgo[k] + ".");
            if (!sgo[k].empty())
                pieces.push_back({sgo[k], blanc});
        }
        return pieces;
    }
    const std::vector<Graphie> lecon = Graphies(graphies);
    const std::vector<std::string> sso = Decoupe(LitCleTab("[SSO]", entreeBase), ".");
    const std::vector<std::string> ssp = Decoupe(LitCleTab("[SSP]", entreeBase), ".");
    for (size_t k = 0; k < sso.size(); ++k) {
        // Each syllable starts as one plain piece and is cut by the spellings in lesson order, so
        // an earlier one claims its letters first. A spelling that runs over two syllables is not
        // found.
        std::vector<PieceMot> syllabe{{sso[k]}};
        for (const Graphie& g : lecon) {
            if (g.condition.empty() || (k < ssp.size() && Contient(ssp[k], g.condition)))
                Marque(syllabe, g.ecrit);
        }
        for (PieceMot& p : syllabe) {
            if (!p.texte.empty())
                pieces.push_back(std::move(p));
        }
    }
    return pieces;
}

bool AUnBlanc(const std::vector<PieceMot>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(), [](const PieceMot& p) { return p.blanc; });
}

// The states are sized from the member choix_, since the parameter has been moved from by then;
// this needs choix_ declared before etats_.
MotACompleter::MotACompleter(std::vector<PieceMot> pieces, std::vector<std::string> choix)
    : pieces_(std::move(pieces)), choix_(std::move(choix)), etats_(choix_.size()) {}

int MotACompleter::PremierBlanc() const {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].blanc && !pieces_[i].rempli)
            return static_cast<int>(i);
    }
    return -1;
}

MotACompleter::Reponse MotACompleter::Choisit(int j) {
    if (j < 0 || j >= static_cast<int>(choix_.size()))
        return Reponse::Rien;
    const int b = PremierBlanc();
    if (b < 0)
        return Reponse::Suivant;
    EtatChoix& etat = etats_[static_cast<size_t>(j)];
    // Only a refused choice is blocked. One marked Choisi can be given again, as two blanks may
    // expect the same grapheme.
    if (etat == EtatChoix::Refuse)
        return Reponse::Rien;
    PieceMot& blanc = pieces_[static_cast<size_t>(b)];
    if (choix_[static_cast<size_t>(j)] != blanc.texte) {
        etat = EtatChoix::Refuse;
        return Reponse::Faux;
    }
    blanc.rempli = true;
    // Refusals concerned the blank just filled, so they are lifted for the next one. The chosen
    // mark comes after, or the fill would erase it.
    std::fill(etats_.begin(), etats_.end(), EtatChoix::Normal);
    etat = EtatChoix::Choisi;
    return Complet() ? Reponse::Complet : Reponse::Juste;
}

std::string MotACompleter::ChoixLePlusLong() const {
    std::string r;
    for (const std::string& c : choix_) {
        // Length is counted in characters, and the later choice wins a tie.
        if (c.size() >= r.size())
            r = c;
    }
    return r;
}

Completer::Completer(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("Completer"), std::move(sources), std::move(parametres)) {}

std::vector<PieceMot> Completer::Pieces(std::string_view entreeBase) const {
    return PiecesDuMot(entreeBase, parametres_.phoneme, parametres_.graphemes,
                       parametres_.graphies);
}

void Completer::PrepareListe() {
    choix_ = ChoixCompleter(parametres_.phoneme, parametres_.graphemes, parametres_.graphies);
    const int L = niveau;
    // A word with no blank could only be answered wrong.
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        const std::string sgo = LitCleTab("[SGO]", e);
        // Dots separate graphemes, so 7 dots at level 0 mean 8 graphemes.
        return std::count(sgo.begin(), sgo.end(), '.') <= 4 * L + 7 && AUnBlanc(Pieces(e));
    });
    // At most 10, 15 or 20 words, by level.
    FinitSerie(serie_, 5 * L + 10);
}

std::string Completer::DebutItem() {
    DebuteItem();
    const Tirage t = TireMot(serie_);
    entree_ = t.base;
    mot_ = MotACompleter(Pieces(entree_), choix_);
    return entree_;
}

MotACompleter::Reponse Completer::Choisit(int j) {
    const MotACompleter::Reponse r = mot_.Choisit(j);
    switch (r) {
    case MotACompleter::Reponse::Faux:
        Faux();
        break;
    case MotACompleter::Reponse::Juste:
        // A blank that does not finish the word earns no practice points, yet it is counted and
        // moves the score, so justes counts blanks rather than words.
        Juste(entree_, 0);
        break;
    case MotACompleter::Reponse::Complet:
        // The last word of a series is not credited.
        Juste(entree_, item < dernierItem ? 12 : 0);
        // Must come last: it moves item on, while the lines above use item to recognise the last
        // word and to pick the palm tree.
        TermineItem();
        break;
    default:
        break;
    }
    return r;
}

} // namespace voliane
