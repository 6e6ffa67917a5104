#pragma once
// The results log: one line per finished exercise, appended to the pupil file, e.g.
// [DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The titles and exercise names the reports print: RendTitreMethode, RendTitreLecon,
// RendLibelleExercice.
#include "pedagogy/catalogue.h"
#include "pedagogy/methodes.h"

namespace voliane {

using Horodatage = std::chrono::system_clock::time_point;

// The local date as "yyyymmdd".
std::string DateResultat(Horodatage moment);
// One result line, CR LF included. Line breaks and tabs are taken out of every field and
// "|" and brackets out of the lesson and the letter, so a field cannot forge a line or a key.
std::string LigneResultat(std::string_view date, std::string_view lecon, std::string_view exercice,
                          std::string_view resultat, long secondes);
// Appends the line of an exercise opened at debut and closed at fin, in one write under
// the pupil file's lock (a rewrite of the header waits for it). Nothing is written for an
// empty result string. False when the file could not be written (its cause in
// DerniereErreurEcriture, for the caller's message).
bool AjouteResultat(const std::filesystem::path& fichierEleve, std::string_view lecon,
                    std::string_view exercice, std::string_view resultat, Horodatage debut,
                    Horodatage fin = std::chrono::system_clock::now());

struct Resultat {
    std::string date;                                     // [DT], compared as text
    std::string lecon;                                    // [ID]
    std::string exercice;                                 // [EX]
    std::string niveau, items, justes, fausses, secondes; // as stored
    long Niveau() const;
    long Items() const;
    long Justes() const;
    long Fausses() const;
    long Secondes() const;
};

// A result line starts with "[DT]".
inline bool EstLigneResultat(std::string_view ligne) {
    return ligne.starts_with("[DT]");
}
// The line's "|" turned into line breaks and read as tagged text; missing keys read as "".
Resultat LitResultat(std::string_view ligne);
// Every line of the file (empty lines left out), in order; none when the file is missing.
std::vector<std::string> LignesFichier(const std::filesystem::path& fichier);
// The results of a pupil file (the lines starting with "[DT]"), in the order written.
std::vector<Resultat> ChargeResultats(const std::filesystem::path& fichierEleve);

// ([J] - [F] / 2) / [M] × 100, rounded halves to even, not clamped. Each reader decides
// what [M] <= 0 means before calling; here it gives 100, the reports' rule.
long ScoreExercice(std::string_view items, std::string_view justes, std::string_view fausses);
long ScoreExercice(const Resultat& r);

enum class Bande { AReprendre, Moyen, Reussi };
// 0-33, 34-66, 67-100.
Bande BandeScore(long score);

int JoursDansMois(int mois, int annee);
// Spaces before the text up to width characters; "#" × width when it is longer.
std::string AligneADroite(std::string_view texte, int largeur);

} // namespace voliane
