#pragma once
// The group report: one percentage per pupil of a group since a start date, by one of
// three statistics, as sorted text lines that the screen, the PDF and the spreadsheet
// file show best first.

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pupils/eleves.h"
#include "reports/tableur.h"

namespace voliane {

enum class Statistique { Moyenne = 0, SansErreur = 1, Nombre = 2 };

// "Moyenne générale", "% d'exercices sans erreur", "Nombre d'exercices réalisés".
std::string NomStatistique(Statistique s);
// The explanation shown above the bars.
std::string ExplicationStatistique(Statistique s);
inline constexpr std::string_view kPasDeResultats =
    "Pas de r\xE9sultats exploitables pour cette p\xE9riode.";

// A date "yyyymmdd" kept in the record itself: a group's records run to tens of thousands,
// read and written as plain bytes.
class DateEnregistree {
  public:
    DateEnregistree() = default;
    // Up to 8 characters (a valid date has 8).
    DateEnregistree(std::string_view d)
        : taille_(static_cast<unsigned char>(std::min<size_t>(d.size(), 8))) {
        if (taille_ == 8)
            std::memcpy(t_, d.data(), 8);
        else
            std::memcpy(t_, d.data(), taille_);
    }
    DateEnregistree(const char* d) : DateEnregistree(std::string_view(d)) {}
    DateEnregistree(const std::string& d) : DateEnregistree(std::string_view(d)) {}
    operator std::string_view() const { return std::string_view(t_, taille_); }
    friend std::string operator+(const DateEnregistree& d, std::string_view s) {
        return std::string(std::string_view(d)) + std::string(s);
    }

  private:
    char t_[8] = {};
    unsigned char taille_ = 0;
};

// One result of a group: the pupil's slot, its date and its score (0 … 100).
struct EnregistrementGroupe {
    int place = 0;
    DateEnregistree date;
    long score = 0;
};
// Every usable result line of the group's 32 pupil files, each file read once; with noms,
// also the [_NOM] of each slot's file.
std::vector<EnregistrementGroupe>
ChargeEnregistrementsGroupe(int groupe, std::array<std::string, PlacesParGroupe>* noms = nullptr);
// The [_NOM] of each slot's file.
std::array<std::string, PlacesParGroupe> NomsGroupe(int groupe);

struct LigneBilan {
    long pourcentage = 0;
    std::string texte;  // the whole line as shown
    std::string detail; // between the percentage and the name
    std::string nom;
};
// The lines of the pupils who have a value, sorted as text ignoring case (the best last).
std::vector<LigneBilan> CalculeBilan(const std::vector<EnregistrementGroupe>& enregistrements,
                                     Statistique s, std::string_view debut,
                                     const std::array<std::string, PlacesParGroupe>& noms);

// A number as the lines write it: a leading space when not negative, "." as decimal
// separator, no trailing zeros, no zero before the point (" 45.5", " 60", " .5").
std::string CommeNombre(double v);

// The week starts ("dd-mm-yyyy") among the 365 days after today's date one year ago, up to
// today; premierJour 1 (Monday) … 7 (Sunday).
std::vector<std::string> DatesDepart(int jour, int mois, int annee, int premierJour = 1);
// The entry shown at opening: the eighth from the end (the first when fewer).
int IndexDateInitiale(size_t nombre);
// A start date typed as "dd-mm-yyyy" → "yyyymmdd"; false when it is not a real date.
bool LitDateDepart(std::string_view texte, std::string& aaaammjj);
inline constexpr std::string_view kDateInvalide = "La date de d\xE9part doit \xEAtre une date r\xE9"
                                                  "elle, \xE9"
                                                  "crite jj-mm-aaaa (par "
                                                  "exemple 07-10-2024).";

// The group's lines for the spreadsheet file, best first.
std::vector<LigneTableurBilan> LignesTableur(const std::vector<LigneBilan>& lignes);

// The group PDF; false when the file could not be written.
bool EcritPdfBilanGroupe(const std::filesystem::path& fichier,
                         const std::vector<LigneBilan>& lignes, std::string_view legende,
                         Statistique s);

} // namespace voliane
