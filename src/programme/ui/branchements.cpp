/*
 * Connects the main window's hooks to the functions that open the screens of the other layers,
 * including the table of screens handed to the teacher menu. The lambdas hold the window by
 * reference, so it must outlive them.
 */
#include "programme/ui/branchements.h"

#include <QCoreApplication>

#include "exercises/ui/choix_exercice.h"
#include "net/ui/creation_log_ftp.h"
#include "net/ui/depot_sablier.h"
#include "pupils/ui/astuce.h"
#include "pupils/ui/choix_eleve.h"
#include "pupils/ui/parametres_groupe.h"
#include "reports/ui/bilan.h"
#include "reports/ui/bilan_histogramme.h"
#include "teacher/ui/editeur.h"
#include "teacher/ui/editeur_mots.h"
#include "teacher/ui/menu_professeur.h"

namespace voliane {

EcransProfesseur EcransDuMenuProfesseur(Choix_Eleve& fenetre) {
    // The teacher menu's screens from the other layers, one line each as they land.
    EcransProfesseur p;
    // Read when this function runs, so the window's update hook has to be set before BrancheEcrans
    // is called.
    p.lanceMiseAJour = fenetre.Regles().LesEcrans().lanceMiseAJour;
    p.bilanGroupes = [](QWidget* parent) { OuvreBilan(parent); };
    p.editeur = [](QWidget* parent) { OuvreEditeur(parent); };
    p.editeurMots = [](QWidget* parent) { OuvreEditeurMots(parent); };
    p.deposeBilans = [](const std::filesystem::path& f) { DeposeAvecSablier("/bilans/", f); };
    p.termine = [&fenetre] {
        fenetre.Termine();
        QCoreApplication::exit(0);
    };
    return p;
}

void BrancheEcrans(Choix_Eleve& fenetre) {
    Accueil::Ecrans& e = fenetre.Regles().LesEcrans();
    e.choixExercice = [&fenetre] { OuvreChoixExercice(&fenetre); };
    e.astuce = [&fenetre] { OuvreAstuce(&fenetre); };
    e.parametresGroupe = [&fenetre] { OuvreParametresGroupe(&fenetre); };
    e.parametresFtp = [&fenetre] { OuvreCreationLogFTP(&fenetre); };
    // The table is built once, here, and kept in the lambda, so each opening of the teacher menu
    // uses the same one.
    e.menuProfesseur = [&fenetre, p = EcransDuMenuProfesseur(fenetre)] {
        OuvreMenuProfesseur(&fenetre, p);
    };
    e.bilanEleve = [&fenetre] { OuvreBilanHistogramme(&fenetre); };
}

} // namespace voliane
