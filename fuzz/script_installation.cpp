// Install scripts as an archive may carry them: the reader and the path check on arbitrary
// bytes. A path the check accepts never climbs or leaves its folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script.h"
#include "app/texte.h"
#include "updater/chemin_sur.h"
#include "updater/script_installation.h"

namespace {

void verifie(const std::string& valeur) {
    std::filesystem::path p;
    if (!voliane::CheminRelatifSur(valeur, p))
        return;
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        __builtin_trap();
    for (const auto& piece : p)
        if (piece == "..")
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texte(reinterpret_cast<const char*>(data), size);
    for (const voliane::Instruction& i : voliane::LitScript(texte)) {
        for (const char* cle : {"[SUPPRIME]", "[FICHIER]", "[CHEMIN]"})
            verifie(voliane::LitCle(cle, i.champs));
        voliane::ValeurNombre(voliane::LitCle("[DATE]", i.champs));
    }
    verifie(texte);
    return 0;
}
