/*
 * Builds a series of words whose spoken syllables hold the lesson's sound, shows each as a centred
 * row and scores the choice made in it. PrepareListe filters the sources through Candidat and must
 * come first; DebutItem then draws a word, has DisposeSyllabes place its syllables and hands their
 * right or wrong flags to choix_ in row order. Choisit takes an index into that same row, so it
 * needs a word begun by DebutItem.
 */
#include "exercises/localise_syllabe.h"

#include <algorithm>

#include "app/affichage.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "exercises/mise_en_page.h"

namespace voliane {

namespace {

int Compte(const std::string& s, char c) {
    return static_cast<int>(std::count(s.begin(), s.end(), c));
}

// The widest row the panel shows whole: centred under the picture, it must stay left of
// the right-hand column of buttons.
constexpr int kLargeurMax = 2 * (LocaliseSyllabe::kGaucheCadre + LocaliseSyllabe::kCoteCadre / 2);

} // namespace

LocaliseSyllabe::LocaliseSyllabe(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("LocaliseSyllabe"), std::move(sources), std::move(parametres)) {}

bool LocaliseSyllabe::Candidat(const std::string& e, const std::string& son, int niveau) {
    if (LitCleTab("[NOEC]", e) != "0")
        return false;
    const std::string sgp = LitCleTab("[SGP]", e);
    const std::string ssp = LitCleTab("[SSP]", e);
    const std::string sso = LitCleTab("[SSO]", e);
    if (!son.empty() && CompteOccurrences(sgp, son) >= 2)
        return false;
    // Equal dot counts keep the spoken and written cuttings parallel: DisposeSyllabes flags
    // written syllable i by looking for the sound in spoken syllable i.
    const int points = Compte(ssp, '.');
    if (points < 1 || points > 4 || Compte(sso, '.') != points)
        return false;
    // A word whose spoken syllables never hold the sound would leave the pupil no answer.
    if (Fn_LongueurSegment(ssp, son) == 0 || son.empty())
        return false;
    if (niveau == 0 && Fn_LongueurSegment(ssp, son) >= 3)
        return false;
    // A row wider than the panel would be cut off.
    int total = 0;
    // This sum must stay the one DisposeSyllabes makes, 60 twips after each syllable, the last
    // included, or the limit would no longer match the row laid out.
    for (const std::string& s : Decoupe(sso, "."))
        total += LargeurCourier(s, kPoints) + 60;
    return total <= kLargeurMax;
}

RangeeSyllabes LocaliseSyllabe::DisposeSyllabes(const std::string& e, const std::string& son) {
    RangeeSyllabes r;
    const std::vector<std::string> sso = Decoupe(LitCleTab("[SSO]", e), ".");
    const std::vector<std::string> ssp = Decoupe(LitCleTab("[SSP]", e), ".");
    int total = 0;
    for (size_t i = 0; i < sso.size() && i < 5; ++i) {
        SyllabePlacee s;
        s.texte = sso[i];
        s.son = i < ssp.size() && !son.empty() && Contient(ssp[i], son);
        s.largeur = LargeurCourier(s.texte, kPoints);
        total += s.largeur + 60;
        r.syllabes.push_back(s);
    }
    r.hauteur = HauteurCourier(kPoints);
    const int basCadre = kHautCadre + kCoteCadre;
    // Boxes start 300 twips under the frame and are as high as the labels, so the labels begin 100
    // twips below the boxes' bottom edge.
    r.hautEtiquettes = basCadre + r.hauteur + 400;
    r.hautBoites = basCadre + 300;
    // The widest total Candidat accepts, 12720, gives 3360 + (6000 - 12720) / 2 = 0, the panel's
    // left edge.
    int gauche = kGaucheCadre + (kCoteCadre - total) / 2;
    for (SyllabePlacee& s : r.syllabes) {
        s.gauche = gauche;
        gauche += s.largeur + 60;
    }
    return r;
}

void LocaliseSyllabe::PrepareListe() {
    const std::string& son = parametres_.phoneme;
    const int L = niveau;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) { return Candidat(e, son, L); });
    FinitSerie(serie_, 5 * L + 10);
}

std::string LocaliseSyllabe::DebutItem() {
    Alea().ReInitialise();
    motCourant_ = TireMot(serie_).base;
    rangee_ = DisposeSyllabes(motCourant_, parametres_.phoneme);
    std::vector<bool> justes;
    for (const SyllabePlacee& s : rangee_.syllabes)
        justes.push_back(s.son);
    choix_.Debute(justes);
    DebuteItem();
    return motCourant_;
}

ChoixPartie LocaliseSyllabe::Choisit(int syllabe) {
    const ChoixPartie c = choix_.Choisit(syllabe);
    if (c == ChoixPartie::Faux) {
        Faux();
    } else if (c == ChoixPartie::Juste) {
        Juste(motCourant_, 8);
        TermineItem();
    }
    return c;
}

} // namespace voliane
