#pragma once
// Small helpers for tests: a temporary folder that cleans itself, and a record of the
// messages that the logic shows instead of message boxes.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/messages.h"

namespace voliane::test {

class DossierTemp {
  public:
    DossierTemp();
    ~DossierTemp();
    DossierTemp(const DossierTemp&) = delete;
    DossierTemp& operator=(const DossierTemp&) = delete;
    const std::filesystem::path& chemin() const { return chemin_; }
    std::filesystem::path operator/(std::string_view nom) const { return chemin_ / nom; }
    // Writes raw bytes, creating the folders on the way.
    void ecrit(std::string_view relatif, std::string_view contenu) const;
    std::string lit(std::string_view relatif) const;

  private:
    std::filesystem::path chemin_;
};

// While alive, records every message and answers questions with the given reply.
class RecueilMessages {
  public:
    explicit RecueilMessages(bool reponse = false);
    ~RecueilMessages();
    std::vector<Message> messages;
    bool reponse;

  private:
    Interlocuteur avant_;
};

// While alive, files are opened with an ordinary user's rights, so that a folder or a file
// without write rights refuses writes as it does at school, root running the tests or not
// (for root, through the file-system user id, which drops its override of file rights).
class DroitsOrdinaires {
  public:
    DroitsOrdinaires();
    ~DroitsOrdinaires();
    DroitsOrdinaires(const DroitsOrdinaires&) = delete;
    DroitsOrdinaires& operator=(const DroitsOrdinaires&) = delete;

  private:
    bool change_ = false;
};

// Local time of a day at a whole hour.
std::time_t Le(int jour, int mois, int annee, int heure);

// The source tree's data pack and the staged program folder.
std::filesystem::path DossierSources();
std::filesystem::path DossierProgrammeConstruit();

} // namespace voliane::test
