#pragma once
// The word sources of the running program: the word base list, the current lesson's word
// list and the practice history the board loaded.

#include "exercises/coquille.h"

namespace voliane {

SourcesMots SourcesProgramme();

} // namespace voliane
