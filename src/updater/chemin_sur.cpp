/*
 * Rebuilds an update's path text piece by piece, dropping empty and "." pieces: "a\.\b//c" gives
 * a/b/c. After false, relatif may hold the pieces accepted so far and must not be used.
 */
#include "updater/chemin_sur.h"

#include "app/fichiers.h"
#include "app/texte.h"

namespace voliane {

bool CheminRelatifSur(std::string_view valeur, fs::path& relatif) {
    relatif.clear();
    const std::string texte = Remplace(valeur, "\\", "/");
    if (texte.find('\0') != std::string::npos || (!texte.empty() && texte.front() == '/'))
        return false;
    bool premier = true;
    for (const std::string& piece : Decoupe(texte, "/")) {
        if (piece == "..")
            return false;
        // Only a leading piece can name a drive: "C:x" is rejected, "a/C:x" passes.
        if (premier && piece.size() >= 2 && piece[1] == ':')
            return false;
        premier = false;
        if (piece.empty() || piece == ".")
            continue;
        relatif /= CheminDe(piece);
    }
    return true;
}

} // namespace voliane
