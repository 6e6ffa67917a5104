// Checks the data pack and prints what every lesson selects.
//   verifie_donnees [--donnees DOSSIER] [--lecon ZOZI/L_001.txt] [--jouabilite]
// Without --donnees, the source tree's data/ folder. With --lecon, prints that lesson's
// words, one a line, in list order. With --jouabilite, prints what each lesson can run:
// for every slot (by its letter) and level, the series size its screen builds, "—" when
// the level has too few words, "·" when the board does not offer the slot, blank while its
// screen is not built. Exits with 1 when the data have an error.

#include "app/texte.h"
#include "teacher/verification_donnees.h"

#include <cstdio>
#include <string>

using namespace voliane;

int main(int argc, char** argv) {
    std::filesystem::path dossier = std::filesystem::path(VOLIANE_SOURCE_DIR) / "data";
    std::string lecon;
    bool jouabilite = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--donnees" && i + 1 < argc)
            dossier = argv[++i];
        else if (a == "--lecon" && i + 1 < argc)
            lecon = argv[++i];
        else if (a == "--jouabilite")
            jouabilite = true;
        else {
            std::fprintf(stderr,
                         "usage : %s [--donnees DOSSIER] [--lecon ZOZI/L_001.txt] [--jouabilite]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!lecon.empty()) {
        for (const auto& mot : MotsDeLecon(dossier, lecon))
            std::printf("%s\n", Cp1252VersUtf8(mot).c_str());
        return 0;
    }
    const RapportDonnees r = VerifieDonnees(dossier);
    if (jouabilite) {
        std::printf("%-20s %-4s", "Leçon", "Niv.");
        for (int i = 0; i < kNombreSlots; ++i)
            std::printf(" %3c", 'a' + i);
        std::printf("\n");
        for (const auto& m : r.lecons) {
            const std::string nom = m.methode + "/" + m.fichier;
            for (int niveau = 0; niveau < 3; ++niveau) {
                std::printf("%-20s %-4d", niveau == 0 ? nom.c_str() : "", niveau + 1);
                for (int i = 0; i < kNombreSlots; ++i) {
                    const int n = m.jouabilite[static_cast<size_t>(i)][static_cast<size_t>(niveau)];
                    if (n >= 0)
                        std::printf(" %3d", n);
                    else if (n == kTropPeuDeMots)
                        std::printf("   —");
                    else if (n == kNonPropose)
                        std::printf("   ·");
                    else
                        std::printf("    ");
                }
                std::printf("\n");
            }
        }
        std::printf("\n");
    }
    std::printf("%-20s %5s %4s %4s %4s %4s %4s %6s %4s %7s %4s  %s\n", "Leçon", "Mots", "1s", "2s",
                "3s", "4s", "5s+", "Début", "Fin", "Sans #", "<=9", "Titre");
    const MesureLecon* plusPetite = nullptr;
    for (const auto& m : r.lecons) {
        const std::string nom = m.methode + "/" + m.fichier;
        if (m.phoneme)
            std::printf("%-20s %5d %4d %4d %4d %4d %4d %6d %4d %7d %4d  %s\n", nom.c_str(), m.mots,
                        m.syllabes[0], m.syllabes[1], m.syllabes[2], m.syllabes[3], m.syllabes[4],
                        m.debut, m.fin, m.sansMuette, m.courts, Cp1252VersUtf8(m.titre).c_str());
        else
            std::printf("%-20s %5d %4d %4d %4d %4d %4d %6s %4s %7d %4d  %s\n", nom.c_str(), m.mots,
                        m.syllabes[0], m.syllabes[1], m.syllabes[2], m.syllabes[3], m.syllabes[4],
                        "-", "-", m.sansMuette, m.courts, Cp1252VersUtf8(m.titre).c_str());
        if (!plusPetite || m.mots < plusPetite->mots)
            plusPetite = &m;
    }
    std::printf("\n%d mots, %zu leçons", r.mots, r.lecons.size());
    if (plusPetite)
        std::printf(", plus petite leçon : %s/%s (%d mots)", plusPetite->methode.c_str(),
                    plusPetite->fichier.c_str(), plusPetite->mots);
    std::printf("\n");
    for (const auto& e : r.erreurs)
        std::printf("ERREUR %s\n", Cp1252VersUtf8(e).c_str());
    if (!r.erreurs.empty())
        std::printf("%zu erreurs\n", r.erreurs.size());
    return r.erreurs.empty() ? 0 : 1;
}
