/*
 * Turns a tint into a background and a text colour, and records the choice on the widget.
 */
#include "exercises/ui/teintes.h"

#include <QColor>
#include <QWidget>

#include "app/ui/ecran.h"

namespace voliane {

void ColoreSelon(QWidget* w, Teinte t) {
    // These values hold blue in the high byte and red in the low one: 0x00FF7070 is red 112, green
    // 112, blue 255.
    const QColor bleu = CouleurVB(0x00FF7070);
    const QColor pale = CouleurVB(0x00FFF0D0);
    const QColor teal = CouleurVB(0x00808050);
    const QColor rouge = CouleurVB(0x000000FF);
    switch (t) {
    case Teinte::AChoisir:
        Colore(w, pale, teal);
        break;
    case Teinte::Refusee:
        Colore(w, Qt::white, rouge);
        break;
    case Teinte::RefuseeSurPale:
        Colore(w, pale, rouge);
        break;
    case Teinte::Trouvee:
        Colore(w, bleu, Qt::white);
        break;
    case Teinte::Jugee:
        Colore(w, Qt::white, teal);
        break;
    }
    w->setProperty("teinte", static_cast<int>(t));
}

} // namespace voliane
