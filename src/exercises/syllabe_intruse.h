#pragma once
// Finding the odd syllable slipped into a word written as a row of syllable boxes.

#include <string>
#include <string_view>
#include <vector>

namespace voliane {

inline constexpr int kBoitesSyllabes = 21; // the screen's boxes for the three words of an item
inline constexpr int kSyllabesParMotMax = kBoitesSyllabes / 3 - 1;

// The simple syllables an odd one is drawn from (Windows-1252 text).
const std::vector<std::string>& SyllabesIntruses();
// A draw from that list; its last syllable is never drawn.
std::string SyllabeAuHasard();

// Whether a word base entry may be asked at level L (0..2).
bool MotPourIntruse(const std::string& entreeBase, int niveau);

struct BoiteSyllabe {
    std::string texte;
    bool intruse = false;
};
// The word's syllables with one odd syllable slipped in: never first, never equal to the
// syllable before or after it.
std::vector<BoiteSyllabe> PlaceSyllabes(const std::vector<std::string>& syllabes);

} // namespace voliane
