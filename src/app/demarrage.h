#pragma once
// The folders of an installation: defaults beside the program, optional redirection of
// the results and documents folders by "chemins.txt" (network shares, removable drives).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/dossiers.h"

namespace voliane {

inline constexpr std::string_view kCodeProduit = "VLN4";
inline constexpr std::string_view kFichierChemins = "chemins.txt";
inline constexpr std::string_view kCleEtablissement = "[etablissement]";
inline constexpr std::string_view kCleDocuments = "[documents]";

// A stored folder value as a path: "{app}" is the program folder and "{tmp}" the
// temporary folder (each with a final separator), "\" reads as "/", and a relative value
// is taken inside the program folder rather than wherever the program was started from.
std::filesystem::path DossierRedirige(std::string_view valeur,
                                      const std::filesystem::path& programme);

// Works out the folders from "chemins.txt", asks whether to stop when a redirected folder
// cannot be found (titre: the main window's caption), creates the update, results and
// documents folders and checks the program's placement. False: the user chose to stop;
// otherwise the folders are the program-wide ones (DefinitDossiers).
bool PrepareDossiers(const std::filesystem::path& programme, const std::string& titre);
// Removes what saves killed before their rename left in the data folders (see
// NettoieTemporaires); run by PrepareDossiers.
void NettoieDossiersDonnees(const Dossiers& d, std::int64_t maintenant);

// The values that the installation dialog edits, as written in the file.
struct CheminsInstallation {
    std::string etablissement;
    std::string documents;
};
// The defaults as the dialog shows them.
CheminsInstallation CheminsParDefaut(const std::filesystem::path& programme);
// Everything on the removable drive; or results shared and documents on each computer.
CheminsInstallation CheminsCleUSB();
CheminsInstallation CheminsReseau();
// The dialog's opening values: each default, or the file's value when it sets one.
CheminsInstallation LitCheminsInstallation(const std::filesystem::path& programme);
// Writes only the values that differ from their defaults; with none, deletes the file.
// False when the file could not be written.
bool EnregistreCheminsInstallation(const std::filesystem::path& programme,
                                   const CheminsInstallation& valeurs);

} // namespace voliane
