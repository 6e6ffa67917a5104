/*
 * Gives the teacher menu its button texts and swaps in a new updater program when one is waiting.
 * The texts come from one read of the labels file, and the two path functions tell the swap which
 * files to look for.
 */
#include "teacher/menu_professeur.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane {

std::array<std::string, BoutonsMenuProfesseur + 1> DescriptionsMenu() {
    std::array<std::string, BoutonsMenuProfesseur + 1> d;
    const std::string t = ChargeTexte(LesDossiers().ressources / "libelles.txt");
    // The index is the button number, so 3 reads "[menuprof03]". The bound leaves out the last
    // button, whose text stays empty like that of index 0.
    for (int n = 1; n < BoutonsMenuProfesseur; ++n)
        d[static_cast<size_t>(n)] = LitCle("[menuprof" + DeuxChiffres(n) + "]", t);
    return d;
}

std::filesystem::path ProgrammeMiseAJour(const std::filesystem::path& programme) {
#ifdef _WIN32
    return programme / "Remontel.exe";
#else
    return programme / "Remontel";
#endif
}

std::filesystem::path NouveauProgrammeMiseAJour(const std::filesystem::path& programme) {
#ifdef _WIN32
    return programme / "RemontelB.exe";
#else
    return programme / "RemontelB";
#endif
}

void InstalleNouveauProgrammeMiseAJour(const std::filesystem::path& programme) {
    const auto nouveau = ResoutChemin(NouveauProgrammeMiseAJour(programme));
    const auto actuel = ResoutChemin(ProgrammeMiseAJour(programme));
    if (!FichierExiste(nouveau) || !FichierExiste(actuel))
        return;
    // The error code keeps a failed rename from throwing. The result is not reported, and the next
    // call tries again if both files are still there.
    std::error_code ec;
    std::filesystem::rename(nouveau, actuel, ec);
}

} // namespace voliane
