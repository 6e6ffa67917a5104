/*
 * Cuts an install script into one Instruction per non-empty line, turning field separators into
 * line ends so that each field becomes a tagged line.
 */
#include "updater/script_installation.h"

#include "app/texte.h"

namespace voliane {

std::vector<Instruction> LitScript(std::string_view contenu) {
    std::vector<Instruction> r;
    for (std::string& ligne : Decoupe(Remplace(contenu, "\r", ""), "\n")) {
        if (ligne.empty())
            continue;
        Instruction i;
        // The tags compared are cut to six characters too: "[SUPPRIME]" is known by "[SUPPR". A
        // shorter line is kept whole and falls to Autre.
        const std::string debut = ligne.substr(0, 6);
        i.genre = debut == "[DATE]"   ? GenreInstruction::Date
                  : debut == "[SUPPR" ? GenreInstruction::Supprime
                  : debut == "[FICHI" ? GenreInstruction::Fichier
                                      : GenreInstruction::Autre;
        i.champs = Remplace(ligne, std::string_view(&SeparateurScript, 1), CRLF);
        r.push_back(std::move(i));
    }
    return r;
}

} // namespace voliane
