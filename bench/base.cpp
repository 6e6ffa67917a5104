// Loading a large word base and building every lesson's word list of a 40-lesson method,
// against the yardstick of merely reading the file's lines; and a crafted lesson file (one
// criterion repeated, a long exclusion list) of growing size, whose cost must grow with its
// length alone. Each runs on bases of 5,000 to
// 40,000 words so that the fitted complexity shows the cost grows with the words, not with
// their square. The word base editor writes the file in list order; a file out of order (made
// by hand) is measured too.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/fichiers.h"
#include "base_generee.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "pedagogy/lecon.h"
#include "pedagogy/methodes.h"

namespace fs = std::filesystem;
using namespace voliane;
using namespace voliane::bench;

namespace {

void GrandesTailles(benchmark::internal::Benchmark* b) {
    b->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
}

void LectureDesLignes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path f = leDossier(n).racine / "Bases/base_mots.csv";
    for (auto _ : state) {
        std::string contenu;
        LitFichier(f, contenu);
        std::vector<std::string> lignes;
        size_t i = 0;
        while (i < contenu.size()) {
            size_t j = contenu.find("\r\n", i);
            if (j == std::string::npos)
                j = contenu.size();
            lignes.emplace_back(contenu, i, j - i);
            i = j + 2;
        }
        benchmark::DoNotOptimize(lignes.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}
BENCHMARK(LectureDesLignes)->Apply(Tailles);

void ChargementDeLaBase(benchmark::State& state, bool enOrdre) {
    const int n = static_cast<int>(state.range(0));
    const fs::path f = leDossier(n, enOrdre).racine / "Bases/base_mots.csv";
    for (auto _ : state) {
        ChargeBase(LaBase(), f);
        benchmark::DoNotOptimize(LaBase().Taille());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}
BENCHMARK_CAPTURE(ChargementDeLaBase, en_ordre, true)->Apply(Tailles);
BENCHMARK_CAPTURE(ChargementDeLaBase, en_desordre, false)->Apply(GrandesTailles);

// The yardstick of a selection: one look at one field of every entry of the base, in list
// order. Past the processor's caches, entries scattered in memory by a file out of order make
// this alone grow faster than the number of words.
void ParcoursDeLaBase(benchmark::State& state, bool enOrdre) {
    const int n = static_cast<int>(state.range(0));
    leDossier(n, enOrdre);
    ChargeBase();
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& e : LaBase())
            total += ChampMot(e, "[SGP]").size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}
BENCHMARK_CAPTURE(ParcoursDeLaBase, en_ordre, true)->Apply(Tailles);
BENCHMARK_CAPTURE(ParcoursDeLaBase, en_desordre, false)->Apply(GrandesTailles);

// What the pupil screen does for each lesson chosen: read its file, select its words.
void ListesDesLeconsDeLaMethode(benchmark::State& state, bool enOrdre) {
    const int n = static_cast<int>(state.range(0));
    leDossier(n, enOrdre);
    ChargeBase();
    ListeTriee lecons;
    ChargeLecons(lecons, DossierMethode("BNCH"));
    long mots = 0;
    for (auto _ : state) {
        mots = 0;
        for (const std::string& e : lecons) {
            ChargeLecon("BNCH", FichierDeEntreeLecon(e));
            mots += LaListeMotsLecon().Taille();
        }
        benchmark::DoNotOptimize(mots);
    }
    state.counters["lecons"] = static_cast<double>(lecons.Taille());
    state.counters["mots_par_lecon"] = static_cast<double>(mots) / lecons.Taille();
    state.SetComplexityN(n);
}
BENCHMARK_CAPTURE(ListesDesLeconsDeLaMethode, en_ordre, true)->Apply(Tailles);
BENCHMARK_CAPTURE(ListesDesLeconsDeLaMethode, en_desordre, false)->Apply(GrandesTailles);

// A lesson file of about that many bytes, made to cost: one criterion repeated all along
// its script, a long list of excluded words, or a string with a long list of exclusions.
enum class Fabrique { CritereRepete, ListeExclus, ExclusionsDeChaine };

std::string LeconFabriquee(Fabrique f, size_t octets) {
    std::string t = "[TITRE]999 - fabrique\r\n[SCRIPT]";
    switch (f) {
    case Fabrique::CritereRepete:
        while (t.size() < octets)
            t += "[GRAPHIE]ou|";
        t += "\r\n";
        break;
    case Fabrique::ListeExclus:
        t += "[GRAPHIE]a\r\n[EXCLUS]";
        for (int i = 0; t.size() < octets; ++i)
            t += "mot" + std::to_string(i) + " ";
        t += "\r\n";
        break;
    case Fabrique::ExclusionsDeChaine:
        t += "[CHAINE]a/";
        for (int i = 0; t.size() < octets; ++i)
            t += "x" + std::to_string(i) + ".";
        t += "ou\r\n";
        break;
    }
    return t;
}

void LeconFabriqueeSelonSaTaille(benchmark::State& state, Fabrique f) {
    leDossier(10000);
    ChargeBase();
    const size_t octets = static_cast<size_t>(state.range(0)) * 1024;
    const std::string nom = "L_F" + std::to_string(static_cast<int>(f)) + ".txt";
    EcritFichierAtomique(DossierMethode("BNCH") / nom, LeconFabriquee(f, octets));
    for (auto _ : state) {
        ChargeLecon("BNCH", nom);
        benchmark::DoNotOptimize(LaListeMotsLecon().Taille());
    }
    state.counters["mots"] = LaListeMotsLecon().Taille();
    state.SetBytesProcessed(state.iterations() * static_cast<long>(octets));
    state.SetComplexityN(state.range(0));
}

void TaillesDeLecon(benchmark::internal::Benchmark* b) {
    for (int ko : {256, 1024, 4096})
        b->Arg(ko);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
BENCHMARK_CAPTURE(LeconFabriqueeSelonSaTaille, critere_repete, Fabrique::CritereRepete)
    ->Apply(TaillesDeLecon);
BENCHMARK_CAPTURE(LeconFabriqueeSelonSaTaille, liste_exclus, Fabrique::ListeExclus)
    ->Apply(TaillesDeLecon);
BENCHMARK_CAPTURE(LeconFabriqueeSelonSaTaille, exclusions_de_chaine, Fabrique::ExclusionsDeChaine)
    ->Apply(TaillesDeLecon);

} // namespace
