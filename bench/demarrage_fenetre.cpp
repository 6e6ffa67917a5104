// Start-up to the interactive main window on the default data pack: the word base loaded,
// the first group shown and its first lesson's word list built, the window painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/dossiers.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "pupils/ui/choix_eleve.h"

namespace {

namespace fs = std::filesystem;

// QApplication keeps references to argc and argv, so they are static like the application itself,
// of which Qt allows one per process. The variables are set before it is constructed, because the
// platform is chosen then; the final 0 leaves a value already in the environment untouched.
QApplication& Application() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static QApplication app(argc, argv);
    return app;
}

// A program folder holding a copy of the staged data pack.
struct Programme {
    fs::path dossier;
    Programme() {
        dossier =
            fs::temp_directory_path() / ("voliane-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dossier);
        // Works on copies, so what the window writes never reaches the staged pack.
        for (const char* d : {"Ressources", "Bases", "Lecons"})
            fs::copy(fs::path(VOLIANE_PROGRAMME_DIR) / d, dossier / d, fs::copy_options::recursive);
        voliane::Dossiers d = voliane::DossiersParDefaut(dossier);
        d.documents = dossier / "Documents";
        // The results folder is not among the three copied, so it is created here.
        fs::create_directories(d.bilans);
        voliane::DefinitDossiers(d);
    }
    ~Programme() {
        std::error_code ec;
        fs::remove_all(dossier, ec);
    }
    // Acts on the current program folders, hence on the Programme constructed last.
    void VideBilans() const {
        fs::remove_all(voliane::LesDossiers().bilans);
        fs::create_directories(voliane::LesDossiers().bilans);
    }
};

void Ouvre(benchmark::State& etat, bool premierLancement) {
    // Must precede the window: Qt needs an application object before a widget is constructed.
    QApplication& app = Application();
    Programme programme;
    for (auto _ : etat) {
        if (premierLancement) {
            // Emptying the folder is kept off the clock. Without premierLancement, later
            // iterations find whatever earlier ones left in it.
            etat.PauseTiming();
            programme.VideBilans();
            etat.ResumeTiming();
        }
        // Drops the words loaded by the previous iteration, so the window is again constructed on
        // an empty base and then refreshed by Actualise once the base is loaded.
        voliane::LaBase().Vide();
        voliane::Choix_Eleve fenetre;
        voliane::ChargeBase();
        fenetre.Actualise();
        fenetre.show();
        // show() only queues the painting; handling the events here brings it into the measured
        // time.
        app.processEvents();
        benchmark::DoNotOptimize(voliane::LaListeMotsLecon().Taille());
    }
    etat.counters["mots"] = static_cast<double>(voliane::LaBase().Taille());
    etat.counters["mots_lecon"] = static_cast<double>(voliane::LaListeMotsLecon().Taille());
}

void BM_PremierLancement(benchmark::State& etat) {
    Ouvre(etat, true);
}
void BM_Lancement(benchmark::State& etat) {
    Ouvre(etat, false);
}

} // namespace

BENCHMARK(BM_PremierLancement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lancement)->Unit(benchmark::kMillisecond);
