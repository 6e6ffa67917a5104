#pragma once
// Separated-value files for the desktop's spreadsheet program: the group report's lines,
// every result of every group since a date, one pupil's results. Windows-1252 text, one
// record per CR LF line, written whole into the documents folder.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

// One field as the separator wants it: with "," every "," becomes " ;", with ";" every
// " ;" becomes ",", with a tab every tab becomes " ; "; then a field that still holds the
// separator, a double quote or a line break is quoted, its quotes doubled, as spreadsheets
// read it, so it stays one column.
std::string ChampTableur(std::string_view champ, std::string_view separateur);
// The fields of a line joined by the separator (FormateLigneTableur on a "|" line).
std::string FormateLigneTableur(const std::vector<std::string>& champs,
                                std::string_view separateur);
std::string FormateLigneTableur(std::string_view ligne, std::string_view separateur);

// Documents folder + date (yyyymmdd) + fixed part + two upper-case hexadecimal digits
// (16 + 230 × a draw from the clock-seeded generator, "10" to "F6") + extension. A fixed
// part that holds a name loses the characters a file name cannot hold.
std::filesystem::path FichierDocument(std::string_view date, std::string_view fixe,
                                      std::string_view extension);
// Characters that would change where a file goes ("/", "\", ":"…) become "_".
std::string NomFichierSur(std::string_view nom);

// The group report file: its header, then one line per result line given best first:
// the percentage, the detail, the name and one "o" per ten points (halves to even).
struct LigneTableurBilan {
    long pourcentage = 0;
    std::string detail;
    std::string nom;
};
std::string TexteTableurBilan(const std::vector<LigneTableurBilan>& lignes,
                              std::string_view separateur);

// One pupil's results, in file order, with no date filter.
std::string TexteTableurEleve(const std::filesystem::path& fichierEleve, std::string_view nom,
                              std::string_view separateur);

// Every result dated on or after debut (yyyymmdd) of every pupil file of the results
// folder. progression(fait, total) is called between files; returning false stops.
enum class EtatExport { Ecrit, AucunBilan, Echec, Interrompu };
struct ExportGeneral {
    EtatExport etat = EtatExport::Echec;
    std::filesystem::path fichier;
    long lignes = 0;
};
using Progression = std::function<bool(size_t fait, size_t total)>;
// The text of the file, or "" with *aucun set when the folder has no pupil file.
std::string TexteTableurGeneral(const std::filesystem::path& bilans, std::string_view debut,
                                std::string_view separateur, const Progression& progression = {},
                                bool* aucun = nullptr, bool* interrompu = nullptr,
                                long* lignes = nullptr);
ExportGeneral ExporteTableurGeneral(std::string_view debut, const Progression& progression = {});

// Writes a document file atomically; false when it could not be written.
bool EcritDocument(const std::filesystem::path& fichier, std::string_view texte);

// The questions asked once a file is written (the documents folder shortened or not).
std::string QuestionOuvreTableur(const std::filesystem::path& fichier, bool eleve);
std::string QuestionOuvrePdf(const std::filesystem::path& fichier, bool raccourci = true);
// The message shown when a file could not be written.
std::string MessageEchecEcriture(const std::filesystem::path& fichier);

} // namespace voliane
