// Server listings of any bytes: the MLSD and Unix readers, and the plain-name check that
// decides what may be fetched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/ftp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texte(reinterpret_cast<const char*>(data), size);
    for (const auto& e : voliane::AnalyseListeMlsd(texte))
        if (voliane::EstNomFichierSimple(e.nom) &&
            (e.nom.find('/') != std::string::npos || e.nom == ".."))
            __builtin_trap();
    voliane::AnalyseListeUnix(texte);
    voliane::EstHoteValide(texte);
    return 0;
}
