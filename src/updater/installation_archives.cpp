/*
 * Installs the update archives waiting in the RMT folder. InstalleArchives leaves out those named
 * in RMT_Installees.dat; for each other one it empties the buffer folder, checks the signature
 * when a key is set, unpacks with ccZip and passes the script to ExecuteScript, which deletes and
 * copies files in the program folder. One ContexteInstallation goes through all the steps with the
 * folders, the key and the screen's functions. Names are recorded at the end of the run, so an
 * archive that was skipped comes up again at the next one.
 */
#include "updater/installation_archives.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "app/dates.h"
#include "app/fichiers.h"
#include "app/installation.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "updater/cczip.h"
#include "updater/chemin_sur.h"
#include "updater/signature.h"
#include "updater/telechargement.h"

namespace voliane {

namespace {

// The accented literals here are UTF-8, while messages and history are Windows-1252. A literal
// that already spells its accent as \xE9 must not go through this conversion.
std::string F(std::string_view utf8) {
    return Utf8VersCp1252(utf8);
}

std::string texteChemin(const fs::path& p) {
    return TexteDe(ResoutChemin(p));
}

// erreur is a system error number, shown with its description. The history is opened only if the
// context carries a function for it; otherwise the message stands alone.
void signaleErreur(const ContexteInstallation& c, std::string_view debut, int erreur,
                   const std::string& titre) {
    Signale(F(debut) + NumeroErreur(erreur) + " " + DescriptionErreur(erreur) + "\r\n" +
                F("L'historique va s'ouvrir. Vous pouvez l'envoyer à ") + c.courrielSupport,
            titre, Icone::Erreur);
    if (c.ouvreHistorique)
        c.ouvreHistorique();
}

void erreurInstallation(const ContexteInstallation& c, int erreur) {
    signaleErreur(c, "Une erreur est survenue lors de l'installation :", erreur,
                  F(kLegendeRemontel));
}

} // namespace

// The three functions stay empty here, which is why each use tests them before the call.
ContexteInstallation ContexteDe(const fs::path& programme) {
    ContexteInstallation c;
    c.programme = programme;
    c.rmt = ResoutChemin(programme / "RMT");
    c.tampon = ResoutChemin(c.rmt / "Tampon");
    c.clePublique = ParametreInstallation(programme, kClePubliqueMiseAJour, "");
    c.courrielSupport = ParametreInstallation(programme, "[editeur_courriel]", "");
    return c;
}

fs::path FichierHistorique(const fs::path& rmt, std::time_t t) {
    return rmt / ("RMT_Historique_" + DateTexte(t, "%Y") + ".txt");
}

// The year is read anew for each line, so a run that passes midnight on New Year's Eve goes on in
// the next year's file.
void EcritHistorique(const ContexteInstallation& c, const std::string& texte) {
    AjouteAuFichier(FichierHistorique(c.rmt, std::time(nullptr)), texte + "\r\n");
}

// An absent file and a failed removal each give a history line but no message, and the caller is
// not told. VideDossier therefore goes on with the next entry.
void SupprimeFichier(const ContexteInstallation& c, const fs::path& chemin) {
    if (!FichierExiste(chemin)) {
        EcritHistorique(c, "> Le fichier " + texteChemin(chemin) +
                               F(" ne peut être effacé car il est absent."));
        return;
    }
    std::error_code ec;
    if (!fs::remove(ResoutChemin(chemin), ec))
        EcritHistorique(c, "> Erreur critique lors de la tentative d'effacement de :" +
                               texteChemin(chemin));
}

bool CopieFichier(const ContexteInstallation& c, const fs::path& source,
                  const fs::path& destination) {
    if (!FichierExiste(source)) {
        EcritHistorique(c, "> Le fichier " + texteChemin(source) +
                               F(" ne peut pas être copié car il est absent"));
        return false;
    }
    const fs::path s = ResoutChemin(source);
    const fs::path d = ResoutChemin(destination);
    // This has to be read before the write, after which the destination exists in any case. lstat
    // looks at the name itself, so a link there does not count as an existing regular file, and
    // the copy then takes the source's rights.
    struct stat avant {};
    const bool existait = ::lstat(d.c_str(), &avant) == 0 && S_ISREG(avant.st_mode);
    // Taken before the source is read, since reading may move its access time; both times are
    // given to the copy below.
    struct stat st {};
    ::stat(s.c_str(), &st);
    std::string contenu;
    int erreur = 0;
    bool bon = LitFichier(s, contenu);
    // EIO is used when the reading failed without setting errno, so that the message does not
    // report error 0.
    if (!bon)
        erreur = errno ? errno : EIO;
    // The rename keeps the destination's rights (a program keeps its run bit); a new file
    // takes the source's.
    if (bon && !EcritFichierAtomique(d, contenu)) {
        bon = false;
        erreur = DerniereErreurEcriture();
    }
    if (bon) {
        // The mask keeps the read, write and run bits and leaves out set-user-id and the like.
        if (!existait)
            ::chmod(d.c_str(), st.st_mode & 0777);
        // The modification time matters beyond looks: ExecuteScript compares it with the script's
        // date to decide whether a later update replaces this file.
        const struct timespec t[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, d.c_str(), t, 0);
        return true;
    }
    EcritHistorique(c,
                    "> Erreur critique lors de la tentative de copie de :" + texteChemin(source));
    signaleErreur(c, "Une erreur critique de copie est survenue lors de l'installation :", erreur,
                  F("Problème !"));
    return false;
}

void VideDossier(const ContexteInstallation& c, const fs::path& dossier) {
    std::error_code ec;
    // With the error code passed in, a folder that is missing or cannot be read ends the loop
    // instead of throwing.
    for (fs::directory_iterator it(ResoutChemin(dossier), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        std::error_code e2;
        // The folders go too: files left in them by an earlier archive must not be taken
        // for this one's. A link is removed, never followed.
        if (it->is_directory(e2) && !it->is_symlink(e2))
            fs::remove_all(it->path(), e2);
        else
            SupprimeFichier(c, it->path());
    }
}

// Carries out the instructions in script order, each reading its values from its own champs text
// by key. A refused or failed instruction is logged and the next one still runs; nothing already
// done is undone.
void ExecuteScript(const ContexteInstallation& c, const std::vector<Instruction>& script,
                   std::time_t maintenant) {
    const auto refuse = [&](std::string_view cle, const std::string& valeur) {
        EcritHistorique(c, F("> Chemin refusé, hors du dossier du programme : ") +
                               std::string(cle) + valeur);
    };
    for (const Instruction& i : script) {
        const std::string& t = i.champs;
        switch (i.genre) {
        case GenreInstruction::Date: {
            EcritHistorique(c, F("Mise à jour du ") + LitCle("[DATE]", t) + F(" installée le ") +
                                   DateTexte(maintenant, "%d/%m/%Y %H:%M"));
            EcritHistorique(c, F("Nombre de fichiers traités : ") + LitCle("[NOMBRE]", t));
            // A "|" in the comment stands for a line break: "a|b" becomes two history lines.
            const std::string commentaire = LitCle("[COMMENTAIRE]", t);
            if (!commentaire.empty())
                EcritHistorique(c, Remplace(commentaire, "|", CRLF));
            break;
        }
        case GenreInstruction::Supprime: {
            const std::string valeur = LitCle("[SUPPRIME]", t);
            fs::path relatif;
            // An empty value or "." gives an empty relative path, which would name the program
            // folder itself, so it is refused like a path that leaves it.
            if (!CheminRelatifSur(valeur, relatif) || relatif.empty()) {
                refuse("[SUPPRIME]", valeur);
                break;
            }
            const fs::path cible = c.programme / relatif;
            const std::string nom = texteChemin(cible);
            // An absent file is only logged, whereas a removal that fails also shows a message.
            if (!FichierExiste(cible)) {
                EcritHistorique(c, F("> Fichier absent - Échec de suppression de : ") + nom);
                break;
            }
            EcritHistorique(c, "> Tentative de suppression de : " + nom);
            std::error_code ec;
            if (fs::remove(ResoutChemin(cible), ec)) {
                EcritHistorique(c, F("> Suppression réussie de : ") + nom);
            } else {
                EcritHistorique(c,
                                "> Erreur critique lors de la tentative d'effacement de :" + nom);
                erreurInstallation(c, ec.value());
            }
            break;
        }
        case GenreInstruction::Fichier: {
            const std::string nomFichier = LitCle("[FICHIER]", t);
            const std::string chemin = LitCle("[CHEMIN]", t);
            fs::path relFichier, relDossier;
            if (!CheminRelatifSur(nomFichier, relFichier) || relFichier.empty()) {
                refuse("[FICHIER]", nomFichier);
                break;
            }
            // Unlike the file name, this path may be empty: the file then goes directly into the
            // program folder.
            if (!CheminRelatifSur(chemin, relDossier)) {
                refuse("[CHEMIN]", chemin);
                break;
            }
            // The file name is used on both sides: with [FICHIER] a.txt and [CHEMIN] Bases\X,
            // Tampon/a.txt goes to Bases/X/a.txt under the program folder.
            const fs::path source = c.tampon / relFichier;
            // A file that is not in the buffer is passed over without a history line.
            if (!FichierExiste(source))
                break;
            const fs::path dossier = c.programme / relDossier;
            const fs::path destination = dossier / relFichier;
            const std::string texteDossier = TexteDossier(ResoutChemin(dossier));
            // The parent of the destination is tested rather than dossier, because the file name
            // may itself hold folders, as in "sub\a.txt".
            if (!DossierExiste(destination.parent_path())) {
                EcritHistorique(c, F("Tentative de création du dossier :") + texteDossier);
                if (!CreeChemin(destination.parent_path()))
                    break; // CreeChemin has said why
                EcritHistorique(c, F("Création réussie du dossier :") + texteDossier);
            }
            const std::string nom = texteChemin(destination);
            const double date = ValeurNombre(LitCle("[DATE]", t));
            // The installed file is replaced only if it is older than the script's date by more
            // than 0.0001, which absorbs rounding. With a date of 45000.5, a file at 45000.4 is
            // replaced, while one at 45000.49995 or 45000.5 is kept.
            if (FichierExiste(destination)) {
                if (DateSerie(static_cast<std::time_t>(DateModification(destination))) <
                    date - 0.0001) {
                    // These lines only log: the old file stays in place until the rename inside
                    // CopieFichier.
                    EcritHistorique(c, "> Tentative de suppression de : " + nom);
                    EcritHistorique(c, F("> Suppression réussie de : ") + nom);
                    EcritHistorique(c, "> Tentative de copie de : " + nom);
                    // One rename replaces the old file: it stays whole when the copy fails.
                    if (CopieFichier(c, source, destination))
                        EcritHistorique(c, F("> Copie réussie de : ") + nom);
                    else
                        EcritHistorique(c, F("> Le fichier d'origine est conservé : ") + nom);
                } else {
                    EcritHistorique(c, F("> Non concerné car le fichier n'est pas plus récent "
                                         "que l'actuel : ") +
                                           nom);
                }
            } else {
                // With nothing to replace, the script's date plays no part.
                EcritHistorique(c, "> Tentative de copie sans remplacement de : " + nom);
                if (CopieFichier(c, source, destination))
                    EcritHistorique(c, F("> Copie sans remplacement réussie de : ") + nom);
            }
            break;
        }
        case GenreInstruction::Autre:
            break;
        }
    }
    // Closes the block of each script, even one without instructions, so that the runs stay apart
    // in the history.
    EcritHistorique(c, std::string(30, '-'));
}

std::vector<std::string> InstalleArchives(const ContexteInstallation& c) {
    std::vector<std::string> installees;
    if (!DossierExiste(c.rmt))
        return installees;
    const std::vector<std::string> archives = ListeFichiers(c.rmt, "*.zip");
    if (archives.empty())
        return installees;
    const fs::path fichierListe = c.rmt / "RMT_Installees.dat";
    std::vector<std::string> liste = LitListeNoms(fichierListe);
    std::vector<std::string> aInstaller;
    // Names are compared exactly, so an archive replaced under a name already listed is not
    // installed again. The order of ListeFichiers is kept and becomes the order of installation.
    for (const std::string& a : archives)
        if (std::find(liste.begin(), liste.end(), a) == liste.end())
            aInstaller.push_back(a);
    if (aInstaller.empty()) {
        if (c.etat)
            c.etat(F("Pas de nouvelle mise à jour."));
        return installees;
    }
    if (c.etat)
        c.etat(F("Installation des mises à jour"));
    const int n = static_cast<int>(aInstaller.size());
    if (c.progression)
        c.progression(0, n);
    CreeChemin(c.tampon);
    for (int k = 0; k < n; ++k) {
        const std::string& nom = aInstaller[static_cast<size_t>(k)];
        const fs::path archive = c.rmt / CheminDe(nom);
        // Reported as the archive starts: with three archives the bar gets 0, 1, 2 and 3 of 3,
        // then 3 of 3 once more after the loop.
        if (c.progression)
            c.progression(k + 1, n);
        // Emptied before each archive, because an older Script_Installation.txt left there would
        // be run for an archive that has none.
        VideDossier(c, c.tampon);
        if (!c.clePublique.empty()) {
            // The signature is checked before the archive is unpacked, so a refused one puts
            // nothing in the buffer. The continue below keeps it out of installees, and it is
            // checked and reported again at the next run.
            const Signature s = VerifieSignature(archive, c.clePublique);
            if (s != Signature::Valide) {
                EcritHistorique(c, F(s == Signature::Absente    ? "> Signature absente, mise à "
                                                                  "jour refusée : "
                                     : s == Signature::Invalide ? "> Signature invalide, mise à "
                                                                  "jour refusée : "
                                                                : "> Clé publique de "
                                                                  "l'installation invalide, "
                                                                  "mise à jour refusée : ") +
                                       nom);
                Signale(F("La mise à jour ") + nom +
                            F(" n'est pas signée par l'éditeur du logiciel : elle n'a pas été "
                              "installée."),
                        F(kLegendeRemontel), Icone::Avertissement);
                continue;
            }
        }
        ccZip zip;
        zip.Init(archive);
        // The whole archive is unpacked before the script touches the program folder. Refused
        // entries are logged but do not block the installation, as Decompress still returns
        // ZipReussi for them.
        const int code = zip.Decompress(c.tampon, "");
        for (const std::string& r : zip.Refusees())
            EcritHistorique(c, F("> Entrée refusée de l'archive ") + nom + " : " + r);
        if (code != ZipReussi) {
            // Tried again at the next run.
            EcritHistorique(c, F("> Archive illisible ou incomplète, non installée : ") + nom);
            // Decompress returns its own codes, which are not system error numbers, so each is
            // given one that DescriptionErreur can describe.
            erreurInstallation(c, code == ZipIllisible ? EINVAL : EIO);
            continue;
        }
        const fs::path script = c.tampon / "Script_Installation.txt";
        // An archive without a script changes nothing in the program folder, yet is recorded as
        // installed and not unpacked again.
        if (FichierExiste(script)) {
            std::string contenu;
            if (!LitFichier(ResoutChemin(script), contenu)) {
                EcritHistorique(c, "> Script illisible, archive non install\xE9"
                                   "e : " +
                                       nom);
                erreurInstallation(c, errno ? errno : EIO);
                continue;
            }
            ExecuteScript(c, LitScript(contenu));
        }
        installees.push_back(nom);
    }
    if (c.progression)
        c.progression(n, n);
    // The file is rewritten whole, earlier names first. A run interrupted before this point
    // records nothing, so its archives are installed again next time.
    liste.insert(liste.end(), installees.begin(), installees.end());
    std::string texte;
    for (const std::string& l : liste)
        texte += l + "\r\n";
    if (!EcritFichierAtomique(fichierListe, texte))
        erreurInstallation(c, DerniereErreurEcriture());
    return installees;
}

} // namespace voliane
