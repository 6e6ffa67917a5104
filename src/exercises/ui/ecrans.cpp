#include "exercises/ui/ecrans.h"

#include <string_view>

#include "app/echange.h"
#include "exercises/sources_programme.h"
#include "exercises/tableau.h"
#include "exercises/ui/ecris_mot_ui.h"
#include "exercises/ui/son_present_absent_ui.h"

namespace voliane {

bool EcranDisponible(int slot) {
    const std::string_view e = Slot(slot).ecran;
    return e == "SonPresentAbsent" || e == "EcrisMot";
}

void OuvreEcranExercice(int slot, QWidget* parent) {
    const std::string_view e = Slot(slot).ecran;
    const ParametresExercice p = LitParametresExercice(ChaineEchange());
    if (e == "SonPresentAbsent") {
        EcranSonPresentAbsent ecran(SourcesProgramme(), p, parent);
        ecran.exec();
    } else if (e == "EcrisMot") {
        EcranEcrisMot ecran(SourcesProgramme(), p, parent);
        ecran.exec();
    } else {
        ChaineEchange().clear();
    }
}

} // namespace voliane
