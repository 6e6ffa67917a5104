/*
 * Turns the result files of a group's pupils into ranked summary lines for the screen, a
 * spreadsheet and a PDF. ChargeEnregistrementsGroupe reads the files into one flat list, from
 * which CalculeBilan works out a statistic from a given start date without reading them again.
 * DatesDepart, IndexDateInitiale and LitDateDepart supply that date. CalculeBilan sorts its lines
 * upwards, and both LignesTableur and EcritPdfBilanGroupe walk them backwards to put the highest
 * percentage first.
 */
#include "reports/bilan_groupe.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/demarrage.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "pupils/resultats.h"
#include "reports/lecture.h"
#include "reports/pdf_bilan.h"

namespace voliane {

// Nombre leaves the switch and shares the final return, so the function has a result whatever
// value it is given.
std::string NomStatistique(Statistique s) {
    switch (s) {
    case Statistique::Moyenne:
        return "Moyenne g\xE9n\xE9rale";
    case Statistique::SansErreur:
        return "% d'exercices sans erreur";
    case Statistique::Nombre:
        break;
    }
    return "Nombre d'exercices r\xE9"
           "alis\xE9s";
}

std::string ExplicationStatistique(Statistique s) {
    switch (s) {
    case Statistique::Moyenne:
        return "On calcule le pourcentage de r\xE9ussite aux exercices, ce qui correspond \xE0 la "
               "moyenne g\xE9n\xE9rale. Le calcul est le suivant :\r\nsomme(notes) / nb(notes) x "
               "100";
    case Statistique::SansErreur:
        return "On comptabilise le nombre d'exercices sans erreur. Le calcul est le suivant :\r\n"
               "nb(notes_tout_juste) / nb(notes) x 100";
    case Statistique::Nombre:
        break;
    }
    return "On totalise le nombre d'exercices r\xE9"
           "alis\xE9s par chaque \xE9l\xE8ve. Le "
           "pourcentage est calcul\xE9 en comparaison de celui qui en a r\xE9"
           "alis\xE9 le plus "
           "dans le groupe. Le calcul est : nb(exos) / nb(exos_record) x 100";
}

// Returns the dated records of the group, place after place. noms may be null; otherwise each
// entry is cleared first, so a place whose file cannot be read ends with an empty name.
std::vector<EnregistrementGroupe>
ChargeEnregistrementsGroupe(int groupe, std::array<std::string, PlacesParGroupe>* noms) {
    std::vector<EnregistrementGroupe> r;
    LecteurResultat lecteur;
    std::string contenu;
    for (int place = 0; place < PlacesParGroupe; ++place) {
        if (noms)
            (*noms)[static_cast<size_t>(place)].clear();
        if (!LitFichier(FichierEleve(groupe, place), contenu))
            continue;
        // The first file's records go in one go, not doubling from one.
        if (r.capacity() == 0)
            r.reserve(contenu.size() / 32);
        const size_t avant = r.size();
        bool nomVu = false;
        // Given to both callbacks below, so the name is found whether or not its line also reads
        // as a result.
        const auto nom = [&](std::string_view ligne) {
            if (noms && !nomVu && Contient(ligne, "[_NOM]")) {
                // The first [_NOM] of the file, as the tagged-text lookup finds it.
                (*noms)[static_cast<size_t>(place)] =
                    SansEspaces(ligne.substr(ligne.find("[_NOM]") + 6));
                nomVu = true;
            }
        };
        PourChaqueLigneLue(
            contenu, lecteur,
            [&](std::string_view ligne, const VueResultat& v) {
                nom(ligne);
                // Records without a valid date are dropped here, so the date comparison in
                // CalculeBilan meets only valid ones.
                if (!EstDateValide(v.date))
                    return;
                // Made in place: a record made aside and copied in waits on its own stores.
                EnregistrementGroupe& e = r.emplace_back();
                e.place = place;
                e.date = v.date;
                e.score = lecteur.Score(v);
            },
            nom);
        // Room for the other files' records, as many as this one's: the list is not copied
        // as it grows.
        const size_t lus = r.size() - avant;
        // If the file at place 0 gave 100 records and room is short, space is asked for 100 x
        // PlacesParGroupe in all; later files count only the places still to come.
        if (r.capacity() - r.size() < lus)
            r.reserve(r.size() + lus * static_cast<size_t>(PlacesParGroupe - 1 - place));
    }
    return r;
}

std::array<std::string, PlacesParGroupe> NomsGroupe(int groupe) {
    std::array<std::string, PlacesParGroupe> noms;
    for (int place = 0; place < PlacesParGroupe; ++place)
        noms[static_cast<size_t>(place)] = NomEleve(FichierEleve(groupe, place));
    return noms;
}

// Writes a number with a leading space for its sign and no zero before the point: 22.5 gives "
// 22.5", 0.5 gives " .5" and -0.5 gives "-.5". The callers rely on that space to part the number
// from the word before it.
std::string CommeNombre(double v) {
    char t[64];
    const auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed);
    std::string s(t, r.ptr);
    const bool negatif = !s.empty() && s[0] == '-';
    std::string chiffres = negatif ? s.substr(1) : s;
    if (CommencePar(chiffres, "0."))
        chiffres.erase(0, 1);
    return (negatif ? "-" : " ") + chiffres;
}

