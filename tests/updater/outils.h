#pragma once
// Program folders with an update folder, and archives made with Python's zipfile or
// Info-ZIP's zip for the updater's tests.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/texte.h"
#include "support/fixtures.h"
#include "updater/installation_archives.h"

namespace voliane::test {

// Runs a program with its arguments, without a shell; its exit code.
inline int Lance(const std::vector<std::string>& args, const std::filesystem::path& dossier = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!dossier.empty() && ::chdir(dossier.c_str()) != 0)
            ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

// name, content, name, content... (and the options of fabrique_zip.py).
inline bool FabriqueZip(const std::filesystem::path& archive,
                        const std::vector<std::string>& entrees) {
    std::vector<std::string> args = {
        "/usr/bin/python3", VOLIANE_SOURCE_DIR "/tests/updater/fabrique_zip.py", archive.string()};
    args.insert(args.end(), entrees.begin(), entrees.end());
    return Lance(args) == 0;
}

// An install script line from its fields.
inline std::string Ligne(const std::vector<std::string>& champs) {
    return Joint(champs, "\xAC");
}

// 15 March 2024 at noon, local time, as the archives' entries are dated.
inline constexpr const char* kDateEntrees = "45366.5";

class ProgrammeMaj {
  public:
    ProgrammeMaj() {
        std::filesystem::create_directories(Programme() / "RMT" / "Tampon");
        contexte = ContexteDe(Programme());
        contexte.ouvreHistorique = [this] { ++historiquesOuverts; };
        contexte.etat = [this](const std::string& e) { etats.push_back(e); };
    }
    std::filesystem::path Programme() const { return racine / "programme"; }
    std::filesystem::path Rmt() const { return Programme() / "RMT"; }
    std::string Historique() const {
        return racine.lit("programme/RMT/" +
                          FichierHistorique(Rmt(), std::time(nullptr)).filename().string());
    }
    DossierTemp racine;
    ContexteInstallation contexte;
    std::vector<std::string> etats;
    int historiquesOuverts = 0;
};

} // namespace voliane::test
