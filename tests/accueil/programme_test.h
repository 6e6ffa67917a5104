#pragma once
// A program folder in a temporary folder, holding the default data pack, set as the
// program's folders.

#include <filesystem>
#include <string>

#include "support/fixtures.h"

namespace voliane {

struct ProgrammeTest {
    test::DossierTemp temp;
    std::filesystem::path dossier;

    void Prepare();
    void ecrit(const std::string& relatif, const std::string& contenu) const {
        temp.ecrit(relatif, contenu);
    }
    std::string lit(const std::string& relatif) const { return temp.lit(relatif); }
    // General settings with this teacher password, stored scrambled.
    void MotPasseProfesseur(const std::string& motPasse) const;
};

} // namespace voliane
