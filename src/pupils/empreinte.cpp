/*
 * Looks up a stored hash by its setting name and lets libsodium check the typed text against it.
 */
#include "pupils/empreinte.h"

#include <sodium.h>

#include <string>

#include "app/dossiers.h"
#include "app/installation.h"
#include "app/texte.h"

namespace voliane {

bool VerifieEmpreinteInstallation(std::string_view cle, std::string_view texte, bool sansCasse) {
    const std::string empreinte = ParametreInstallation(LesDossiers().programme, cle, "");
    // sodium_init may be called again: it returns 1 when already done and is negative only on
    // failure.
    if (empreinte.empty() || texte.empty() || sodium_init() < 0)
        return false;
    const std::string t = sansCasse ? EnMinuscules(texte) : std::string(texte);
    return crypto_pwhash_str_verify(empreinte.c_str(), t.data(), t.size()) == 0;
}

bool EstCodeService(std::string_view code) {
    return VerifieEmpreinteInstallation("[code_service]", code, false);
}

} // namespace voliane
