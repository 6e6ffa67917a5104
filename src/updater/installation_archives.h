#pragma once
// The installation phase of an update run: every archive of the update folder not
// installed yet is unpacked into the buffer folder and its install script run against the
// program folder; every step goes to the year's history file.

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "updater/script_installation.h"

namespace voliane {

// The updater's window caption, which its error messages carry (UTF-8).
inline constexpr const char* kLegendeRemontel = "Programmes Korvida - Mises à jour";

struct ContexteInstallation {
    std::filesystem::path programme; // the program folder
    std::filesystem::path rmt;       // programme / "RMT"
    std::filesystem::path tampon;    // programme / "RMT" / "Tampon"
    std::string clePublique;         // hexadecimal; "" installs unsigned archives
    std::string courrielSupport;     // named by the error messages
    std::function<void()> ouvreHistorique;
    // The status line and the progress bar (archive i of n, from 1).
    std::function<void(const std::string& etat)> etat;
    std::function<void(int fait, int total)> progression;
};

// The folders of the program folder and the installation's settings; the screens add the
// functions.
ContexteInstallation ContexteDe(const std::filesystem::path& programme);

std::filesystem::path FichierHistorique(const std::filesystem::path& rmt, std::time_t t);
void EcritHistorique(const ContexteInstallation& c, const std::string& texte);

// Returns the archives installed by this run (those recorded in RMT_Installees.dat).
std::vector<std::string> InstalleArchives(const ContexteInstallation& c);
// Runs the script's instructions against the program folder.
void ExecuteScript(const ContexteInstallation& c, const std::vector<Instruction>& script,
                   std::time_t maintenant = std::time(nullptr));

// The file steps with their history lines. CopieFichier replaces the destination through
// a temporary copy beside it and one rename, keeping its rights (the run bit of a
// program), and gives it the source's modification time.
void SupprimeFichier(const ContexteInstallation& c, const std::filesystem::path& chemin);
bool CopieFichier(const ContexteInstallation& c, const std::filesystem::path& source,
                  const std::filesystem::path& destination);
void VideDossier(const ContexteInstallation& c, const std::filesystem::path& dossier);

} // namespace voliane
