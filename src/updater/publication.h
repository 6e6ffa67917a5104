#pragma once
// The publisher's side of an update: a key pair, an archive built from a folder and a list
// of files with its install script, and its detached signature.

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace voliane {

struct ClesPublication {
    std::string publique; // hexadecimal, for "[cle_publique_maj]" of installation.txt
    std::string secrete;  // hexadecimal, kept by the publisher alone
};
ClesPublication CreeClesPublication();

struct DemandeArchive {
    std::filesystem::path source; // the folder laid out as a program folder
    // One line per file, relative to the source ("Bases/base_mots.csv"); a line beginning
    // with "-" deletes that file of the program folder instead.
    std::vector<std::string> liste;
    std::filesystem::path archive; // "E-0004.zip"
    std::string date;              // shown in the history, such as "15/03/2024"
    std::string commentaire;       // "|" for a line break (Windows-1252)
};
// The install script's text for the request: the header, then one line per file with the
// file's own modification time, in list order.
bool ScriptPublication(const DemandeArchive& d, std::string& script, std::string& erreur);
// Writes the archive: every listed file at its root, named as in the script, and the
// script. False with a French reason.
bool ConstruitArchive(const DemandeArchive& d, std::string& erreur);
// Writes archive + ".sig" (hexadecimal). False with a French reason.
bool SigneArchive(const std::filesystem::path& archive, const std::string& secreteHexa,
                  std::string& erreur);

} // namespace voliane
