#include <QApplication>
#include <QMainWindow>

#include "app/ui/boites.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    voliane::ChargeTraductionFrancaise();
    QMainWindow fenetre;
    fenetre.setWindowTitle(QString::fromUtf8("Voliane pour apprendre à lire"));
    voliane::InstalleBoitesMessages(&fenetre);
    fenetre.resize(1000, 700);
    fenetre.show();
    return app.exec();
}
