#pragma once
// Difficulty rank of a word of the base, from its four segmentations and its vocabulary
// difficulty. The word base editor computes it; the data checker verifies stored ranks.

#include <string>
#include <string_view>

namespace voliane {

struct RangMot {
    bool ok = false;
    std::string rang;    // two digits at least ("08", "23")
    std::string message; // why it could not be computed, when !ok
};

// sgo/sgp: graphemes and their phonemes ("." separated); sso/ssp: written and spoken
// syllables; diff: vocabulary difficulty (its leading number, 0 when empty).
RangMot CalculeRang(std::string_view sgo, std::string_view sgp, std::string_view sso,
                    std::string_view ssp, std::string_view diff);

} // namespace voliane
