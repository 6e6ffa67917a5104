// The syllable list compiler on the generated word base: each pass, and both, one after the
// other as the compiler screen runs them and side by side as the tool does, against the
// yardstick of loading the base. Bases of 5,000 to
// 40,000 words show that the cost grows with the words, not with their square.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/hasard.h"
#include "base_generee.h"
#include "lexicon/base_mots.h"
#include "teacher/compilation.h"

using namespace voliane;
using namespace voliane::bench;

namespace {

void ChargementDeLaBase(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path f = leDossier(n).racine / "Bases/base_mots.csv";
    ListeTriee base;
    for (auto _ : state) {
        ChargeBase(base, f);
        benchmark::DoNotOptimize(base.Taille());
    }
    state.SetComplexityN(n);
}
BENCHMARK(ChargementDeLaBase)->Apply(Tailles);

// What both passes share: the words considered and their syllables as numbers.
void SyllabesDeLaBase(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ListeTriee base;
    ChargeBase(base, leDossier(n).racine / "Bases/base_mots.csv");
    for (auto _ : state) {
        SyllabesBase mots(base);
        benchmark::DoNotOptimize(mots.Total());
    }
    state.SetComplexityN(n);
}
BENCHMARK(SyllabesDeLaBase)->Apply(Tailles)->UseRealTime();

// passes: 1 the same-place pass, 2 the any-place pass, 3 both one after the other, as the
// compiler screen runs them (the base's syllables worked out once).
void Compilation(benchmark::State& state, int passes) {
    const int n = static_cast<int>(state.range(0));
    ListeTriee base;
    ChargeBase(base, leDossier(n).racine / "Bases/base_mots.csv");
    Hasard h;
    h.FixeGraine(kGraineCompilation);
    size_t lignes = 0;
    for (auto _ : state) {
        lignes = 0;
        const auto mots = std::make_shared<const SyllabesBase>(base);
        for (const bool toutePlace : {false, true}) {
            if (!(passes & (toutePlace ? 2 : 1)))
                continue;
            h.ReInitialise();
            CompilationSyllabes c(mots, toutePlace);
            while (c.Avance(h)) {
            }
            lignes += static_cast<size_t>(c.Retenus());
            benchmark::DoNotOptimize(c.Texte().data());
        }
    }
    state.counters["lignes"] = static_cast<double>(lignes);
    state.SetComplexityN(n);
}
// SyllabesBase and the passes use a second thread: these read the wall clock.
BENCHMARK_CAPTURE(Compilation, meme_place, 1)->Apply(Tailles)->UseRealTime();
BENCHMARK_CAPTURE(Compilation, toute_place, 2)->Apply(Tailles)->UseRealTime();
BENCHMARK_CAPTURE(Compilation, a_la_suite, 3)->Apply(Tailles)->UseRealTime();

// Both passes as the compiler tool and EcritCompilations run them: side by side.
void DeuxPasses(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ListeTriee base;
    ChargeBase(base, leDossier(n).racine / "Bases/base_mots.csv");
    Hasard h;
    h.FixeGraine(kGraineCompilation);
    for (auto _ : state) {
        const auto textes = CompileDeuxPasses(std::make_shared<const SyllabesBase>(base), h);
        benchmark::DoNotOptimize(textes[1].data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(DeuxPasses)->Apply(Tailles)->UseRealTime();

} // namespace
