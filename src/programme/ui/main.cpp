#include <QApplication>
#include <cstdlib>

#include "app/ui/boites.h"
#include "app/ui/fin_signal.h"
#include "app/ui/ressources.h"
#include "programme/ui/branchements.h"
#include "pupils/ui/choix_eleve.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    voliane::ChargeTraductionFrancaise();
    // Message boxes and the splash window carry the program's icon too.
    app.setWindowIcon(voliane::IconeProgramme());
    voliane::Choix_Eleve fenetre;
    voliane::BrancheEcrans(fenetre);
    // Unattended runs (tests of the program itself) show no boxes: messages then go to
    // standard error and questions are answered No.
    if (!std::getenv("VOLIANE_SANS_BOITES"))
        voliane::InstalleBoitesMessages(&fenetre);
    // A logout or a shutdown ends the program as its close button does, without questions.
    voliane::TermineSurSignaux([&fenetre] { fenetre.Termine(); });
    if (!fenetre.Charge() || voliane::FinDemandee())
        return 0;
    fenetre.show();
    return app.exec();
}