namespace {

// Halves away from zero, as the percentages are rounded.
long arrondi(double v) {
    return static_cast<long>(std::lround(v));
}

} // namespace

std::vector<LigneBilan> CalculeBilan(const std::vector<EnregistrementGroupe>& enregistrements,
                                     Statistique s, std::string_view debut,
                                     const std::array<std::string, PlacesParGroupe>& noms) {
    struct Cumul {
        long long total = 0, nombre = 0, parfaits = 0;
    };
    std::array<Cumul, PlacesParGroupe> c{};
    long long record = 0;
    const AvantDate avant(debut);
    // A pupil's records follow one another: each run of the same slot is summed in
    // registers (adding into the table record after record would wait on each addition).
    const EnregistrementGroupe* e = enregistrements.data();
    const EnregistrementGroupe* const fin = e + enregistrements.size();
    while (e != fin) {
        const int place = e->place;
        long long nombre = 0, total = 0, parfaits = 0;
        for (; e != fin && e->place == place; ++e) {
            // Records before the start date are skipped, but e still moves on, so the run is read
            // to its end.
            if (avant(e->date))
                continue;
            nombre += 1;
            total += e->score;
            // The comparison adds 1 for a score of exactly 100 and 0 otherwise.
            parfaits += e->score == 100;
        }
        // Tested after the run has been consumed; a continue before the inner loop would leave e
        // where it is and never end. The sums are added to the table, so a place that comes back
        // in a later run is still counted in full.
        if (place < 0 || place >= PlacesParGroupe)
            continue;
        Cumul& p = c[static_cast<size_t>(place)];
        p.nombre += nombre;
        p.total += total;
        p.parfaits += parfaits;
    }
    // The record must be known over all pupils before the first percentage is worked out, hence a
    // pass of its own.
    for (const Cumul& p : c)
        record = std::max(record, p.nombre);
    std::vector<LigneBilan> lignes;
    for (size_t i = 0; i < c.size(); ++i) {
        const Cumul& p = c[i];
        // The average needs a total above zero, the other statistics at least one exercise. Either
        // way nombre is above zero, so the divisions below are defined.
        if ((s == Statistique::Moyenne ? p.total : p.nombre) <= 0)
            continue;
        LigneBilan l;
        l.nom = noms[i];
        const double total = static_cast<double>(p.total);
        const double nombre = static_cast<double>(p.nombre);
        switch (s) {
        case Statistique::Moyenne:
            // Scores of 100, 50 and 75 total 225 over 3 exercises: 75 %, written as 22.5 points
            // out of 30, each exercise counting for ten.
            l.pourcentage = arrondi(total / nombre);
            l.detail = "soit" + CommeNombre(total / 10) + " points sur" + CommeNombre(nombre * 10) +
                       " possibles";
            break;
        case Statistique::SansErreur:
            l.pourcentage = arrondi(static_cast<double>(p.parfaits) * 100 / nombre);
            l.detail = "soit" + CommeNombre(static_cast<double>(p.parfaits)) +
                       " juste(s) du premier coup pour" + CommeNombre(nombre) +
                       " r\xE9"
                       "alis\xE9(s)";
            break;
        case Statistique::Nombre:
            // 15 exercises against a record of 40 make 37.5, rounded to 38.
            l.pourcentage = arrondi(nombre / static_cast<double>(record) * 100);
            l.detail = "Soit" + CommeNombre(nombre) + " exercices contre" +
                       CommeNombre(static_cast<double>(record)) +
                       " pour celui qui en a fait le plus";
            break;
        }
        // The percentage is set to a width of three because the sort below compares whole texts:
        // unpadded, "100" would come before "75".
        l.texte =
            AligneADroite(std::to_string(l.pourcentage), 3) + "% - " + l.detail + " - " + l.nom;
        lignes.push_back(std::move(l));
    }
    // Lowest percentage first; equal ones are ordered by the detail and then the name, and
    // identical texts keep the order of their places.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneBilan& a, const LigneBilan& b) {
        return CompareTexte(a.texte, b.texte) < 0;
    });
    return lignes;
}

