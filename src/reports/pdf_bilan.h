#pragma once
// The one-page PDF of a report: a heading, a subtitle, one row per line with its bar, and
// the publisher's web address under the last row.

#include <filesystem>
#include <string>
#include <vector>

namespace voliane {

struct LignePdfBilan {
    long score = 0; // 0 … 100: the bar's width and colour
    std::string texte;
};

struct DocumentBilan {
    std::string titre, createur, sujet;
    std::string entete;    // Helvetica bold 16 at (20, 45)
    std::string sousTitre; // Helvetica at (160, ySousTitre)
    double tailleSousTitre = 12;
    double ySousTitre = 61;
    double yPremiereLigne = 105; // rows every 10 points, at most 70
    double ecartAdresse = 15;    // from the last row to the web address
    std::vector<LignePdfBilan> lignes;
};

// The publisher's settings of the installation file, with the program's own defaults.
std::string AuteurEditeur();
std::string CreditEditeur();
std::string SiteEditeur();

// False when the file could not be written.
bool EcritPdfBilan(const std::filesystem::path& fichier, const DocumentBilan& d);

} // namespace voliane
