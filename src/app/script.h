#pragma once
// Tagged text: CR LF lines made of a bracketed key followed at once by its value.

#include <filesystem>
#include <string>
#include <string_view>

namespace voliane {

// Value of the first occurrence of key (case-sensitive, anywhere in the text), up to the
// next CR LF, spaces trimmed; "" when absent.
std::string LitCle(std::string_view cle, std::string_view texte);
// The same on a one-line record whose fields are separated by tabs.
std::string LitCleTab(std::string_view cle, std::string_view enregistrement);
std::string LitCleFichier(std::string_view cle, const std::filesystem::path& fichier);
// Replaces the value of the first occurrence of key, or appends key + value + CR LF.
std::string EcritCle(std::string_view cle, std::string_view texte, std::string_view valeur);

// The whole file, each line followed by CR LF; "" when the file does not exist.
std::string ChargeTexte(const std::filesystem::path& fichier);
// Creates or replaces the file with the text followed by one CR LF, atomically: a failure
// leaves the previous file untouched. False when the file could not be written.
bool SauveTexte(const std::filesystem::path& fichier, std::string_view texte);

// Removes from a value the characters that would break a tagged-text record if stored:
// brackets, "|", tabs and line breaks.
std::string ValeurSure(std::string_view valeur);

} // namespace voliane
