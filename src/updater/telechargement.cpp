/*
 * Fetches over FTP the files whose names match a prefix and are not yet in the local list of
 * received names, logging as it goes. PrepareTelechargement gathers the settings, then Ouverture,
 * Telecharge and Fermeture follow in that order. The list rewritten at the end of a transfer is
 * what keeps the next run from fetching the same names again. Telecharge may run on a worker
 * thread: Arrete reaches it through an atomic flag, and the screen callback runs on whichever
 * thread logs the line.
 */
#include "updater/telechargement.h"

#include <algorithm>

#include "app/dates.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "net/parametres_ftp.h"

namespace voliane {

namespace {

std::string F(std::string_view utf8) {
    return Utf8VersCp1252(utf8);
}

std::string ligneReception(const std::string& nom, const std::string& taille,
                           std::string_view etat) {
    return F("> Réception de ") + nom + " (" + taille + " Koctets) => " + F(etat);
}

} // namespace

ParametresTelechargement PrepareTelechargement(const fs::path& programme) {
    const std::string texte = LitTexteParametresFtp(programme / "Ressources", programme);
    // The filter is not read from the settings; it keeps its default, "E-|".
    ParametresTelechargement p;
    p.connexion = ReglagesConnexion(programme, LitCle("[HOTE]", texte),
                                    LitCle("[UTILISATEUR]", texte), LitCle("[MOT_PASSE]", texte));
    p.dossierServeur = Remplace(LitCle("[DOSSIER_R_RMT]", texte), "\\", "/");
    p.dossierCible = ResoutChemin(programme / "RMT");
    p.fichierEtat = p.dossierCible / "RMT_Telechargees.dat";
    return p;
}

fs::path JournalTelechargement(const fs::path& dossier, std::time_t t) {
    return dossier / ("LOG_Historique_" + DateTexte(t, "%Y") + ".txt");
}

std::string TailleKoctets(std::uint64_t octets) {
    // The extra 1 means that no size shows as zero: 0 and 999 bytes give "1", 2500 gives "3".
    return std::to_string(1 + octets / 1000);
}

// A missing or unreadable file gives an empty list, so on a first run each matching name on the
// server counts as new.
std::vector<std::string> LitListeNoms(const fs::path& fichier) {
    std::string contenu;
    std::vector<std::string> noms;
    if (!LitFichier(fichier, contenu))
        return noms;
    for (std::string& l : Decoupe(Remplace(contenu, "\r", ""), "\n"))
        if (!l.empty())
            noms.push_back(std::move(l));
    return noms;
}

// The names are taken by value, so sorting leaves the caller's list in its own order. The file is
// rewritten whole, not appended to.
bool EcritListeTelechargees(const fs::path& fichier, std::vector<std::string> noms) {
    std::stable_sort(noms.begin(), noms.end(), MoinsTexte());
    std::string texte;
    for (const std::string& n : noms)
        texte += n + "\r\n";
    return EcritFichierAtomique(fichier, texte);
}

Telechargement::Telechargement(ParametresTelechargement p, Ecran ecran)
    : p_(std::move(p)), ecran_(std::move(ecran)) {}

void Telechargement::Journal(const std::string& ligne, bool fichier) {
    // The path is worked out for each line, so a run that passes New Year continues in the new
    // year's file.
    if (fichier)
        AjouteAuFichier(JournalTelechargement(p_.dossierCible, std::time(nullptr)), ligne + "\r\n");
    if (ecran_)
        ecran_(ligne);
}

void Telechargement::Ouverture(std::time_t maintenant) {
    Journal(F("> Le logiciel va tenter de se connecter en lecture au ") +
                DateTexte(maintenant, "%d/%m/%Y %H:%M:%S") + " ;",
            true);
    Journal(F("> Une connexion Internet active doit être disponible ;"), false);
    Journal(F("> Cliquez sur Connecter pour commencer la recherche."), false);
}

void Telechargement::Fermeture() {
    Journal(std::string(25, '-'), true);
}

// A session or connection failure ends the run at once. Once connected, a failing step clears
// succes but the run goes on, so that what did arrive is still recorded.
bool Telechargement::Telecharge(const Avancement& avancement) {
    Journal(F("> Ouverture de transfert FTP ;"), true);
    ClientFtp ftp(p_.connexion);
    // Lets the client see a stop request in the middle of a transfer; the loop below tests the
    // flag only between files.
    ftp.DefinitArret([this] { return arret_.load(); });
    bool succes = false;
    if (!ftp.OuvreSession()) {
        Journal(F("> Problème d'ouverture de session Internet. Erreur : ") +
                    NumeroErreur(ftp.Erreur()),
                true);
    } else if (!ftp.Connecte()) {
        Journal(F("> Problème de connexion. Erreur : ") + NumeroErreur(ftp.Erreur()), true);
    } else {
        succes = true;
        Journal(F("> Connexion établie avec le serveur ;"), true);
        if (!p_.dossierServeur.empty()) {
            if (ftp.ChangeDossier(p_.dossierServeur)) {
                Journal(F("> Entrée dans le dossier source ;"), true);
            } else {
                succes = false;
                Journal(F("> Problème d'accès au dossier. Erreur : ") + NumeroErreur(ftp.Erreur()),
                        true);
            }
        }
        Journal(F("> Chargement de la liste des fichiers déjà reçus ;"), false);
        std::vector<std::string> recus = LitListeNoms(p_.fichierEtat);
        // Adding the final "|" and then cutting it makes "E-|F-" and "E-|F-|" give the same two
        // prefixes. An empty filter leaves no prefix, and then nothing is fetched.
        std::string filtre = p_.filtre;
        if (!FinitPar(filtre, "|"))
            filtre += "|";
        std::vector<std::string> prefixes;
        for (std::string& f : Decoupe(filtre.substr(0, filtre.size() - 1), "|"))
            if (!f.empty())
                prefixes.push_back(std::move(f));

        Journal(F("> Recherche des fichiers à télécharger ;"), true);
        std::vector<EntreeFtp> entrees;
        if (!ftp.Liste(entrees)) {
            succes = false;
            Journal(F("> Problème de lecture du dossier. Erreur : ") + NumeroErreur(ftp.Erreur()),
                    true);
        }
        std::vector<EntreeFtp> aRecevoir;
        for (EntreeFtp& e : entrees) {
            // The name is cut at the first null character; without one, find returns npos and the
            // whole name is kept.
            const std::string nom = e.nom.substr(0, e.nom.find('\0'));
            // Compared without regard to case, so a name that changes only in case on the server
            // is not fetched twice.
            if (std::any_of(recus.begin(), recus.end(),
                            [&](const std::string& r) { return EgalSansCasse(r, nom); }))
                continue;
            if (std::none_of(prefixes.begin(), prefixes.end(),
                             [&](const std::string& p) { return CommenceParSansCasse(nom, p); }))
                continue;
            // Only plain files of this folder: a name that climbs, names a folder or a
            // drive could write anywhere, and a folder cannot be fetched.
            if (e.dossier || !EstNomFichierSimple(nom)) {
                Journal(F("> Entrée ignorée, ce n'est pas un simple fichier : ") + nom, true);
                continue;
            }
            // The cut name replaces the listed one, so the name that was checked is the one
            // requested, written and recorded.
            e.nom = nom;
            aRecevoir.push_back(std::move(e));
        }
        // Sorted by name, so the order of reception does not depend on how the server lists its
        // folder.
        std::stable_sort(
            aRecevoir.begin(), aRecevoir.end(),
            [](const EntreeFtp& a, const EntreeFtp& b) { return CompareTexte(a.nom, b.nom) < 0; });
        if (aRecevoir.empty()) {
            Journal(F("> Aucun nouveau fichier à télécharger."), true);
        } else {
            const int n = static_cast<int>(aRecevoir.size());
            Journal(F("> Nombre de fichiers à télécharger :") + " " + std::to_string(n), true);
            for (int i = 0; i < n && !arret_; ++i) {
                const EntreeFtp& e = aRecevoir[static_cast<size_t>(i)];
                const std::string taille = TailleKoctets(e.taille);
                Journal(ligneReception(e.nom, taille, "En cours"), false);
                const bool bon =
                    ftp.Recoit(e.nom, p_.dossierCible / CheminDe(e.nom),
                               e.tailleConnue ? static_cast<std::int64_t>(e.taille) : -1,
                               [&](std::uint64_t fait, std::uint64_t total) {
                                   // When the transfer reports no total, the listed size stands
                                   // in; it may be 0 too, so the receiver must not divide by it
                                   // unchecked.
                                   if (avancement)
                                       avancement(i, n, fait, total ? total : e.taille);
                                   // Progress never stops the transfer from here; a stop goes
                                   // through DefinitArret.
                                   return true;
                               });
                // One failed file does not prevent the next ones. Its name stays out of the list,
                // so the next run tries it again.
                succes = succes && bon;
                if (bon)
                    recus.push_back(e.nom);
                Journal(ligneReception(e.nom, taille, bon ? "Réussi" : "Échec"), true);
            }
            // A stopped run counts as a failure even if the file under way was received in full.
            if (arret_)
                succes = false;
            Journal(F("> Téléchargement terminé."), true);
            // Written after a stop or a failed file too, otherwise the files already received
            // would be fetched again.
            if (!EcritListeTelechargees(p_.fichierEtat, recus)) {
                succes = false;
                Journal(F("> Problème d'écriture de la liste des fichiers reçus : ") +
                            DescriptionErreur(DerniereErreurEcriture()),
                        true);
            }
            Journal(F("> Les mises à jour ont été téléchargées et vont être installées."), false);
        }
    }
    // Reached on each path, including after a failed session or connection.
    ftp.Ferme();
    if (succes)
        Journal(F("> Processus effectué sans incident."), false);
    else
        Journal(F("> Un problème est survenu, consultez le script de déroulement ;\r\n> Fermez "
                  "ensuite cette fenêtre."),
                false);
    return succes;
}

} // namespace voliane
