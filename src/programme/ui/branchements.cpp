#include "programme/ui/branchements.h"

#include "exercises/ui/choix_exercice.h"
#include "pupils/ui/choix_eleve.h"

namespace voliane {

void BrancheEcrans(Choix_Eleve& fenetre) {
    Accueil::Ecrans& e = fenetre.Regles().LesEcrans();
    e.choixExercice = [&fenetre] { OuvreChoixExercice(&fenetre); };
}

} // namespace voliane
