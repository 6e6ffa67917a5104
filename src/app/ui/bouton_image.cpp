/*
 * Draws a button from numbered pictures: the tag is the normal one, tag + 1 the pressed one and
 * tag + 2 the greyed one. The screen may also choose another number through AfficheImage. Painting
 * asks Image() for the number to show, then fetches that picture at the widget's size.
 */
#include "app/ui/bouton_image.h"

#include <QEvent>
#include <QPainter>

#include "app/ui/ressources.h"
#include "app/ui/twips.h"

namespace voliane {

BoutonImage::BoutonImage(QWidget* parent, const QString& nom, int tag) : QAbstractButton(parent) {
    if (!nom.isEmpty())
        setObjectName(nom);
    setFocusPolicy(Qt::NoFocus);
    SetTag(tag);
}

void BoutonImage::SetTag(int tag) {
    tag_ = tag;
    AfficheImage(tag);
}

void BoutonImage::AfficheImage(int numero) {
    if (numero == image_)
        return;
    image_ = numero;
    update();
}

// The pressed picture is computed here and never stored, so releasing the button brings back
// image_: with tag 10, 11 shows only while it is held down.
int BoutonImage::Image() const {
    if (isDown() && pressionVisible_ && tag_ > 0 && isEnabled())
        return tag_ + 1;
    return image_;
}

QSize BoutonImage::sizeHint() const {
    const QSize s = TailleImage(tag_);
    return s.isEmpty() ? QSize(64, 64) : s;
}

void BoutonImage::paintEvent(QPaintEvent*) {
    const int n = Image();
    if (n <= 0 || width() <= 0 || height() <= 0)
        return;
    // Requested for the screen's pixel ratio as well, and drawn below without scaling.
    const QPixmap p = PixmapImage(n, size(), devicePixelRatioF());
    if (p.isNull())
        return;
    QPainter peintre(this);
    peintre.drawPixmap(0, 0, p);
}

void BoutonImage::changeEvent(QEvent* e) {
    // Enabling or disabling swaps the normal and greyed pictures of the tag; any other
    // picture the screen chose stays.
    if (e->type() == QEvent::EnabledChange && tag_ > 0) {
        // With tag 10, disabling turns 10 into 12 and enabling turns 12 back into 10.
        if (isEnabled() && image_ == tag_ + 2)
            AfficheImage(tag_);
        else if (!isEnabled() && image_ == tag_)
            AfficheImage(tag_ + 2);
    }
    QAbstractButton::changeEvent(e);
}

} // namespace voliane

namespace voliane {

BoutonImage* BoutonTwips(QWidget* parent, const char* nom, int tag, int gauche, int haut,
                         int largeur, int hauteur) {
    // A non-null parent owns the button and deletes it.
    auto* b = new BoutonImage(parent, nom, tag);
    b->setProperty("tag", tag);
    PlaceTwips(b, gauche, haut, largeur, hauteur);
    b->setCursor(CurseurProgramme(CurseurDoigtPointe));
    return b;
}

} // namespace voliane
