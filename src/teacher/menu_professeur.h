#pragma once
// The teacher menu's rules that need no screen: the buttons' descriptions and the
// preparation of the updater.

#include <array>
#include <filesystem>
#include <string>

namespace voliane {

inline constexpr int BoutonsMenuProfesseur = 10;

// Index n (1 to 9): the value of "[menuprof" + n on two digits + "]" of "libelles.txt" in
// the resources folder; index 0 and 10 ("&Retour") have none.
std::array<std::string, BoutonsMenuProfesseur + 1> DescriptionsMenu();

// The updater's program file and the new copy an update may leave beside it.
std::filesystem::path ProgrammeMiseAJour(const std::filesystem::path& programme);
std::filesystem::path NouveauProgrammeMiseAJour(const std::filesystem::path& programme);
// When both files are there, the new copy replaces the updater (in one rename, so there is
// never a moment without one); otherwise nothing changes.
void InstalleNouveauProgrammeMiseAJour(const std::filesystem::path& programme);

} // namespace voliane
