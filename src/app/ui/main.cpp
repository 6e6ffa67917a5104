/*
 * Creates the application and its first window, then enters the event loop; a false Charge ends
 * the run with code 0.
 */
#include <QApplication>
#include <cstdlib>

#include "app/ui/boites.h"
#include "pupils/ui/choix_eleve.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    voliane::ChargeTraductionFrancaise();
    voliane::Choix_Eleve fenetre;
    voliane::InstalleBoitesMessages(&fenetre);
    if (!fenetre.Charge())
        return 0;
    fenetre.show();
    return app.exec();
}
