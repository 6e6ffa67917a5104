#pragma once
// The connection settings file "FTP/rw_ftp.dat" of the resources folder: the server, the
// account and its folders as tagged text scrambled with the connection key, written by the
// hidden settings screen and read by both programs.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace voliane {

// The keys in the order the file and the screen hold them.
inline constexpr std::array<std::string_view, 7> ClesParametresFtp = {
    "[NOM]",       "[DESCRIPTION]",     "[HOTE]",         "[UTILISATEUR]",
    "[MOT_PASSE]", "[DOSSIER_W_DEPOT]", "[DOSSIER_R_RMT]"};
using ValeursFtp = std::array<std::string, ClesParametresFtp.size()>;

std::filesystem::path FichierParametresFtp(const std::filesystem::path& ressources);

// The unscrambled tagged text of the boxes that are not blank, in key order.
std::string TexteParametresFtp(const ValeursFtp& valeurs);
// Scrambles and writes the file (an all-blank set writes an empty file), readable by its
// owner only. False when it could not be written.
bool EnregistreParametresFtp(const std::filesystem::path& ressources,
                             const std::filesystem::path& programme, const ValeursFtp& valeurs);
// The unscrambled tagged text of the file; "" when it is missing.
std::string LitTexteParametresFtp(const std::filesystem::path& ressources,
                                  const std::filesystem::path& programme);
ValeursFtp ChargeParametresFtp(const std::filesystem::path& ressources,
                               const std::filesystem::path& programme);

} // namespace voliane
