/*
 * Queues a pupil's history and result lines in memory, then writes them to disk. Enregistre adds
 * the new data before it calls Ecrit, and Reessaie calls Ecrit alone, so fresh and waiting data
 * take the same path. Ecrit drops an item only after its write has returned true.
 */
#include "exercises/enregistrement.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "exercises/faits.h"
#include "pupils/eleves.h"

namespace voliane {

namespace {

std::string Lieu(const std::filesystem::path& f) {
    return TexteDe(f);
}

} // namespace

Enregistrements& LesEnregistrements() {
    static Enregistrements e;
    return e;
}

bool Enregistrements::Enregistre(const std::string& identifiant, const ListeTriee& faits,
                                 const std::filesystem::path& fichierEleve,
                                 const std::string& lecon, const std::string& exercice,
                                 const std::string& resultat, Horodatage debut, Horodatage fin) {
    // The newest history replaces a copy still waiting for the same pupil.
    for (auto it = historiques_.begin(); it != historiques_.end();) {
        if (it->identifiant == identifiant)
            it = historiques_.erase(it);
        else
            ++it;
    }
    // With the erase above, one pupil has at most one queued history, so a retry can't put an
    // older copy over a newer one.
    historiques_.push_back({identifiant, faits});
    if (!resultat.empty())
        resultats_.push_back({fichierEleve, lecon, exercice, resultat, debut, fin});
    return Ecrit(true);
}

bool Enregistrements::Reessaie() {
    return Ecrit(true);
}

bool Enregistrements::Ecrit(bool signaler) {
    std::vector<std::string> echecs;
    for (auto it = historiques_.begin(); it != historiques_.end();) {
        if (SauveFaits(it->identifiant, it->faits)) {
            it = historiques_.erase(it);
            continue;
        }
        echecs.push_back("l'historique des mots travaill\xE9s (" +
                         Lieu(FichierFaits(it->identifiant)) + ")");
        ++it;
    }
    // Lines of one pupil stay in order: after a failure the pupil's later lines wait too.
    std::vector<std::filesystem::path> bloques;
    for (auto it = resultats_.begin(); it != resultats_.end();) {
        // With lines A1, B1, A2 and a failing file A, A1 stays, B1 is written and A2 isn't even
        // tried; a later pass then writes A1 before A2.
        bool bloque = false;
        for (const auto& b : bloques)
            bloque = bloque || b == it->fichier;
        if (!bloque && AjouteResultat(it->fichier, it->lecon, it->exercice, it->resultat, it->debut,
                                      it->fin)) {
            it = resultats_.erase(it);
            continue;
        }
        // Only the first failure on a file is listed, so the message names that file once however
        // many lines wait for it.
        if (!bloque) {
            bloques.push_back(it->fichier);
            echecs.push_back("le r\xE9sultat de l'exercice (" + Lieu(it->fichier) + ")");
        }
        ++it;
    }
    if (echecs.empty())
        return true;
    if (signaler) {
        // The literal is cut after \xE9 because the c that follows is a hexadecimal digit and
        // would be read as part of the escape.
        std::string texte = "L'enregistrement a \xE9"
                            "chou\xE9 pour :";
        for (const auto& e : echecs)
            texte += "\r\n- " + e;
        texte += "\r\n\r\nLe dossier est peut-\xEAtre en lecture seule, plein ou inaccessible. "
                 "Rien n'est perdu : Voliane garde ces donn\xE9"
                 "es et r\xE9"
                 "essaiera au "
                 "prochain exercice et \xE0 la fermeture du tableau des exercices.";
        Signale(texte, "Voliane", Icone::Avertissement);
    }
    return false;
}

// The pointer leads into the queue itself: a later Enregistre, Reessaie or Vide can invalidate it,
// so copy the list before calling them.
const ListeTriee* Enregistrements::HistoriqueEnAttente(const std::string& identifiant) const {
    for (const auto& h : historiques_) {
        if (h.identifiant == identifiant)
            return &h.faits;
    }
    return nullptr;
}

void Enregistrements::Vide() {
    resultats_.clear();
    historiques_.clear();
}

} // namespace voliane
