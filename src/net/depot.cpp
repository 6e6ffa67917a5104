/*
 * Sends one file to a server folder and reports the outcome to the user in a single message. The
 * work runs step by step in the caller's thread and stops at the first failure, whose text becomes
 * the message.
 */
#include "net/depot.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "net/ftp.h"
#include "net/parametres_ftp.h"

namespace voliane {

namespace {

// Returns "" on success, otherwise the text to show. The client is a local object, so its
// destructor closes the connection on each way out.
std::string resultat(const std::string& dossierServeur, const fs::path& fichier) {
    const Dossiers& d = LesDossiers();
    if (!FichierExiste(FichierParametresFtp(d.ressources)))
        return Utf8VersCp1252("Paramètres de connexion non trouvés. Une réinstallation du "
                              "logiciel est nécessaire.");
    const std::string texte = LitTexteParametresFtp(d.ressources, d.programme);
    ClientFtp ftp(ReglagesConnexion(d.programme, LitCle("[HOTE]", texte),
                                    LitCle("[UTILISATEUR]", texte), LitCle("[MOT_PASSE]", texte)));
    if (!ftp.OuvreSession())
        return "Probl\xE8me d'ouverture de session Internet. Erreur : " +
               NumeroErreur(ftp.Erreur());
    if (!ftp.Connecte())
        return "Probl\xE8me de connexion. Erreur : " + NumeroErreur(ftp.Erreur());
    const std::string nom = TexteDe(fichier.filename());
    if (!ftp.ChangeDossier(dossierServeur))
        return "Probl\xE8me d'acc\xE8s au dossier " + dossierServeur +
               " Erreur : " + NumeroErreur(ftp.Erreur());
    // The literal is cut after \xC9 because the "c" of the next word is a hexadecimal digit and
    // would join the escape.
    if (!ftp.Envoie(fichier, fichier.filename().string()))
        return "\xC9"
               "chec de l'envoi de " +
               nom;
    return "";
}

} // namespace

void DeposeFichier(const std::string& dossierServeur, const fs::path& fichier,
                   const std::function<void(bool)>& occupe) {
    // The callback is optional, and calling an empty std::function would throw.
    if (occupe)
        occupe(true);
    const std::string probleme = resultat(dossierServeur, fichier);
    if (occupe)
        occupe(false);
    if (!probleme.empty())
        Signale(probleme, "Probl\xE8me !", Icone::Avertissement);
    else
        Signale("D\xE9p\xF4t du fichier " + TexteDe(fichier.filename()) + " effectu\xE9",
                "Transfert termin\xE9", Icone::Information);
}

} // namespace voliane
