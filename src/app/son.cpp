#include "app/son.h"

// Placeholder until the channel lands: every sound is silent.
namespace voliane {

void JoueSon(const std::filesystem::path& fichier, bool immediat) {
    if (immediat) {
        JoueSonImmediat(fichier, 100, 100);
    } else {
        JoueSonAttente(fichier, 100, 100);
    }
}
void JoueSonImmediat(const std::filesystem::path&, int, int) {}
void JoueSonAttente(const std::filesystem::path&, int, int) {}
void ArreteSon() {}
bool SonEnCours() { return false; }
void FermeSons() {}

}  // namespace voliane
