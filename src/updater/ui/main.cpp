#include <QApplication>
#include <QMainWindow>

#include "app/ui/boites.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    voliane::ChargeTraductionFrancaise();
    QMainWindow fenetre;
    fenetre.setWindowTitle(QString::fromUtf8("Remontel - mise à jour de Voliane"));
    voliane::InstalleBoitesMessages(&fenetre);
    fenetre.resize(600, 400);
    fenetre.show();
    return app.exec();
}
