#pragma once
// Signed updates: when the installation names the publisher's public key (Ed25519, in
// hexadecimal), an archive is installed only with a valid detached signature beside it
// (archive name + ".sig", the 64 bytes raw or in hexadecimal).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace voliane {

inline constexpr std::string_view kClePubliqueMiseAJour = "[cle_publique_maj]";

enum class Signature { Valide, Absente, Invalide, CleInvalide };

// Bytes from hexadecimal text (spaces and line ends ignored); false when it is not.
bool DepuisHexa(std::string_view texte, std::string& octets);
std::string VersHexa(std::string_view octets);

std::filesystem::path FichierSignature(const std::filesystem::path& archive);
Signature VerifieSignature(const std::filesystem::path& archive, std::string_view cleHexa);

} // namespace voliane
