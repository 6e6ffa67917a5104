#pragma once
// The site file "Coordonnees.dat" of the results folder: the next update reminder date
// ([NOTIFICATION_RMT], "dd-mm-yyyy") and the school's identifier for the anonymised
// exports ([ANONYME], four letters or digits).

#include <filesystem>
#include <string>
#include <string_view>

namespace voliane {

inline constexpr std::string_view IdentifiantSiteParDefaut = "0000";

std::filesystem::path FichierSite();
// True for exactly four ASCII letters or digits: the identifier names exported files.
bool IdentifiantSiteValide(std::string_view identifiant);
// The stored identifier, "0000" when the file, the key or a usable value is missing.
std::string IdentifiantSite();
// Writes the file with an empty reminder date and the default identifier when it is
// missing; false when it could not be written.
bool CreeFichierSite();
// Stores a valid identifier (creating the file when missing); false for an invalid one.
bool EcritIdentifiantSite(std::string_view identifiant);

} // namespace voliane
