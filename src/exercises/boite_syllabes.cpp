/*
 * Draws words and checks how many syllable circles were marked for them. PrepareListe keeps words
 * whose written and spoken syllable counts agree, NouveauMot cuts the drawn one into syllables,
 * and VerifieCompte compares the count, then reveals and credits. The montrees_ flag separates an
 * open item from a solved one.
 */
#include "exercises/boite_syllabes.h"

#include <algorithm>
#include <cmath>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

namespace {

// Counts separators, one fewer than the syllables: "ma.man" gives 1.
int Points(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '.'));
}

} // namespace

BoiteSyllabes::BoiteSyllabes(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("BoiteSyllabes"), std::move(sources), std::move(parametres)) {}

bool BoiteSyllabes::Candidat(const std::string& e) {
    const std::string ssp = LitCleTab("[SSP]", e);
    const std::string sso = LitCleTab("[SSO]", e);
    const std::string sgp = LitCleTab("[SGP]", e);
    // A silent or spoken final e makes the written and heard counts disagree.
    if (sso.empty() || sgp.empty() || sgp.back() == '#' || sgp.back() == '*')
        return false;
    // Fewer than five dots means five syllables at most, so the word fits the circles.
    return Points(ssp) < kCercles && Points(sso) == Points(ssp);
}

bool BoiteSyllabes::Monosyllabe(const std::string& e) {
    return Points(LitCleTab("[SSO]", e)) == 0;
}

void BoiteSyllabes::PrepareListe() {
    serie_ = ConstruitSerie(sources_, [](const std::string& e) {
        if (!Candidat(e))
            return false;
        // The draw is made only for one-syllable words; it passes when the random number is 0.9 or
        // more.
        return !Monosyllabe(e) || std::floor(Alea().Suivant() * 10) == 9;
    });
    FinitSerie(serie_, 5 * niveau + 10);
}

std::string BoiteSyllabes::NouveauMot() {
    Alea().ReInitialise();
    motCourant_ = TireMot(serie_).base;
    const std::vector<std::string> sso = Decoupe(LitCleTab("[SSO]", motCourant_), ".");
    const std::vector<std::string> ssp = Decoupe(LitCleTab("[SSP]", motCourant_), ".");
    const std::string& son = parametres_.phoneme;
    syllabes_.clear();
    // The sound is searched for inside the spoken syllable, not compared with all of it. An empty
    // sound highlights nothing.
    for (size_t i = 0; i < sso.size() && i < kCercles; ++i)
        syllabes_.push_back({sso[i], i < ssp.size() && !son.empty() && Contient(ssp[i], son)});
    montrees_ = false;
    DebuteItem();
    return motCourant_;
}

bool BoiteSyllabes::VerifieCompte(int cerclesMarques) {
    // A repeated check after success returns here, so the word is not credited twice; NouveauMot
    // must clear the flag for the next word.
    if (montrees_)
        return true;
    const int syllabes = static_cast<int>(Decoupe(LitCleTab("[SSO]", motCourant_), ".").size());
    if (cerclesMarques != syllabes) {
        Faux();
        return false;
    }
    montrees_ = true;
    Juste(motCourant_, 5);
    TermineItem();
    return true;
}

} // namespace voliane
