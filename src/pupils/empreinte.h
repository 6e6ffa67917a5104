#pragma once
// Secrets of the installation file (the master password, the service access code) are
// stored as Argon2 hashes, never in clear; the tool mot_passe_maitre prints their lines.

#include <string_view>

namespace voliane {

// True when the installation setting cle holds the hash of texte; sansCasse compares the
// text in lower case, as it was hashed. False when the setting is missing or empty.
bool VerifieEmpreinteInstallation(std::string_view cle, std::string_view texte, bool sansCasse);

// The service access code that F6 asks for ([code_service], letter case counts).
bool EstCodeService(std::string_view code);

} // namespace voliane
