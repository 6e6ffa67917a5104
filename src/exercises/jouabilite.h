#pragma once
// What a lesson can run: for every slot and level, the size of the series that the slot's
// own logic builds from the lesson's words. The data checker prints it, and the lesson
// editor shows it beside each exercise.

#include <array>
#include <string>
#include <vector>

#include "exercises/coquille.h"
#include "exercises/tableau.h"
#include "pedagogy/lecon.h"

namespace voliane {

inline constexpr int kTropPeuDeMots = -1; // the level has too few words
inline constexpr int kNonPropose = -2;    // the board does not offer the slot
inline constexpr int kEcranAbsent = -3;   // the slot's screen is not built

using JouabiliteSlots = std::array<std::array<int, 3>, kNombreSlots>;

// p holds the lesson's phoneme, graphemes, spellings and string; sources the word base and
// the lesson's word list (no history: every word counts as new). The draws are seeded, so
// the table is the same at every run.
JouabiliteSlots Jouabilite(const ParametresTableau& p, const SourcesMots& sources,
                           const std::vector<std::string>& lettres);
// The same for a lesson whose word list (exclusions removed) was built from the base.
JouabiliteSlots JouabiliteLecon(const DonneesLecon& d, const ListeTriee& liste,
                                const ListeTriee& base, const std::vector<std::string>& lettres);

} // namespace voliane
