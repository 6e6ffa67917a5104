// The reports on a large results folder: 99 groups of 32 pupils with 300 result lines each.
// The all-groups export and one group's statistic against the yardstick of merely reading
// the same pupil files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "pupils/eleves.h"
#include "pupils/groupes.h"
#include "reports/bilan_groupe.h"
#include "reports/lecture.h"
#include "reports/tableur.h"

namespace fs = std::filesystem;
using namespace voliane;

namespace {

constexpr int Groupes = 99;
// With 99 groups of 32 pupils this makes 3,168 pupil files and 950,400 result lines.
constexpr int LignesParEleve = 300;

// Made once for every benchmark of the run, removed at exit.
struct Dossier {
    fs::path racine;
    Dossier() {
        // The process number keeps two runs going at the same time out of each other's folder.
        racine = fs::temp_directory_path() / ("voliane-bench-bilans-" + std::to_string(::getpid()));
        const fs::path prog = racine / "programme";
        Dossiers d = DossiersParDefaut(prog);
        // Placed under racine so that the destructor removes it along with the rest.
        d.documents = racine / "Documents";
        fs::create_directories(d.bilans);
        fs::create_directories(d.documents);
        fs::create_directories(d.lecons / "CPTM");
        fs::create_directories(d.ressources);
        DefinitDossiers(d);
        EcritFichierAtomique(d.lecons / "CPTM" / "descriptif.txt", "[TITRE]M\xE9thode CP\r\n");
        // Forty lessons, numbered from 0 to match the i % 40 of the result lines, whose [ID] is
        // the method folder's name followed by the lesson file's name without its extension.
        for (int l = 0; l < 40; ++l)
            EcritFichierAtomique(d.lecons / "CPTM" / ("L_0" + DeuxChiffres(l) + ".txt"),
                                 "[TITRE]Le\xE7on " + std::to_string(l) + "\r\n");
        std::string liste;
        // The 24 letters a to x are the ones the result lines cycle through with i % 24.
        for (char c = 'a'; c <= 'x'; ++c)
            liste += std::string(1, c) + " - Exercice " + c + "\r\n";
        EcritFichierAtomique(d.ressources / "Liste_Exercices.txt", liste);
        for (int g = 0; g < Groupes; ++g) {
            EcritFichierAtomique(FichierGroupe(g), TexteGroupeParDefaut(g));
            for (int p = 0; p < PlacesParGroupe; ++p) {
                std::string t = "[_NOM]\xC9l\xE8ve " + std::to_string(p) + "\r\n[_MOP]\r\n";
                for (int i = 0; i < LignesParEleve; ++i) {
                    // The item count runs from 5 to 19. The modulo by m + 1 below keeps the [J]
                    // value between 0 and m, and adding p makes it differ from pupil to pupil.
                    const int m = 5 + i % 15;
                    // For i = 20 and p = 4 the line is
                    // "[DT]20240921|[ID]CPTML_020|[EX]u|[N]3|[M]10|[J]1|[F]0|[TP]50". Days stop at
                    // 28 so that the date exists in any month.
                    t += "[DT]2024" + DeuxChiffres(1 + i % 12) + DeuxChiffres(1 + i % 28) +
                         "|[ID]CPTML_0" + DeuxChiffres(i % 40) + "|[EX]" +
                         std::string(1, static_cast<char>('a' + i % 24)) + "|[N]" +
                         std::to_string(1 + i % 3) + "|[M]" + std::to_string(m) + "|[J]" +
                         std::to_string((i * 7 + p) % (m + 1)) + "|[F]" + std::to_string(i % 4) +
                         "|[TP]" + std::to_string(30 + i % 200) + "\r\n";
                }
                EcritFichierAtomique(FichierEleve(g, p), t);
            }
        }
    }
    // Errors are swallowed: this runs during static destruction, where an exception would end the
    // process.
    ~Dossier() {
        std::error_code ec;
        fs::remove_all(racine, ec);
    }
};

// Built by whichever benchmark runs first. The benchmarks call it ahead of their timed loop, so
// generating the files is not measured.
const Dossier& LeDossier() {
    static Dossier d;
    return d;
}

void LectureSeule(benchmark::State& etat) {
    LeDossier();
    std::string contenu;
    for (auto _ : etat) {
        size_t octets = 0;
        // The pattern selects the pupil files and leaves out the group files. Listing the folder
        // is part of the measured time.
        for (const std::string& f : ListeFichiers(LesDossiers().bilans, "*elv.txt")) {
            LitFichier(LesDossiers().bilans / f, contenu);
            octets += contenu.size();
        }
        // Keeps the sum, and so the work behind it, from being optimised away.
        benchmark::DoNotOptimize(octets);
    }
}
BENCHMARK(LectureSeule)->Unit(benchmark::kMillisecond);

// The export reads and formats on several threads: its time is the wall time, its CPU time that
// of the whole process.
void ExportGeneralTexte(benchmark::State& etat) {
    LeDossier();
    // Builds the text in memory only; comparing it with ExportGeneralFichier shows what the file
    // itself adds.
    for (auto _ : etat)
        benchmark::DoNotOptimize(TexteTableurGeneral(LesDossiers().bilans, "20240101", ";"));
}
BENCHMARK(ExportGeneralTexte)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The whole export: listing, reading, formatting and the atomic write of the file.
void ExportGeneralFichier(benchmark::State& etat) {
    LeDossier();
    for (auto _ : etat) {
        const ExportGeneral e = ExporteTableurGeneral("20240101");
        benchmark::DoNotOptimize(e.lignes);
        // The exported file is deleted off the clock, so the next iteration starts without it and
        // the deletion is not charged to the export.
        etat.PauseTiming();
        EffaceSiPresent(e.fichier);
        etat.ResumeTiming();
    }
}
BENCHMARK(ExportGeneralFichier)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void LectureSeuleGroupe(benchmark::State& etat) {
    LeDossier();
    std::string contenu;
    for (auto _ : etat) {
        size_t octets = 0;
        for (int p = 0; p < PlacesParGroupe; ++p) {
            // Group 50 is also the one StatistiqueGroupe loads, so the two times compare like with
            // like. The index must stay below Groupes.
            LitFichier(FichierEleve(50, p), contenu);
            octets += contenu.size();
        }
        benchmark::DoNotOptimize(octets);
    }
}
BENCHMARK(LectureSeuleGroupe)->Unit(benchmark::kMicrosecond);

// Choosing the group (its records and names) and computing statistic 0.
void StatistiqueGroupe(benchmark::State& etat) {
    LeDossier();
    for (auto _ : etat) {
        // Declared inside the loop so that an iteration starts with empty names. The load receives
        // their address and must come before CalculeBilan, which reads them.
        std::array<std::string, PlacesParGroupe> noms;
        const auto e = ChargeEnregistrementsGroupe(50, &noms);
        benchmark::DoNotOptimize(CalculeBilan(e, Statistique::Moyenne, "20240101", noms));
    }
}
BENCHMARK(StatistiqueGroupe)->Unit(benchmark::kMicrosecond);

} // namespace
