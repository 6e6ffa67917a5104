#pragma once
// A program folder in a temporary folder, set as the program's folders while alive.

#include <filesystem>

#include "app/dossiers.h"
#include "support/fixtures.h"

namespace voliane::test {

class ProgrammeTemp {
  public:
    ProgrammeTemp() : avant_(LesDossiers()) {
        Dossiers d = DossiersParDefaut(dossier.chemin());
        d.documents = dossier / "Documents";
        std::filesystem::create_directories(d.bilans);
        DefinitDossiers(d);
    }
    ~ProgrammeTemp() { DefinitDossiers(avant_); }
    std::filesystem::path bilans() const { return LesDossiers().bilans; }
    DossierTemp dossier;

  private:
    Dossiers avant_;
};

} // namespace voliane::test
