#include "pupils/ui/choix_eleve.h"

#include "app/ui/demarrage_ui.h"

namespace voliane {

Choix_Eleve::Choix_Eleve(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Choix_Eleve");
    setWindowTitle(QString::fromUtf8("Voliane pour apprendre à lire"));
    resize(1000, 700);
}

bool Choix_Eleve::Charge() {
    return ExecuteDemarrage(this);
}

} // namespace voliane
