// Loading a large word base and building every lesson's word list of a 40-lesson method,
// against the yardstick of merely reading the file's lines; and a crafted lesson file (one
// criterion repeated, a long exclusion list) of growing size, whose cost must grow with its
// length alone. Each runs on bases of 5,000 to
// 40,000 words so that the fitted complexity shows the cost grows with the words, not with
// their square. The word base editor writes the file in list order; a file out of order (made
// by hand) is measured too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/liste_triee.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "pedagogy/lecon.h"
#include "pedagogy/methodes.h"

namespace fs = std::filesystem;
using namespace voliane;

namespace {

constexpr int NombreLecons = 40;

// A sound with its spellings; the first one is the plain letter.
struct Son {
    const char* code;
    std::vector<const char*> graphies;
};
const std::vector<Son> Voyelles = {{"a", {"a", "\xE0"}},
                                   {"o", {"o", "au", "eau"}},
                                   {"i", {"i", "y"}},
                                   {"E", {"\xE8", "ai", "ei"}},
                                   {"e", {"\xE9", "er", "ez"}},
                                   {"u", {"ou"}},
                                   {"y", {"u"}},
                                   {"@", {"an", "en", "am"}},
                                   {"\xA7", {"on", "om"}},
                                   {"5", {"in", "ain", "ein"}},
                                   {"9", {"eu", "oeu"}}};
const std::vector<Son> Consonnes = {{"p", {"p"}},
                                    {"b", {"b"}},
                                    {"t", {"t"}},
                                    {"d", {"d"}},
                                    {"m", {"m"}},
                                    {"n", {"n"}},
                                    {"k", {"c", "k", "qu"}},
                                    {"g", {"g"}},
                                    {"f", {"f", "ph"}},
                                    {"v", {"v"}},
                                    {"s", {"s", "ss", "c"}},
                                    {"z", {"z", "s"}},
                                    {"S", {"ch"}},
                                    {"Z", {"j", "g"}},
                                    {"l", {"l"}},
                                    {"R", {"r"}}};

struct Dossier {
    fs::path racine;
    int nombreMots;
    bool enOrdre;
    Dossier(int n, bool ordre) : nombreMots(n), enOrdre(ordre) {
        racine =
            fs::temp_directory_path() / ("voliane-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(racine / "Bases");
        fs::create_directories(racine / "Lecons/BNCH");
        DefinitDossiers(DossiersParDefaut(racine));
        ecritBase();
        ecritMethode();
    }
    ~Dossier() {
        std::error_code ec;
        fs::remove_all(racine, ec);
    }

    void ecritBase() {
        std::mt19937 hasard(42);
        auto tire = [&](size_t n) { return static_cast<size_t>(hasard() % n); };
        std::set<std::string> vus;
        std::vector<std::string> lignes;
        while (static_cast<int>(vus.size()) < nombreMots) {
            std::string mot, sgo, sgp, sso, ssp;
            const size_t syllabes = 1 + tire(4);
            for (size_t s = 0; s < syllabes; ++s) {
                const Son& c = Consonnes[tire(Consonnes.size())];
                const Son& v = Voyelles[tire(Voyelles.size())];
                const std::string gc = c.graphies[tire(c.graphies.size())];
                const std::string gv = v.graphies[tire(v.graphies.size())];
                if (s) {
                    sgo += '.';
                    sgp += '.';
                    sso += '.';
                    ssp += '.';
                }
                mot += gc + gv;
                sgo += gc + "." + gv;
                sgp += std::string(c.code) + "." + v.code;
                sso += gc + gv;
                ssp += std::string(c.code) + v.code;
            }
            if (!vus.insert(mot).second)
                continue;
            char rang[3] = {static_cast<char>('0' + tire(4)), static_cast<char>('0' + tire(10)), 0};
            lignes.push_back(mot + "\t[SGO]" + sgo + "\t[SGP]" + sgp + "\t[SSO]" + sso + "\t[SSP]" +
                             ssp + "\t[FIM]" + mot + "\t[DIFF]1\t[RANG]" + rang + "\t[NOEC]0");
        }
        ListeTriee triee;
        if (enOrdre) {
            triee.AjouteTous(std::move(lignes));
            lignes = triee.Entrees();
        }
        std::string contenu;
        for (const std::string& l : lignes)
            contenu += "[MOT]" + l + "\r\n";
        EcritFichierAtomique(racine / "Bases/base_mots.csv", contenu);
    }

    // Phoneme lessons for every sound, then grapheme and string lessons.
    void ecritMethode() {
        EcritFichierAtomique(racine / "Lecons/BNCH/descriptif.txt", "[TITRE]Banc d'essai\r\n");
        std::vector<Son> sons = Voyelles;
        sons.insert(sons.end(), Consonnes.begin(), Consonnes.end());
        for (int i = 0; i < NombreLecons; ++i) {
            std::string script;
            if (i < 24) {
                const Son& s = sons[static_cast<size_t>(i) % sons.size()];
                std::string g;
                for (const char* x : s.graphies) {
                    if (!g.empty())
                        g += '.';
                    g += x;
                }
                script = "[PHONEME]" + std::string(s.code) + "|[GRAPHEMES]" + g + "|[POSITION]" +
                         (i % 3 ? "111" : "101");
            } else if (i < 34) {
                script = "[GRAPHIE]" +
                         std::string(Voyelles[static_cast<size_t>(i) % 11].graphies[0]) +
                         "|[GRAPHIE]ch|[GRAPHIE]s/z";
            } else {
                script = "[CHAINE]" +
                         std::string(Consonnes[static_cast<size_t>(i) % 16].graphies[0]) +
                         "a/an.ai|[CHAINE]ou";
            }
            char nom[16];
            std::snprintf(nom, sizeof nom, "L_%03d.txt", i + 1);
            EcritFichierAtomique(racine / "Lecons/BNCH" / nom, "[TITRE]" + std::to_string(100 + i) +
                                                                   " - lecon\r\n[SCRIPT]" + script +
                                                                   "\r\n[EXCLUS]papa mama\r\n");
        }
    }
};

// One folder per base size and order, made once; the program's folders point at it.
Dossier& leDossier(int mots, bool enOrdre = true) {
    static std::map<std::pair<int, bool>, std::unique_ptr<Dossier>> dossiers;
    auto& d = dossiers[{mots, enOrdre}];
    if (!d)
        d = std::make_unique<Dossier>(mots, enOrdre);
    DefinitDossiers(DossiersParDefaut(d->racine));
    return *d;
}

void Tailles(benchmark::internal::Benchmark* b) {
    for (int n : {5000, 10000, 20000, 40000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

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
