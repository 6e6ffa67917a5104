/*
 * Gathers the word lists by address and the practice history as callbacks, so exercises read the
 * program's own lists rather than copies.
 */
#include "exercises/sources_programme.h"

#include "exercises/faits.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"

namespace voliane {

SourcesMots SourcesProgramme() {
    SourcesMots s;
    s.base = &LaBase();
    s.lecon = &LaListeMotsLecon();
    s.scoreMot = [](const std::string& e) { return ScoreMotFait(e); };
    s.crediteMot = [](const std::string& e, int p) { CrediteMotFait(e, p); };
    return s;
}

} // namespace voliane
