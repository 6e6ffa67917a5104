#pragma once
// Mixing the pieces of words (letters, graphemes, syllables) for the screens where the
// pupil puts them back in order: the mixed row must not already show a word.

#include <string>
#include <vector>

namespace voliane {

// The order in which to lay the pieces out, as indices into `pieces`, drawn with
// Fn_MelangeNumeros. No word of `mots` reads as a run of consecutive pieces of the row,
// unless no order avoids it (a word whose pieces are all the same); the redraws are bounded.
std::vector<int> MelangePieces(const std::vector<std::string>& pieces,
                               const std::vector<std::string>& mots);

// How many words of `mots` read as a run of consecutive pieces in that order.
int MotsLisibles(const std::vector<std::string>& pieces, const std::vector<int>& ordre,
                 const std::vector<std::string>& mots);

} // namespace voliane
