#include "exercises/exercices.h"

#include <stdexcept>

#include "exercises/ecris_mot.h"
#include "exercises/son_present_absent.h"

namespace voliane {

const std::vector<FicheExercice>& LesFichesExercices() {
    // clang-format off
    static const std::vector<FicheExercice> fiches = {
        // nom, titre, titre du mode 1, son de la leçon, besoin, repli, palmiers, pas, pénalité, fin, logique
        {"SonPresentAbsent", "Phon\xE8me pr\xE9sent ou absent", nullptr, true, Besoin::Phoneme,
         true, 20, 5, -20, {}, &Cree<SonPresentAbsent>},
        {"EcrisMot", "Dict\xE9" "e de mots", nullptr, false, Besoin::Rien,
         true, 10, 8, -24, {"b_chimes.mp3", false, "Quitter"}, &Cree<EcrisMot>},
    };
    // clang-format on
    return fiches;
}

const FicheExercice* FicheNommee(std::string_view nom) {
    for (const FicheExercice& f : LesFichesExercices()) {
        if (nom == f.nom)
            return &f;
    }
    return nullptr;
}

const FicheExercice& FicheDe(std::string_view nom) {
    if (const FicheExercice* f = FicheNommee(nom))
        return *f;
    throw std::logic_error("exercise without a row: " + std::string(nom));
}

std::string TitreDeFiche(const FicheExercice& f, std::string_view mode) {
    return mode == "1" && f.titreMode1 ? f.titreMode1 : f.titre;
}

} // namespace voliane
