#include "exercises/sources_programme.h"

#include "exercises/provisoire.h"

namespace voliane {

SourcesMots SourcesProgramme() {
    SourcesMots s;
    s.base = &provisoire::ListeBase();
    s.lecon = &provisoire::ListeMotsLecon();
    s.scoreMot = [](const std::string& e) { return provisoire::ScoreMotFait(e); };
    s.crediteMot = [](const std::string& e, int p) { provisoire::CrediteMotFait(e, p); };
    return s;
}

} // namespace voliane
