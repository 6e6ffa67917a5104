/*
 * Places widgets and fonts in twips and recomputes their pixels when the scale changes. The state
 * sits in dynamic properties on the widgets: the scale on a window or panel, and on the others
 * their twips, point size and centring mark. PlaceTwips, PoliceTwips and CentreDansParent store a
 * value and apply it at once; FixeEchelle stores a new scale and applies the stored values again
 * to the widgets below. EchelleDe finds the scale by walking up the parents, so a widget needs its
 * parent before it is placed.
 */
#include "app/ui/twips.h"

#include <QEvent>
#include <QFont>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace voliane {

namespace {

constexpr const char* ProprieteEchelle = "voliane_echelle";
constexpr const char* ProprieteTwips = "voliane_twips";
constexpr const char* ProprietePoints = "voliane_points";
constexpr const char* ProprieteCentre = "voliane_centre";

void centre(QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (parent == nullptr)
        return;
    const double e = EchelleDe(parent);
    Twips g = GeometrieTwips(w);
    // A parent 1920 pixels wide at scale 1.5 is 19200 twips, so a 15000-twip panel gets a left of
    // 2100, which is 210 pixels.
    g.gauche = (TwipsDePixels(parent->width(), e) - g.largeur) / 2;
    g.haut = (TwipsDePixels(parent->height(), e) - g.hauteur) / 2;
    w->setProperty(ProprieteTwips, QRect(g.gauche, g.haut, g.largeur, g.hauteur));
    // The pixel position is centred exactly, whatever the twips rounding.
    const QSize taille = RectPixels({0, 0, g.largeur, g.hauteur}, e).size();
    w->setGeometry((parent->width() - taille.width()) / 2, (parent->height() - taille.height()) / 2,
                   taille.width(), taille.height());
}

void appliqueGeometrie(QWidget* w) {
    const QVariant v = w->property(ProprieteTwips);
    if (!v.isValid())
        return;
    const QRect r = v.toRect();
    w->setGeometry(RectPixels({r.x(), r.y(), r.width(), r.height()}, EchelleDe(w)));
}

void appliquePolice(QWidget* w) {
    const QVariant v = w->property(ProprietePoints);
    if (!v.isValid())
        return;
    QFont f = w->font();
    // A point is 20 twips; pixel sizes keep the layout independent of the screen's DPI.
    f.setPixelSize(std::max(1, PixelsDeTwips(v.toDouble() * 20.0, EchelleDe(w))));
    w->setFont(f);
}

// Keeps the centred panels of a window centred when the window is resized (maximised,
// moved to another screen).
class Recentreur : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            const auto enfants = o->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* w : enfants) {
                if (w->property(ProprieteCentre).toBool())
                    centre(w);
            }
        }
        return false;
    }
};

} // namespace

int PixelsDeTwips(double twips, double echelle) {
    // Halves round away from zero: 975 twips at scale 1.5 are 97.5, so 98 pixels.
    return static_cast<int>(std::lround(twips * echelle / TwipsParPixel));
}

int TwipsDePixels(int pixels, double echelle) {
    if (echelle <= 0)
        echelle = 1.0;
    return static_cast<int>(std::lround(pixels * TwipsParPixel / echelle));
}

QRect RectPixels(const Twips& t, double echelle) {
    const int x = PixelsDeTwips(t.gauche, echelle);
    const int y = PixelsDeTwips(t.haut, echelle);
    // At scale 1, two neighbours 20 twips wide have edges at 0, 20 and 40 twips, so 0, 1 and 3
    // pixels: widths 1 and 2, with no gap or overlap.
    return QRect(x, y, PixelsDeTwips(t.droite(), echelle) - x, PixelsDeTwips(t.bas(), echelle) - y);
}

// The nearest scale wins, so a panel with its own keeps it inside a scaled window.
double EchelleDe(const QWidget* w) {
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        const QVariant v = p->property(ProprieteEchelle);
        if (v.isValid())
            return v.toDouble();
    }
    return 1.0;
}

