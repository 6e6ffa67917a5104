// Writes the compiled syllable lists (Bases/Compile.dat and Bases/CompileD.dat) of a data
// folder from its word base, as the word base editor's compiler does.
//   compile_syllabes [--donnees DOSSIER] [--graine N] [--ecran]
// Without --donnees, the source tree's data/ folder. The default seed is the one the data
// pack is checked with. --ecran opens the compiler screen instead (seeded from the clock).
// Exits with 1 when a file cannot be written.

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/boites.h"
#include "lexicon/base_mots.h"
#include "teacher/compilation.h"
#include "teacher/ui/compilateur.h"

using namespace voliane;

int main(int argc, char** argv) {
    std::filesystem::path dossier = std::filesystem::path(VOLIANE_SOURCE_DIR) / "data";
    std::uint64_t graine = kGraineCompilation;
    bool ecran = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--donnees" && i + 1 < argc)
            dossier = argv[++i];
        else if (a == "--graine" && i + 1 < argc)
            graine = std::stoull(argv[++i]);
        else if (a == "--ecran")
            ecran = true;
        else {
            std::fprintf(stderr, "usage : %s [--donnees DOSSIER] [--graine N] [--ecran]\n",
                         argv[0]);
            return 2;
        }
    }
    const auto bases = dossier / "Bases";
    ListeTriee base;
    ChargeBase(base, bases / "base_mots.csv");
    if (ecran) {
        QApplication app(argc, argv);
        ChargeTraductionFrancaise();
        InstalleBoitesMessages();
        Compilateur c(base, bases);
        c.exec();
        return 0;
    }
    Hasard h;
    h.FixeGraine(graine);
    if (!EcritCompilations(base, bases, h))
        return 1;
    for (const char* nom : {kFichierCompile, kFichierCompileD}) {
        std::string texte;
        LitFichier(bases / nom, texte);
        std::printf("%s : %zu mots retenus sur %d\n", nom,
                    static_cast<size_t>(std::count(texte.begin(), texte.end(), '\n')),
                    base.Taille());
    }
    return 0;
}
