// Prints the installation.txt line that sets the password dialog's master password, or with
// the argument "code_service" the main window's service access code (F6), from the secret
// read on standard input (not the command line, which others can see).
#include <sodium.h>

#include <iostream>
#include <string>

#include "app/texte.h"

int main(int argc, char** argv) {
    const bool service = argc > 1 && std::string(argv[1]) == "code_service";
    if (argc > 2 || (argc == 2 && !service)) {
        std::cerr << "Usage : mot_passe_maitre [code_service] < secret\n";
        return 2;
    }
    std::string secret;
    if (!std::getline(std::cin, secret) || secret.empty()) {
        std::cerr << (service ? "Tapez le code de service sur l'entrée standard.\n"
                              : "Tapez le mot de passe maître sur l'entrée standard.\n");
        return 2;
    }
    if (!secret.empty() && secret.back() == '\r')
        secret.pop_back();
    if (sodium_init() < 0)
        return 1;
    bool ok = true;
    std::string texte = voliane::Utf8VersCp1252(secret, &ok);
    if (!ok) {
        std::cerr << "Le texte contient un caractère qui ne peut pas être enregistré.\n";
        return 2;
    }
    // The dialog accepts the master password in any mix of capitals: its hash is of the
    // lower-case text. The service code is compared as typed.
    if (!service)
        texte = voliane::EnMinuscules(texte);
    char empreinte[crypto_pwhash_STRBYTES];
    // Moderate limits: the dialog checks the master password at every key press.
    if (crypto_pwhash_str(empreinte, texte.data(), texte.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          16u * 1024 * 1024) != 0)
        return 1;
    std::cout << (service ? "[code_service]" : "[mot_passe_maitre]") << empreinte << "\r\n";
    return 0;
}
