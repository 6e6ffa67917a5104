/*
 * Keeps the results log, the practice history and the word lists, and reads the exercise and
 * phoneme resources. The lists are shared objects built on first use, and loading the history or
 * the base empties the list before refilling it. The history lives in memory between its load and
 * its save, so credits reach the disk when SauveFaits is called.
 */
#include "exercises/provisoire.h"

#include <ctime>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/son.h"
#include "app/texte.h"

namespace voliane::provisoire {

// Each fault costs half a right answer: m = 10, j = 8 and f = 2 give (8 - 1) / 10 * 100 = 70. The
// result is not clamped and goes below zero when half the faults outnumber the right answers.
int ScoreExercice(std::string_view m, std::string_view j, std::string_view f) {
    const double mm = ValeurNombre(m);
    if (mm == 0)
        return 0;
    return static_cast<int>(ArrondiPair((ValeurNombre(j) - ValeurNombre(f) / 2) / mm * 100));
}

// Appends one line, dated by the local day of the end time. An empty result writes nothing and
// still returns true.
bool AjouteResultat(const std::filesystem::path& fichier, std::string_view lecon,
                    std::string_view lettre, std::string_view resultat,
                    std::chrono::system_clock::time_point debut,
                    std::chrono::system_clock::time_point fin) {
    if (resultat.empty())
        return true;
    const std::time_t t = std::chrono::system_clock::to_time_t(fin);
    std::tm local{};
    localtime_r(&t, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    const auto secondes = std::chrono::duration_cast<std::chrono::seconds>(fin - debut).count();
    // The system clock can be set back during an exercise, so a negative duration is written as 0.
    const std::string ligne = "[DT]" + std::string(date) + "|[ID]" + std::string(lecon) + "|[EX]" +
                              std::string(lettre) + "|" + std::string(resultat) + "|[TP]" +
                              std::to_string(secondes < 0 ? 0 : secondes) + "\r\n";
    return AjouteAuFichier(fichier, ligne);
}

ListeTriee& ListeFaits() {
    static ListeTriee l;
    return l;
}

namespace {
std::filesystem::path FichierFaits(std::string_view id) {
    return LesDossiers().bilans / ("E" + std::string(id) + "_elv_mf.txt");
}
} // namespace

void ChargeFaits(std::string_view identifiant) {
    ListeFaits().Vide();
    for (const std::string& l : Decoupe(ChargeTexte(ResoutChemin(FichierFaits(identifiant))), CRLF))
        if (!l.empty())
            ListeFaits().Ajoute(l);
}

// Lines end in CR LF because ChargeFaits splits on it.
void SauveFaits(std::string_view identifiant) {
    std::string t;
    for (const std::string& e : ListeFaits())
        t += e + "\r\n";
    EcritFichierAtomique(FichierFaits(identifiant), t);
}

// History lines read as a word, a space and a two-digit score. A word not yet there starts from
// its [RANG]: 20 with 8 points gives 28. The cap of 99 keeps the score to two digits.
void CrediteMotFait(const std::string& entree, int points) {
    if (entree.empty())
        return;
    const std::string mot = entree.substr(0, entree.find('\t'));
    ListeTriee& l = ListeFaits();
    // The trailing space makes the whole word match, so "chat" does not find "chaton".
    const int i = l.CherchePrefixe(mot + " ");
    if (i < 0) {
        const long s = std::min<long>(ValeurEntiere(LitCleTab("[RANG]", entree)) + points, 99);
        l.Ajoute(mot + " " + DeuxChiffres(s));
        return;
    }
    // A copy, because the line is removed from the list before its text is used again.
    const std::string e = l[i];
    const long s = std::min<long>(ValeurEntiere(e.substr(e.rfind(' ') + 1)) + points, 99);
    l.Retire(i);
    l.Ajoute(e.substr(0, e.find(' ') + 1) + DeuxChiffres(s));
}

// Takes a score, a space and a word, and puts the practised score in front: "50 chat" with "chat
// 28" in the history gives "28 chat". An entry without a space or without history comes back
// unchanged.
std::string ScoreMotFait(const std::string& entree) {
    const size_t sp = entree.find(' ');
    if (sp == std::string::npos)
        return entree;
    const int i = ListeFaits().CherchePrefixe(entree.substr(sp + 1) + " ");
    if (i < 0)
        return entree;
    const std::string& f = ListeFaits()[i];
    const size_t p = f.find(' ');
    return f.substr(p + 1) + " " + f.substr(0, p);
}

ListeTriee& ListeBase() {
    static ListeTriee l;
    return l;
}

ListeTriee& ListeMotsLecon() {
    static ListeTriee l;
    return l;
}

void ChargeBase() {
    ListeBase().Vide();
    std::vector<std::string> entrees;
    for (const std::string& l :
         Decoupe(ChargeTexte(ResoutChemin(LesDossiers().bases / "base_mots.csv")), CRLF))
        if (!l.empty())
            entrees.push_back(l.size() > 5 ? l.substr(5) : std::string());
    ListeBase().AjouteTous(std::move(entrees));
}

std::vector<std::string> LignesExercices() {
    std::vector<std::string> lignes =
        Decoupe(ChargeTexte(ResoutChemin(LesDossiers().ressources / "Liste_Exercices.txt")), CRLF);
    // Pads with empty lines or cuts, so indices 0 to 23 are valid even if the file is short or
    // could not be read.
    lignes.resize(24);
    return lignes;
}

std::string TexteDescriptifs() {
    return ChargeTexte(ResoutChemin(LesDossiers().ressources / "Descriptif_exercices.txt"));
}

// Plays the first line whose code matches; an unknown code plays nothing.
void JouePhoneme(std::string_view code) {
    for (const std::string& l : Decoupe(
             ChargeTexte(ResoutChemin(LesDossiers().ressources / "Liste_Phonemes.dat")), CRLF)) {
        if (LitCleTab("[CODE]", l) == code) {
            JoueSon(
                ResoutChemin(LesDossiers().ressources / ("ph_" + LitCleTab("[FIC]", l) + ".mp3")),
                false);
            return;
        }
    }
}

} // namespace voliane::provisoire
