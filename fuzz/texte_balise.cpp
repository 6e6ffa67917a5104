// Tagged text as read from any file: lookups, rewrites, line splitting and scrambled values
// on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/crypte.h"
#include "app/script.h"
#include "app/texte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texte(reinterpret_cast<const char*>(data), size);
    const std::string cle = "[" + texte.substr(0, 3) + "]";
    voliane::LitCle(cle, texte);
    voliane::LitCleTab(cle, texte);
    // A value just written is the one read back, whatever surrounds it.
    if (cle.find_first_of("\r\n") == std::string::npos &&
        voliane::LitCle(cle, voliane::EcritCle(cle, texte, "valeur")) != "valeur") {
        __builtin_trap();
    }
    voliane::Utf8VersCp1252(texte);
    voliane::Cp1252VersUtf8(texte);
    voliane::Decoupe(texte, ".");
    voliane::ValeurNombre(texte);
    // A stored password or connection setting may be any bytes; a scrambled text always
    // reads back.
    const std::string cle9 = "Cl\xE9"
                             "abcdef";
    voliane::DecrypteTexte(texte, cle9);
    if (!voliane::SansEspaces(texte).empty() &&
        voliane::DecrypteTexte(voliane::CrypteTexte(texte, cle9), cle9) != texte) {
        __builtin_trap();
    }
    return 0;
}
