/*
 * Exports the pupils' results without names, then erases the year's files and writes fresh
 * settings. NouvelleAnnee leads: it asks for confirmation, offers the export through
 * ExporteBilansAnonymes, and calls RemiseAZero only if that export was declined or did not fail.
 * The export has to come first because it reads the pupil files that the reset erases. Both steps
 * recognise files by the shape of their names, through nomNumerote, so a change there affects what
 * is exported as well as what is deleted.
 */
#include "teacher/nouvelle_annee.h"

#include <cstdio>

#include "app/dates.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/eleves.h"
#include "pupils/groupes.h"
#include "pupils/parametres.h"
#include "pupils/site.h"

namespace voliane {

namespace {

namespace fs = std::filesystem;

// An empty text is refused, so a name lacking its number does not pass as numbered.
bool chiffres(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "DDDD" + fin, ignoring the case of fin: the shape of the pupil and group file names.
bool nomNumerote(std::string_view nom, std::string_view debut, size_t n, std::string_view fin) {
    // The exact length is checked first, which keeps the pieces below within the name and refuses
    // extra characters. "0012_elv.txt" has 0 + 4 + 8 = 12 characters and passes; "00123_elv.txt"
    // has 13 and does not.
    if (nom.size() != debut.size() + n + fin.size())
        return false;
    return EgalSansCasse(nom.substr(0, debut.size()), debut) &&
           chiffres(nom.substr(debut.size(), n)) &&
           EgalSansCasse(nom.substr(debut.size() + n), fin);
}

std::string hexa(long n) {
    char t[32];
    std::snprintf(t, sizeof t, "%lX", n);
    return t;
}

} // namespace

// Rounding moves an afternoon to the next day's number: 45000.75 becomes 45001, written AFC9. With
// r from 0 up to 1, the last code runs from 1 to FF; 0.5 gives 128, written 80.
std::string NomExportAnonyme(std::string_view site, std::time_t maintenant, double r) {
    const double date = DateSerie(maintenant);
    return "Bilans_VLN4_" + std::string(site) + "_" + hexa(ArrondiPair(date)) + "_" +
           hexa(ArrondiPair(1.0 + 254.0 * r)) + ".txt";
}

std::string TexteExportAnonyme() {
    std::string texte;
    for (const std::string& nom : ListeFichiers(LesDossiers().bilans, "*elv.txt")) {
        // Only real pupil files: a stranger's "notes_elv.txt" carries no pupil.
        if (!nomNumerote(nom, "", 4, "_elv.txt"))
            continue;
        // A pupil file that cannot be read is passed over and the export goes on with the others.
        std::string contenu;
        if (!LitFichier(LesDossiers().bilans / CheminDe(nom), contenu))
            continue;
        for (std::string& ligne : Decoupe(Remplace(contenu, "\r\n", "\n"), "\n")) {
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.pop_back();
            // Only lines starting with "[DT]" are taken, which is what keeps the other pupil data
            // out. The first four characters of the file name, already checked as digits, identify
            // the pupil: "[GE]0012[DT]...".
            if (CommencePar(ligne, "[DT]"))
                texte += "[GE]" + nom.substr(0, 4) + ligne + "\r\n";
        }
    }
    return texte;
}

ResultatExport EcritExportAnonyme(std::time_t maintenant) {
    ResultatExport r;
    const std::string texte = TexteExportAnonyme();
    // With nothing to export, the state stays Aucun and neither the folder nor a file is created.
    if (texte.empty())
        return r;
    Alea().ReInitialise();
    // The path is set before the attempt, so a failure message can name the file too.
    r.fichier = LesDossiers().documents /
                CheminDe(NomExportAnonyme(IdentifiantSite(), maintenant, Alea().Suivant()));
    // The folder must exist before the write, and a failure of either step gives Echec.
    r.etat = CreeChemin(LesDossiers().documents) && EcritFichierAtomique(r.fichier, texte)
                 ? Export::Fait
                 : Export::Echec;
    return r;
}

// Having no results counts as success, since nothing would be lost by a reset. Declining the
// upload does too, and the upload's own outcome is not looked at.
bool ExporteBilansAnonymes(const std::string& titre, const DeposeBilans& depose,
                           std::time_t maintenant) {
    const ResultatExport r = EcritExportAnonyme(maintenant);
    if (r.etat == Export::Aucun) {
        Signale("Aucun bilan n'a \xE9t\xE9 trouv\xE9", titre, Icone::Information);
        return true;
    }
    if (r.etat == Export::Echec) {
        Signale("Les bilans anonymis\xE9s n'ont pas pu \xEAtre export\xE9s dans le fichier\r\n" +
                    TexteDe(r.fichier),
                titre, Icone::Erreur);
        return false;
    }
    const std::string annonce =
        "Les bilans anonymis\xE9s ont \xE9t\xE9 export\xE9s dans le fichier \r\n" +
        TexteDe(r.fichier);
    if (!depose) {
        Signale(annonce, titre, Icone::Information);
        return true;
    }
    if (DemandeOuiNon(annonce + "\r\nVoulez-vous maintenant les d\xE9poser sur le serveur ?", titre,
                      Icone::Question))
        depose(r.fichier);
    return true;
}

// RemiseAZero deletes every file of the results folder accepted here, so a new kind of file
// survives the reset until its name is added. Accepted shapes include "07___grp.txt",
// "0012_elv.txt" and "E0012_elv_mf.txt".
bool EstFichierDesBilans(std::string_view nom) {
    return nomNumerote(nom, "", 2, "___grp.txt") || nomNumerote(nom, "", 4, "_elv.txt") ||
           nomNumerote(nom, "E", 4, "_elv_mf.txt") || EgalSansCasse(nom, "param.txt") ||
           EgalSansCasse(nom, JournalGroupes);
}

// The shortest accepted name is 8 + 7 + 4 = 19 characters, such as "20240901_Bilan_.pdf". The
// length test must stay first, as taking a piece beyond the end would throw. The eight digits are
// not checked as a date.
bool EstDocumentDuProgramme(std::string_view nom) {
    // "yyyymmdd_Bilan_" + anything + ".pdf" or ".csv": the reports and spreadsheet exports.
    if (nom.size() < 8 + 7 + 4 || !chiffres(nom.substr(0, 8)) ||
        !EgalSansCasse(nom.substr(8, 7), "_Bilan_"))
        return false;
    const std::string_view ext = nom.substr(nom.size() - 4);
    return EgalSansCasse(ext, ".pdf") || EgalSansCasse(ext, ".csv");
}

std::string TexteParametresNouvelleAnnee() {
    return "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_CREER_GROUPE]1\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
           "[SEPARATEUR]0\r\n[MOP]\r\n";
}

std::vector<fs::path> RemiseAZero() {
    std::vector<fs::path> restes;
    const auto efface = [&](const fs::path& dossier, bool (*du)(std::string_view)) {
        for (const std::string& nom : ListeFichiers(dossier, "*")) {
            if (!du(nom))
                continue;
            const fs::path f = ResoutChemin(dossier / CheminDe(nom));
            std::error_code ec;
            fs::remove(f, ec);
            // An error matters only if the file is still there; one that disappeared meanwhile is
            // not reported.
            if (ec && fs::exists(f))
                restes.push_back(f);
        }
    };
    efface(LesDossiers().bilans, EstFichierDesBilans);
    SupprimeArborescence(LesDossiers().bilans / AttenteGroupes);
    efface(LesDossiers().documents, EstDocumentDuProgramme);
    // The settings are written last because the first pass also deletes "param.txt". If they
    // cannot be written, their path joins the files returned.
    if (!CreeChemin(LesDossiers().bilans) ||
        !EcritFichierAtomique(FichierParametres(), TexteParametresNouvelleAnnee()))
        restes.push_back(FichierParametres());
    return restes;
}

bool NouvelleAnnee(const std::string& titre, const DeposeBilans& depose, std::time_t maintenant) {
    if (!DemandeOuiNon("Vous allez maintenant effacer tous les groupes, \xE9l\xE8ves, bilans.\r\n"
                       "Confirmez-vous l'effacement ?",
                       titre, Icone::Erreur, true))
        return false;
    // The export runs only after a yes. A no goes straight on to the reset, while a wanted export
    // that fails stops everything.
    if (DemandeOuiNon("Avant qu'ils ne soient effac\xE9s, voulez-vous faire remonter les "
                      "r\xE9sultats anonymis\xE9s \xE0 l'auteur du logiciel ?\r\n"
                      "Cela lui permettra d'am\xE9liorer les questionnaires.\r\n"
                      "Il pourra \xE9galement \xE9tablir des statistiques d'utilisation.\r\n"
                      "Il faut que ce poste puisse acc\xE9"
                      "der \xE0 Internet.",
                      titre, Icone::Question) &&
        !ExporteBilansAnonymes(titre, depose, maintenant)) {
        // The teacher wanted the results kept: nothing is erased without them.
        Signale("Rien n'a \xE9t\xE9 effac\xE9.", titre, Icone::Avertissement);
        return false;
    }
    // From here there is no way back. Files that resist are listed in a warning, but the result is
    // still true, because the rest has been erased.
    const std::vector<fs::path> restes = RemiseAZero();
    if (!restes.empty()) {
        std::string liste;
        for (const fs::path& f : restes)
            liste += "\r\n" + TexteDe(f);
        Signale("Ces fichiers n'ont pas pu \xEAtre effac\xE9s (un autre programme les utilise "
                "peut-\xEAtre) :" +
                    liste,
                titre, Icone::Avertissement);
    }
    // The text is split after "\xE9" because a hexadecimal escape swallows every hexadecimal digit
    // that follows, and "e" is one.
    Signale("La remise \xE0 z\xE9ro du logiciel a \xE9t\xE9 effectu\xE9"
            "e.\r\n"
            "Vous devez maintenant le relancer puis choisir la\r\n"
            "progression souhait\xE9"
            "e pour chaque groupe.",
            titre, Icone::Information);
    return true;
}

} // namespace voliane
