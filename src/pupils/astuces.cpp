/*
 * Loads the tips by bringing line ends to one form, dropping the final one and splitting the rest
 * into lines.
 */
#include "pupils/astuces.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"

namespace voliane {

std::filesystem::path FichierAstuces() {
    return LesDossiers().ressources / "astuces.txt";
}

std::optional<std::vector<std::string>> LitAstuces(const std::filesystem::path& fichier) {
    std::string brut;
    if (!LitFichier(ResoutChemin(fichier), brut))
        return std::nullopt;
    brut = Remplace(brut, "\r\n", "\n");
    if (FinitPar(brut, "\n"))
        brut.pop_back();
    // An empty file gives an empty list, not one blank tip; nullopt is kept for a failed read.
    if (brut.empty())
        return std::vector<std::string>{};
    std::vector<std::string> astuces = Decoupe(brut, "\n");
    for (auto& a : astuces)
        if (FinitPar(a, "\r"))
            a.pop_back();
    return astuces;
}

} // namespace voliane
