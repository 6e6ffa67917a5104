#include "exercises/syllabes_melangees.h"

#include <algorithm>

#include "app/script.h"
#include "app/texte.h"
#include "exercises/filtres_mots.h"
#include "exercises/melange_pieces.h"

namespace voliane {

bool MotPourMelange(const std::string& entreeBase, int niveau, std::string_view son) {
    const int points = NombrePoints(LitCleTab("[SSO]", entreeBase));
    if (points < 1 || NombrePoints(LitCleTab("[SGP]", entreeBase)) > 2 * niveau + 9)
        return false;
    // Every word of an item must find its labels; and a row whose syllables do not spell
    // the word could never be solved.
    if (points + 1 > kEtiquettesSyllabes / MotsParItem(niveau) || !EcritParSesSyllabes(entreeBase))
        return false;
    return niveau != 0 || AdmisAuDebutant(entreeBase, son);
}

void RangeesSyllabes::Debute(std::vector<std::string> mots,
                             const std::vector<std::vector<std::string>>& syllabes) {
    mots_ = std::move(mots);
    resolues_.assign(mots_.size(), false);
    syllabes_.clear();
    for (const auto& s : syllabes)
        syllabes_.insert(syllabes_.end(), s.begin(), s.end());
    placees_.assign(syllabes_.size(), false);
    bande_ = MelangePieces(syllabes_, mots_);
}

ExamenRangee RangeesSyllabes::Examine(int rangee, const std::vector<int>& etiquettes) {
    if (rangee < 0 || rangee >= NombreRangees() || resolues_[static_cast<size_t>(rangee)])
        return ExamenRangee::Rien;
    std::string lu;
    for (int e : etiquettes)
        lu += syllabes_[static_cast<size_t>(e)];
    const std::string& mot = mots_[static_cast<size_t>(rangee)];
    if (lu == mot) {
        resolues_[static_cast<size_t>(rangee)] = true;
        for (int e : etiquettes)
            placees_[static_cast<size_t>(e)] = true;
        return ExamenRangee::Resolu;
    }
    return lu.size() > mot.size() ? ExamenRangee::Deborde : ExamenRangee::Rien;
}

bool RangeesSyllabes::Fini() const {
    return std::all_of(placees_.begin(), placees_.end(), [](bool p) { return p; });
}

} // namespace voliane
