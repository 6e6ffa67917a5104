/*
 * Builds, appends and reads back the result lines of a pupil file, and computes the scores drawn
 * from them. AjouteResultat formats a line with LigneResultat and appends it under the file's
 * lock; ChargeResultats keeps the lines marked as results and splits them with LitResultat. Counts
 * stay as stored text in Resultat and are converted when asked for, so an odd value is kept as
 * written. Scores go to BandeScore unclamped.
 */
#include "pupils/resultats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/verrou.h"

namespace voliane {

namespace {

std::string sansSauts(std::string_view v) {
    std::string r;
    r.reserve(v.size());
    for (char c : v)
        if (c != '\r' && c != '\n' && c != '\t')
            r += c;
    return r;
}

} // namespace

std::string DateResultat(Horodatage moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    char tampon[16];
    std::strftime(tampon, sizeof tampon, "%Y%m%d", &local);
    return tampon;
}

// The result string only loses line breaks and tabs: it brings its own keys and "|" marks, such as
// "[N]2|[M]15|[J]14|[F]3", which ValeurSure would damage.
std::string LigneResultat(std::string_view date, std::string_view lecon, std::string_view exercice,
                          std::string_view resultat, long secondes) {
    return "[DT]" + ValeurSure(date) + "|[ID]" + ValeurSure(lecon) + "|[EX]" +
           ValeurSure(exercice) + "|" + sansSauts(resultat) + "|[TP]" + std::to_string(secondes) +
           "\r\n";
}

// An empty result counts as success, and is tested before the empty path, which is a failure. The
// line carries the date of fin, so an exercise that runs past midnight belongs to the day it
// ended.
bool AjouteResultat(const std::filesystem::path& fichierEleve, std::string_view lecon,
                    std::string_view exercice, std::string_view resultat, Horodatage debut,
                    Horodatage fin) {
    if (resultat.empty())
        return true;
    if (fichierEleve.empty())
        return false;
    long secondes =
        static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(fin - debut).count());
    // A clock set back while the screen was open.
    if (secondes < 0)
        secondes = 0;
    const std::string ligne = LigneResultat(DateResultat(fin), lecon, exercice, resultat, secondes);
    // Waits, however long a rewrite of the header holds the lock: the line is never given
    // up. The cause of a failure is kept for the caller's message (DerniereErreurEcriture).
    VerrouFichier verrou(fichierEleve);
    return AjouteAuFichier(fichierEleve, ligne);
}

long Resultat::Niveau() const {
    return ValeurEntiere(niveau);
}
long Resultat::Items() const {
    return ValeurEntiere(items);
}
long Resultat::Justes() const {
    return ValeurEntiere(justes);
}
long Resultat::Fausses() const {
    return ValeurEntiere(fausses);
}
long Resultat::Secondes() const {
    return ValeurEntiere(secondes);
}

Resultat LitResultat(std::string_view ligne) {
    // LitCle works on one key per line, so the separators become line breaks first.
    const std::string t = Remplace(ligne, "|", CRLF);
    Resultat r;
    r.date = LitCle("[DT]", t);
    r.lecon = LitCle("[ID]", t);
    r.exercice = LitCle("[EX]", t);
    r.niveau = LitCle("[N]", t);
    r.items = LitCle("[M]", t);
    r.justes = LitCle("[J]", t);
    r.fausses = LitCle("[F]", t);
    r.secondes = LitCle("[TP]", t);
    return r;
}

std::vector<std::string> LignesFichier(const std::filesystem::path& fichier) {
    std::vector<std::string> lignes;
    for (auto& l : Decoupe(ChargeTexte(fichier), CRLF))
        if (!l.empty())
            lignes.push_back(std::move(l));
    return lignes;
}

std::vector<Resultat> ChargeResultats(const std::filesystem::path& fichierEleve) {
    std::vector<Resultat> r;
    for (const auto& l : LignesFichier(fichierEleve))
        if (EstLigneResultat(l))
            r.push_back(LitResultat(l));
    return r;
}

namespace {

// ValeurNombre, with the common count of a few digits read at once: below 10^15 a whole
// number is exact in a double, as ValeurNombre builds it.
double compte(std::string_view v) {
    if (v.empty() || v.size() > 15)
        return ValeurNombre(v);
    std::uint64_t n = 0;
    for (const char c : v) {
        if (c < '0' || c > '9')
            return ValeurNombre(v);
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return static_cast<double>(n);
}

} // namespace

// With 15 items, 14 right and 3 wrong: (14 - 1.5) / 15 × 100 = 83.3, giving 83. Many wrong answers
// can make it negative.
long ScoreExercice(std::string_view items, std::string_view justes, std::string_view fausses) {
    const double m = compte(items);
    if (m <= 0)
        return 100;
    const double score = (compte(justes) - compte(fausses) / 2) / m * 100;
    // Absurd stored counts still give a number that the readers' clamps bring back.
    return std::isnan(score) ? 0 : ArrondiPair(std::clamp(score, -1.0e9, 1.0e9));
}

long ScoreExercice(const Resultat& r) {
    return ScoreExercice(r.items, r.justes, r.fausses);
}

// Works on the rounded score: 33.5 has already become 34 and falls in Moyen. Negative scores land
// in AReprendre, those above 100 in Reussi.
Bande BandeScore(long score) {
    if (score <= 33)
        return Bande::AReprendre;
    if (score <= 66)
        return Bande::Moyen;
    return Bande::Reussi;
}

// Century years are leap only when divisible by 400: February has 29 days in 2000 and 28 in 1900.
// A month outside 1 to 12 gives 31.
int JoursDansMois(int mois, int annee) {
    switch (mois) {
    case 2:
        return (annee % 400 == 0 || (annee % 4 == 0 && annee % 100 != 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

std::string AligneADroite(std::string_view texte, int largeur) {
    // A negative width would become a huge size_t in the cast below; as 0 it gives an empty
    // string.
    if (largeur < 0)
        largeur = 0;
    const size_t l = static_cast<size_t>(largeur);
    // A number cut short would read as another number, so "12345" in width 3 gives "###". Length
    // is counted in bytes.
    if (texte.size() > l)
        return std::string(l, '#');
    return std::string(l - texte.size(), ' ') + std::string(texte);
}

} // namespace voliane
