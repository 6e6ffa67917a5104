// Prints the installation.txt line that sets the password dialog's master password, from
// the password read on standard input (not the command line, which others can see).
#include <sodium.h>

#include <iostream>
#include <string>

#include "app/texte.h"

int main() {
    std::string motPasse;
    if (!std::getline(std::cin, motPasse) || motPasse.empty()) {
        std::cerr << "Tapez le mot de passe maître sur l'entrée standard.\n";
        return 2;
    }
    if (!motPasse.empty() && motPasse.back() == '\r')
        motPasse.pop_back();
    if (sodium_init() < 0)
        return 1;
    bool ok = true;
    // The dialog accepts it in any mix of capitals: the hash is of the lower-case text.
    const std::string minuscules = voliane::EnMinuscules(voliane::Utf8VersCp1252(motPasse, &ok));
    if (!ok) {
        std::cerr << "Le mot de passe contient un caractère qui ne peut pas être enregistré.\n";
        return 2;
    }
    char empreinte[crypto_pwhash_STRBYTES];
    // Moderate limits: the dialog checks it at every key press.
    if (crypto_pwhash_str(empreinte, minuscules.data(), minuscules.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, 16u * 1024 * 1024) != 0)
        return 1;
    std::cout << "[mot_passe_maitre]" << empreinte << "\r\n";
    return 0;
}
