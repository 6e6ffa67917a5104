/*
 * Decides what the password dialog accepts. The constructor reads the request and the stored pupil
 * password, Change judges the boxes after each edit, and Enregistre stores a password being
 * created. With no readable pupil password, the dialog starts in creation mode.
 */
#include "pupils/acces_mot_passe.h"

#include "app/crypte.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/eleves.h"

namespace voliane {

AccesMotPasse::AccesMotPasse(std::string_view requete, EstMaitre estMaitre)
    : estMaitre_(std::move(estMaitre)) {
    // LitCle is given tagged lines, so the one-line request is split at its "|" first.
    const std::string t = Remplace(requete, "|", CRLF);
    const std::string id = LitCle("[ID_ELV]", t);
    professeur_ = LitCle("[MOP]", t);
    eleve_ = !id.empty();
    if (eleve_) {
        fichier_ = FichierEleve(id);
        if (!fichier_.empty())
            attendu_ =
                DecrypteTexte(MotPasseEleve(fichier_), CleMotsDePasse(LesDossiers().programme));
        creation_ = attendu_.empty();
    } else {
        attendu_ = professeur_;
    }
    if (professeur_.empty())
        professeur_ = attendu_;
}

std::string AccesMotPasse::Invite() const {
    if (creation_)
        return "Cr\xE9"
               "ez votre mot de passe (3 car. mini) :";
    return eleve_ ? "Entrez votre mot de passe :" : "Entrez le mot de passe professeur :";
}

AccesMotPasse::Affichage AccesMotPasse::Change(std::string_view motPasse,
                                               std::string_view confirmation) {
    Affichage a;
    professeurTape_ = false;
    if (creation_) {
        // The confirmation is judged only once both lengths match: "abcd" with "abc" gives no
        // warning yet, "abcd" with "abce" is refused.
        if (motPasse.size() >= 3 && motPasse.size() == confirmation.size()) {
            a.confirmationRefusee = motPasse != confirmation;
            a.ok = !a.confirmationRefusee;
        }
        return a;
    }
    // An empty box is never a password, even where none is set.
    if (motPasse.empty())
        return a;
    professeurTape_ = motPasse == professeur_;
    a.ok = professeurTape_ || motPasse == attendu_ || (estMaitre_ && estMaitre_(motPasse));
    a.modifier = professeurTape_ && eleve_;
    return a;
}

void AccesMotPasse::CommenceModification() {
    // Change and Enregistre now follow the creation rules, and Reponse becomes "elv".
    creation_ = true;
    professeurTape_ = false;
}

bool AccesMotPasse::Enregistre(std::string_view motPasse) {
    if (!creation_)
        return true;
    // A pupil file deleted meanwhile is not created again by its password.
    if (fichier_.empty() || !FichierExiste(fichier_))
        return false;
    const std::string brouille = CrypteTexte(motPasse, CleMotsDePasse(LesDossiers().programme));
    return !brouille.empty() && EcritMotPasseEleve(fichier_, brouille);
}

} // namespace voliane
