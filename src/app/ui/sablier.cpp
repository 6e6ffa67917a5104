/*
 * Pushes and pops Qt's stack of override cursors, so nested waits balance.
 */
#include "app/ui/sablier.h"

#include <QApplication>
#include <QCursor>

namespace voliane {

Sablier::Sablier() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Sablier::~Sablier() {
    QApplication::restoreOverrideCursor();
}

} // namespace voliane
