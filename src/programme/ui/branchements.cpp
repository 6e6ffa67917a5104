#include "programme/ui/branchements.h"

#include "exercises/ui/choix_exercice.h"
#include "pupils/ui/choix_eleve.h"
#include "reports/ui/bilan_histogramme.h"

namespace voliane {

void BrancheEcrans(Choix_Eleve& fenetre) {
    Accueil::Ecrans& e = fenetre.Regles().LesEcrans();
    e.choixExercice = [&fenetre] { OuvreChoixExercice(&fenetre); };
    e.bilanEleve = [&fenetre] { OuvreBilanHistogramme(&fenetre); };
}

} // namespace voliane
