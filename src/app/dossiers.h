#pragma once
// The folders every file lives in, worked out once at start-up.

#include <filesystem>

namespace voliane {

struct Dossiers {
    std::filesystem::path programme;  // the program file's folder
    std::filesystem::path ressources; // programme / "Ressources"
    std::filesystem::path bases;      // programme / "Bases"
    std::filesystem::path lecons;     // programme / "Lecons"
    std::filesystem::path bilans;     // results, groups, pupils (maybe redirected)
    std::filesystem::path documents;  // files made for the teacher (maybe redirected)
    std::filesystem::path rmt;        // the updater's downloads and logs
};

// The default folders of a program folder (no redirection).
Dossiers DossiersParDefaut(const std::filesystem::path& programme);

// The program-wide folders; the start-up sequence sets them, tests set their fixture's.
const Dossiers& LesDossiers();
void DefinitDossiers(const Dossiers& d);

} // namespace voliane
