/*
 * Gives callers of the board's entry point a constant 0.
 */
#include "exercises/ui/choix_exercice.h"

namespace voliane {

int OuvreChoixExercice(QWidget*) {
    return 0;
}

} // namespace voliane
