// What the teacher's editors do at each change: the lesson editor recomputes what the lesson
// can run (every slot's own series at three levels) whenever the script or an exclusion
// changes, on the installed data pack's lessons; the word base editor rewrites the whole base
// at each saved word, on bases of 5,000 to 40,000 words.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/dossiers.h"
#include "app/texte.h"
#include "base_generee.h"
#include "exercises/jouabilite.h"
#include "lexicon/base_mots.h"
#include "pedagogy/catalogue.h"
#include "pedagogy/lecon.h"
#include "pedagogy/methodes.h"
#include "teacher/editeur_mots.h"

namespace fs = std::filesystem;
using namespace voliane;

namespace {

// The installed method's lessons on the installed base, as the editor shows them.
struct Pack {
    std::vector<Lecon> lecons;
    std::vector<std::string> lettres;
    ListeTriee base;
    Pack() {
        DefinitDossiers(DossiersParDefaut(fs::path(VOLIANE_SOURCE_DIR) / "data"));
        ChargeBase(base, LesDossiers().bases / "base_mots.csv");
        const fs::path methode = LesDossiers().lecons / "ZOZI";
        ListeTriee liste;
        ChargeLecons(liste, methode);
        for (const std::string& e : liste)
            lecons.push_back(LitLecon(methode / FichierDeEntreeLecon(e)));
        for (const Exercice& e : LesExercices())
            lettres.push_back(e.lettre);
    }
};

Pack& lePack() {
    static Pack p;
    return p;
}

// One recomputation of the marks for lesson i (its word list built, then the table).
void JouabiliteDUneLecon(benchmark::State& state) {
    Pack& p = lePack();
    const Lecon& l = p.lecons[static_cast<size_t>(state.range(0)) % p.lecons.size()];
    for (auto _ : state) {
        ListeTriee liste;
        const DonneesLecon d = ConstruitListeLecon(liste, l, p.base);
        const JouabiliteSlots t = JouabiliteLecon(d, liste, p.base, p.lettres);
        benchmark::DoNotOptimize(t.data());
    }
    state.SetLabel(Cp1252VersUtf8(l.titre));
}
BENCHMARK(JouabiliteDUneLecon)->DenseRange(0, 40, 10)->Unit(benchmark::kMillisecond);

// Saving one word: the record replaced and the whole base written atomically.
void EnregistrementDUnMot(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench::Dossier& d = bench::leDossier(n);
    BaseMotsEditee base;
    base.Charge(d.racine / "Bases/base_mots.csv");
    FicheMot f = LitFicheMot(base.Entrees()[base.Taille() / 2]);
    for (auto _ : state) {
        base.Retire(base.IndexExact(f.mot));
        base.Ajoute(f);
        benchmark::DoNotOptimize(base.Ecrit());
    }
    state.SetComplexityN(n);
}
BENCHMARK(EnregistrementDUnMot)->Apply(bench::Tailles);

} // namespace
