/*
 * Creates the piece labels and measures them through Qt's size hint, converted to twips. The hint
 * depends on font, frame and text, so set these before measuring.
 */
#include "exercises/ui/etiquettes_pieces.h"

#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"

namespace voliane {

EtiquetteCliquable* EtiquettePiece(QWidget* parent, const QString& nom, const QString& police,
                                   double points, bool gras, bool bordure) {
    auto* l = new EtiquetteCliquable(parent);
    l->setObjectName(nom);
    PoliceTwips(l, police, points, gras);
    l->setAlignment(Qt::AlignCenter);
    if (bordure)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setCursor(CurseurProgramme(CurseurDoigtPointe));
    l->hide();
    return l;
}

int LargeurTexteTwips(const QLabel* l) {
    return TwipsDePixels(l->sizeHint().width(), EchelleDe(l));
}

int HauteurTexteTwips(const QLabel* l) {
    return TwipsDePixels(l->sizeHint().height(), EchelleDe(l));
}

// The text goes in first because both measurements read it; the corner is taken from the current
// geometry and reused unchanged.
void EcritPiece(QLabel* l, const std::string& texte) {
    l->setText(VersQt(texte));
    const Twips g = GeometrieTwips(l);
    PlaceTwips(l, g.gauche, g.haut, LargeurTexteTwips(l), HauteurTexteTwips(l));
}

} // namespace voliane
