#pragma once
// The new school year: the anonymised export of every result, then the reset that erases
// the groups, pupils, results and the reports made for the teacher.

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

// "Bilans_VLN4_" + site + "_" + date code + "_" + random code + ".txt": the date code is the
// day count since 30 December 1899 with the time as a fraction, rounded halves to even, and
// the random code 1 + 254 × r rounded, both in upper-case hexadecimal.
std::string NomExportAnonyme(std::string_view site, std::time_t maintenant, double r);

// The export's lines: "[GE]" + the pupil identifier + every result line of every pupil file
// of the results folder, in file-name order. Names and passwords stay out.
std::string TexteExportAnonyme();

enum class Export { Aucun, Fait, Echec };
struct ResultatExport {
    Export etat = Export::Aucun;
    std::filesystem::path fichier;
};
// Writes the export into the documents folder (no file when there is no result at all).
ResultatExport EcritExportAnonyme(std::time_t maintenant = std::time(nullptr));

// Sends a file to the server's "/bilans/" folder and reports the outcome itself.
using DeposeBilans = std::function<void(const std::filesystem::path& fichier)>;
// The teacher menu's export: writes it, says where, offers the upload when one is
// available. False when the export was wanted and could not be written.
bool ExporteBilansAnonymes(const std::string& titre, const DeposeBilans& depose,
                           std::time_t maintenant = std::time(nullptr));

// True for the names of the files this program writes into the results folder (groups,
// pupils, practice histories, general settings, an unfinished group move) and into the
// documents folder (the reports and spreadsheet exports): the only ones the reset erases.
bool EstFichierDesBilans(std::string_view nom);
bool EstDocumentDuProgramme(std::string_view nom);

// The general settings written afresh by the reset.
std::string TexteParametresNouvelleAnnee();
// Erases those files and writes the fresh settings; returns the files that could not be
// erased (a document still open elsewhere, a read-only folder).
std::vector<std::filesystem::path> RemiseAZero();

// The whole "Nouvelle Année" action with its questions; true when the reset was done and
// the program must end.
bool NouvelleAnnee(const std::string& titre, const DeposeBilans& depose,
                   std::time_t maintenant = std::time(nullptr));

} // namespace voliane
