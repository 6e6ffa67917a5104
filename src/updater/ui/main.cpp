// Remontel: downloads and installs the updates of the program folder it sits in.
#include <QApplication>

#include "app/ui/boites.h"
#include "app/ui/ecran.h"
#include "updater/ui/depart_rmt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    voliane::ChargeTraductionFrancaise();
    voliane::Depart_RMT fenetre(QCoreApplication::applicationDirPath().toStdString());
    voliane::InstalleBoitesMessages(&fenetre);
    voliane::CentreSurEcran(&fenetre);
    fenetre.show();
    return app.exec();
}
