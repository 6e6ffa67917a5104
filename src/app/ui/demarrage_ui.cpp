#include "app/ui/demarrage_ui.h"

#include <QCoreApplication>

#include "app/dossiers.h"
#include "app/fichiers.h"

namespace voliane {

bool ExecuteDemarrage(QWidget*) {
    const fs::path programme = QCoreApplication::applicationDirPath().toStdString();
    Dossiers d = DossiersParDefaut(programme);
    DefinitDossiers(d);
    CreeChemin(d.rmt);
    CreeChemin(d.bilans);
    CreeChemin(d.documents);
    return true;
}

void MontreSplash(QWidget*, int) {}
void CacheSplash() {}

} // namespace voliane