// Lists, oldest first, the dates of one weekday (1 for Monday to 7 for Sunday) over the 365 days
// that start the day after the same date last year. From 10-03-2023 the first day tried is
// 11-03-2022 and the last 10-03-2023 itself. From 29-02-2024, day 30 exceeds February 2023 and the
// walk starts on 01-03-2023.
std::vector<std::string> DatesDepart(int jour, int mois, int annee, int premierJour) {
    using namespace std::chrono;
    std::vector<std::string> dates;
    int j = jour, m = mois, a = annee - 1;
    for (int i = 0; i < 365; ++i) {
        ++j;
        if (j > JoursDansMois(m, a)) {
            j = 1;
            if (++m > 12) {
                m = 1;
                ++a;
            }
        }
        const year_month_day d{year{a}, month{static_cast<unsigned>(m)},
                               day{static_cast<unsigned>(j)}};
        if (!d.ok())
            continue;
        const unsigned iso = weekday{sys_days{d}}.iso_encoding();
        if (static_cast<int>(iso) == premierJour) {
            char t[48];
            std::snprintf(t, sizeof t, "%02d-%02d-%04d", j, m, a);
            dates.push_back(t);
        }
    }
    return dates;
}

// Picks the eighth date from the end: 52 dates give index 44. Shorter lists, the empty one
// included, give 0.
int IndexDateInitiale(size_t nombre) {
    return nombre >= 8 ? static_cast<int>(nombre - 8) : 0;
}

// Reads the form written by DatesDepart: "07-03-2024" becomes "20240307". The length is tested
// before the dashes are looked at, and aaaammjj keeps its value when the text is refused.
bool LitDateDepart(std::string_view texte, std::string& aaaammjj) {
    const std::string_view t = VueSansEspaces(texte);
    if (t.size() != 10 || t[2] != '-' || t[5] != '-')
        return false;
    const std::string d =
        std::string(t.substr(6, 4)) + std::string(t.substr(3, 2)) + std::string(t.substr(0, 2));
    if (!EstDateValide(d))
        return false;
    aaaammjj = d;
    return true;
}

std::vector<LigneTableurBilan> LignesTableur(const std::vector<LigneBilan>& lignes) {
    std::vector<LigneTableurBilan> r;
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
        r.push_back({it->pourcentage, it->detail, it->nom});
    return r;
}

// Each PDF line carries the full text, percentage included, with the percentage beside it as a
// number.
bool EcritPdfBilanGroupe(const std::filesystem::path& fichier,
                         const std::vector<LigneBilan>& lignes, std::string_view legende,
                         Statistique s) {
    DocumentBilan d;
    d.titre = "Voliane";
    d.createur = "Cr\xE9\xE9 par le logiciel " + std::string(kCodeProduit);
    d.sujet = std::string(kCodeProduit) + " - Bilan de groupe";
    d.entete = legende;
    d.sousTitre = NomStatistique(s);
    d.tailleSousTitre = 14;
    d.ySousTitre = 65;
    d.yPremiereLigne = 115;
    d.ecartAdresse = 25;
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
        d.lignes.push_back({it->pourcentage, it->texte});
    return EcritPdfBilan(fichier, d);
}

} // namespace voliane
