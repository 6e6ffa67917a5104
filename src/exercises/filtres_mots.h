#pragma once
// Word filters that several series share.

#include <string>
#include <string_view>

namespace voliane {

// Number of "." in a dotted segmentation.
int NombrePoints(std::string_view segmentation);
// The beginners' filter: no silent grapheme, and the spoken syllable that holds the lesson's
// sound (when there is one) has at most two phoneme codes.
bool AdmisAuDebutant(const std::string& entreeBase, std::string_view son);
// The written syllables joined give the word back, so a pupil who puts them together
// rebuilds it.
bool EcritParSesSyllabes(const std::string& entreeBase);
// Every sound of the graphemes' segmentation (silent ones aside) stands inside one of the
// spoken syllables, so each grapheme can be tied to its syllable.
bool SonsDansSyllabes(std::string_view sgp, std::string_view ssp);

} // namespace voliane
