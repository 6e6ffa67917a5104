/*
 * Emits the signals for the left button, then passes each event on to QLabel so the label's own
 * mouse handling still runs.
 */
#include "app/ui/etiquette_cliquable.h"

#include <QMouseEvent>

namespace voliane {

void EtiquetteCliquable::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit appuye();
    QLabel::mousePressEvent(e);
}

void EtiquetteCliquable::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        emit relache();
        if (rect().contains(e->position().toPoint()))
            emit clique();
    }
    QLabel::mouseReleaseEvent(e);
}

} // namespace voliane