void FixeEchelle(QWidget* fenetre, double echelle) {
    // Written this way, the test turns away NaN as well as zero and negative scales.
    if (fenetre == nullptr || !(echelle > 0))
        return;
    fenetre->setProperty(ProprieteEchelle, echelle);
    appliquePolice(fenetre);
    const auto enfants = fenetre->findChildren<QWidget*>();
    for (QWidget* w : enfants) {
        appliqueGeometrie(w);
        appliquePolice(w);
    }
    // Centring waits for a second pass because it reads the parent's size, which the first pass
    // may still change.
    for (QWidget* w : enfants) {
        if (w->property(ProprieteCentre).toBool())
            centre(w);
    }
}

double EchellePourZone(QSize zonePixels, QSize panneauTwips) {
    if (panneauTwips.width() <= 0 || panneauTwips.height() <= 0 || zonePixels.isEmpty())
        return 1.0;
    const double ex = zonePixels.width() * double(TwipsParPixel) / panneauTwips.width();
    const double ey = zonePixels.height() * double(TwipsParPixel) / panneauTwips.height();
    // A 1920 x 1080 zone gives 1.92 across and about 1.543 down; the larger factor would push the
    // panel past the bottom.
    return std::min(ex, ey);
}

void AdapteEchelleAEcran(QWidget* fenetre, int margeHaut) {
    if (fenetre == nullptr)
        return;
    QSize zone = fenetre->size();
    if (const QScreen* ecran = fenetre->screen())
        zone = ecran->geometry().size();
    // At least 1, since an empty zone would fall back to scale 1.0. A band of 30 off a 1920 x 1080
    // screen leaves 1050, which gives 1050 x 15 / 10500 = 1.5.
    zone.setHeight(std::max(1, zone.height() - std::max(0, margeHaut)));
    FixeEchelle(fenetre, EchellePourZone(zone));
}

void PlaceTwips(QWidget* w, const Twips& g) {
    if (w == nullptr)
        return;
    w->setProperty(ProprieteTwips, QRect(g.gauche, g.haut, g.largeur, g.hauteur));
    appliqueGeometrie(w);
}

void PlaceTwips(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
    PlaceTwips(w, Twips{gauche, haut, largeur, hauteur});
}

void DeplaceTwips(QWidget* w, int gauche, int haut) {
    Twips g = GeometrieTwips(w);
    g.gauche = gauche;
    g.haut = haut;
    PlaceTwips(w, g);
}

void RedimensionneTwips(QWidget* w, int largeur, int hauteur) {
    Twips g = GeometrieTwips(w);
    g.largeur = largeur;
    g.hauteur = hauteur;
    PlaceTwips(w, g);
}

Twips GeometrieTwips(const QWidget* w) {
    if (w == nullptr)
        return {};
    const QVariant v = w->property(ProprieteTwips);
    if (v.isValid()) {
        const QRect r = v.toRect();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    const double e = EchelleDe(w);
    const QRect r = w->geometry();
    return {TwipsDePixels(r.x(), e), TwipsDePixels(r.y(), e), TwipsDePixels(r.width(), e),
            TwipsDePixels(r.height(), e)};
}

void CentreDansParent(QWidget* w) {
    if (w == nullptr || w->parentWidget() == nullptr)
        return;
    w->setProperty(ProprieteCentre, true);
    QWidget* parent = w->parentWidget();
    // One filter per parent, however many children are centred in it; the parent owns it.
    if (!parent->property("voliane_recentre").toBool()) {
        parent->setProperty("voliane_recentre", true);
        parent->installEventFilter(new Recentreur(parent));
    }
    centre(w);
}

void PoliceTwips(QWidget* w, const QString& famille, double points, bool gras, bool italique) {
    if (w == nullptr)
        return;
    QFont f(famille);
    f.setBold(gras);
    f.setItalic(italique);
    w->setFont(f);
    // Must come before appliquePolice, which reads it.
    w->setProperty(ProprietePoints, points);
    appliquePolice(w);
}

} // namespace voliane
