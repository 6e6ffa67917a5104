#pragma once
// The reversible scrambler of stored passwords and connection settings: a random prefix,
// a position mask and a cycling key, written as hexadecimal digits, so the stored value
// is plain ASCII and differs from one save to the next.

#include <filesystem>
#include <string>
#include <string_view>

namespace voliane {

// The mixing step: same length as the text, and its own inverse with the same key.
std::string MasqueTexte(std::string_view texte, std::string_view cle);
// "" for a blank text; otherwise 2 × (length + prefix) upper-case hexadecimal digits.
std::string CrypteTexte(std::string_view texte, std::string_view cle);
// Surrounding spaces and trailing CR LF pairs are ignored; "" gives "".
std::string DecrypteTexte(std::string_view brouille, std::string_view cle);
// Length of the random prefix for a key: a third of its length, halves to even.
std::size_t LongueurPrefixe(std::string_view cle);

// The two keys, installation settings of the program folder (Windows-1252). Both programs
// must read the same connection key: the updater unscrambles what the program writes.
inline constexpr std::string_view kCleMotsDePasse = "[cle_mots_de_passe]";
inline constexpr std::string_view kCleConnexion = "[cle_connexion]";
std::string CleMotsDePasse(const std::filesystem::path& programme);
std::string CleConnexion(const std::filesystem::path& programme);

} // namespace voliane
