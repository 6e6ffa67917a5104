#include "exercises/localise_phoneme.h"

#include "exercises/filtres_mots.h"

#include <algorithm>
#include <cmath>

#include "app/affichage.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/boites_lettres.h"
#include "exercises/exercices.h"
#include "exercises/mise_en_page.h"

namespace voliane {

namespace {

int Compte(const std::string& s, char c) {
    return static_cast<int>(std::count(s.begin(), s.end(), c));
}

// The panel shows the row whole between its left edge and the right-hand column.
constexpr int kGaucheMin = 120, kDroiteMax = 13800, kHautPanneau = 10500;

// For each grapheme, whether it begins a spoken syllable other than the first: its sounds
// start where a syllable starts in the spoken syllables read end to end. A silent grapheme
// never begins one; the next sounding grapheme does.
std::vector<bool> DebutsDeSyllabe(const std::vector<std::string>& sgp,
                                  const std::vector<std::string>& ssp) {
    std::vector<bool> debuts(sgp.size(), false);
    std::string suite;
    std::vector<size_t> frontieres;
    for (const std::string& s : ssp) {
        if (!suite.empty())
            frontieres.push_back(suite.size());
        suite += s;
    }
    size_t pos = 0, prochaine = 0;
    for (size_t j = 0; j < sgp.size(); ++j) {
        if (sgp[j].empty() || sgp[j] == "#")
            continue;
        const size_t f = suite.find(sgp[j], pos);
        if (f == std::string::npos)
            continue;
        bool debut = false;
        while (prochaine < frontieres.size() && frontieres[prochaine] <= f) {
            debut = true;
            ++prochaine;
        }
        debuts[j] = debut && j > 0;
        pos = f + sgp[j].size();
    }
    return debuts;
}

} // namespace

LocalisePhoneme::LocalisePhoneme(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("LocalisePhoneme"), std::move(sources), std::move(parametres)) {}

LigneGraphemes LocalisePhoneme::DisposeGraphemes(const std::string& e, const std::string& son,
                                                 int niveau, bool boites) {
    LigneGraphemes l;
    const std::vector<std::string> sgo = Decoupe(LitCleTab("[SGO]", e), ".");
    const std::vector<std::string> sgp = Decoupe(LitCleTab("[SGP]", e), ".");
    const std::vector<std::string> ssp = Decoupe(LitCleTab("[SSP]", e), ".");
    const std::vector<bool> debuts = DebutsDeSyllabe(sgp, ssp);
    l.hauteur = HauteurCourier(kPoints);
    l.largeurBoite = LargeurCourier(1, kPoints);
    const int basCadre = kHautCadre + kCoteCadre;
    l.hautEtiquettes = boites ? basCadre + l.hauteur + 500 : basCadre + 500;
    // Below the boxes, the written line would overrun the panel's bottom edge: it rises so
    // that it ends 60 twips above it.
    l.hautEtiquettes = std::min(l.hautEtiquettes, kHautPanneau - l.hauteur - 60);
    l.hautBoites = l.hautEtiquettes - l.hauteur - 100;
    int total = 0;
    for (size_t j = 0; j < sgo.size(); ++j) {
        GraphemePlace g;
        g.texte = sgo[j];
        g.son = j < sgp.size() && !son.empty() && Contient(sgp[j], son);
        g.largeur = LargeurCourier(g.texte, kPoints);
        g.debutSyllabe = debuts.size() > j && debuts[j];
        total += g.largeur + kEcartGraphemes;
        if (g.son && !boites && niveau == 0)
            l.modele = g.texte;
        l.graphemes.push_back(g);
    }
    // Centred as if every gap were a grapheme gap; syllable gaps push the rest right.
    int gauche = kGaucheCadre + (kCoteCadre - total) / 2;
    for (size_t j = 0; j < l.graphemes.size(); ++j) {
        GraphemePlace& g = l.graphemes[j];
        if (j > 0) {
            const GraphemePlace& p = l.graphemes[j - 1];
            gauche = p.gauche + p.largeur + (g.debutSyllabe ? kEcartSyllabes : kEcartGraphemes);
        }
        g.gauche = gauche;
        if (!boites)
            continue;
        for (size_t c = 0; c < g.texte.size(); ++c) {
            const int classe = ClasseLettre(static_cast<unsigned char>(g.texte[c]), false);
            // At level 3 the boxes only tell the number of letters.
            const int image =
                classe == kSansBoite ? 0 : ImageBoite(niveau == 2 ? kBoiteCourte : classe);
            l.boites.push_back(
                {image, g.gauche + static_cast<int>(c) * l.largeurBoite, static_cast<int>(j)});
        }
    }
    return l;
}

bool LocalisePhoneme::Candidat(const std::string& e, const std::string& son, int niveau,
                               bool boites) {
    if (LitCleTab("[NOEC]", e) == "1")
        return false;
    const std::string sgp = LitCleTab("[SGP]", e);
    const std::string ssp = LitCleTab("[SSP]", e);
    if (!son.empty() && CompteOccurrences(sgp, son) >= 2)
        return false;
    if (Compte(sgp, '.') > 2 * niveau + 9)
        return false;
    if (niveau == 0 && (Contient(sgp, "#") || Fn_LongueurSegment(ssp, son) > 2))
        return false;
    if (!SonsDansSyllabes(sgp, ssp))
        return false;
    // A word needing more labels or boxes than the screen has, or wider than the panel,
    // would be shown cut.
    const LigneGraphemes l = DisposeGraphemes(e, son, niveau, boites);
    if (l.graphemes.empty() || static_cast<int>(l.graphemes.size()) > kEtiquettes ||
        static_cast<int>(l.boites.size()) > kBoites)
        return false;
    // Without a grapheme of the sound the pupil would have no answer.
    if (std::none_of(l.graphemes.begin(), l.graphemes.end(),
                     [](const GraphemePlace& g) { return g.son; }))
        return false;
    const GraphemePlace& dernier = l.graphemes.back();
    return l.graphemes.front().gauche >= kGaucheMin &&
           dernier.gauche + dernier.largeur <= kDroiteMax;
}

void LocalisePhoneme::PrepareListe() {
    const std::string& son = parametres_.phoneme;
    const int L = niveau;
    const bool boites = Boites();
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        if (LitCleTab("[NOEC]", e) == "1")
            return false;
        const std::string sgp = LitCleTab("[SGP]", e);
        if (!son.empty() && CompteOccurrences(sgp, son) >= 2)
            return false;
        // Words beginning with the sound stay 3 times in 10, drawn at each preparation.
        if (!son.empty() && sgp.compare(0, son.size(), son) == 0 &&
            std::floor(Alea().Suivant() * 10) > 2)
            return false;
        return Candidat(e, son, L, boites);
    });
    FinitSerie(serie_, 5 * L + 10);
}

std::string LocalisePhoneme::DebutItem() {
    Alea().ReInitialise();
    motCourant_ = TireMot(serie_).base;
    ligne_ = DisposeGraphemes(motCourant_, parametres_.phoneme, niveau, Boites());
    std::vector<bool> justes;
    for (const GraphemePlace& g : ligne_.graphemes)
        justes.push_back(g.son);
    choix_.Debute(justes);
    DebuteItem();
    return motCourant_;
}

ChoixPartie LocalisePhoneme::Choisit(int grapheme) {
    const ChoixPartie c = choix_.Choisit(grapheme);
    if (c == ChoixPartie::Faux && Boites()) {
        Faux();
    } else if (c == ChoixPartie::Faux) {
        // Written graphemes cost twice the boxes' penalty.
        NoteReponse(item, 2 * Fiche().penalite);
        ++fausses;
    } else if (c == ChoixPartie::Juste) {
        Juste(motCourant_, 8);
        TermineItem();
    }
    return c;
}

} // namespace voliane
