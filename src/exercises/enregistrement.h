#pragma once
// What the board writes after each exercise: the pupil's practice history and the result
// line. A write that fails (a full disk, a read-only or vanished network folder, a lock
// that cannot be taken) is reported to the adult once and kept in memory: it is tried
// again at the board's next save and when the board closes, so nothing is lost while the
// program runs and the folder comes back.

#include <filesystem>
#include <string>
#include <vector>

#include "app/liste_triee.h"
#include "pupils/resultats.h"

namespace voliane {

class Enregistrements {
  public:
    // Saves the history (a copy is kept if it fails) and appends the result line (an empty
    // result writes nothing). Then retries what was waiting. False when anything is still
    // waiting; the adult has then been told what failed and where.
    bool Enregistre(const std::string& identifiant, const ListeTriee& faits,
                    const std::filesystem::path& fichierEleve, const std::string& lecon,
                    const std::string& exercice, const std::string& resultat, Horodatage debut,
                    Horodatage fin);
    // Tries again everything waiting, in order; false when something still waits.
    bool Reessaie();
    int ResultatsEnAttente() const { return static_cast<int>(resultats_.size()); }
    int HistoriquesEnAttente() const { return static_cast<int>(historiques_.size()); }
    // A pupil's history waiting to be written, to load instead of the older file.
    const ListeTriee* HistoriqueEnAttente(const std::string& identifiant) const;
    void Vide();

  private:
    struct Ligne {
        std::filesystem::path fichier;
        std::string lecon, exercice, resultat;
        Horodatage debut, fin;
    };
    struct Historique {
        std::string identifiant;
        ListeTriee faits;
    };
    bool Ecrit(bool signaler);

    std::vector<Ligne> resultats_;
    std::vector<Historique> historiques_;
};

// The program's one queue.
Enregistrements& LesEnregistrements();

} // namespace voliane
