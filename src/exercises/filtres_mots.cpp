/*
 * Tests on a word's dotted segmentations that decide whether a series may use it; each reads only
 * its arguments and keeps no state.
 */
#include "exercises/filtres_mots.h"

#include <algorithm>
#include <vector>

#include "app/script.h"
#include "app/texte.h"
#include "exercises/coquille.h"

namespace voliane {

int NombrePoints(std::string_view segmentation) {
    return static_cast<int>(std::count(segmentation.begin(), segmentation.end(), '.'));
}

bool AdmisAuDebutant(const std::string& entreeBase, std::string_view son) {
    if (Contient(LitCleTab("[SGP]", entreeBase), "#"))
        return false;
    return son.empty() || Fn_LongueurSegment(LitCleTab("[SSP]", entreeBase), son) <= 2;
}

bool EcritParSesSyllabes(const std::string& entreeBase) {
    const std::string mot = SerieExercice::MotDe(entreeBase);
    // "ba.teau" without its dot gives "bateau" and passes. An empty word is refused first, as an
    // empty segmentation would equal it.
    return !mot.empty() && Remplace(LitCleTab("[SSO]", entreeBase), ".", "") == mot;
}

bool SonsDansSyllabes(std::string_view sgp, std::string_view ssp) {
    const std::vector<std::string> syllabes = Decoupe(ssp, ".");
    for (const std::string& g : Decoupe(sgp, ".")) {
        if (g == "#")
            continue;
        // Syllables are searched one at a time, so a sound that runs across a dot isn't found and
        // the word is refused.
        if (std::none_of(syllabes.begin(), syllabes.end(),
                         [&](const std::string& s) { return Contient(s, g); }))
            return false;
    }
    return true;
}

} // namespace voliane
