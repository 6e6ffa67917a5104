#pragma once
// Screen geometry in twips, as the screens are designed: 15 twips per pixel at scale 1.
// A full-screen window carries one uniform scale factor so that its 15000 x 10500-twip
// panel fills a larger screen; every control placed with PlaceTwips, and every font set
// with PoliceTwips, follows that factor whenever it changes.
//
// Typical use in a full-screen screen:
//   auto* exo = new QWidget(this);  exo->setObjectName("Support_Exo");
//   PlaceTwips(exo, 0, 0, 15000, 10500);
//   auto* suivant = new BoutonImage(exo, "Btn_Suivant", 100);
//   PlaceTwips(suivant, 13920, 9060, 975, 975);
//   AdapteEchelleAEcran(this);           // once the window knows its screen size
//   CentreSurEcran(exo);

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace voliane {

inline constexpr int TwipsParPixel = 15;
// The design size of a full-screen panel.
inline constexpr int LargeurEcranTwips = 15000;
inline constexpr int HauteurEcranTwips = 10500;

struct Twips {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
    int droite() const { return gauche + largeur; }
    int bas() const { return haut + hauteur; }
    bool operator==(const Twips&) const = default;
};

// One coordinate in pixels at a scale (nearest pixel).
int PixelsDeTwips(double twips, double echelle = 1.0);
int TwipsDePixels(int pixels, double echelle = 1.0);
// Edges are rounded rather than sizes, so controls that touch in twips touch on screen.
QRect RectPixels(const Twips& t, double echelle = 1.0);

// The scale of the window that holds w (its own, or its nearest ancestor's); 1 by default.
double EchelleDe(const QWidget* w);
// Sets the scale of a window (or panel) and lays out again every control below it that
// was placed in twips, fonts included.
void FixeEchelle(QWidget* fenetre, double echelle);
// The uniform factor that makes a panel of the design size fill a zone, whole and
// undistorted.
double EchellePourZone(QSize zonePixels,
                       QSize panneauTwips = {LargeurEcranTwips, HauteurEcranTwips});
// FixeEchelle with the factor that makes a full-screen panel fill the window's screen
// (or its current size when it has no screen yet), less a band of margeHaut pixels at the
// top (a title line that the panel must not slide under).
void AdapteEchelleAEcran(QWidget* fenetre, int margeHaut = 0);

// Places w in its parent in twips at the parent's scale and remembers the twips, so a
// later scale change moves it too. Give w its parent first.
void PlaceTwips(QWidget* w, const Twips& g);
void PlaceTwips(QWidget* w, int gauche, int haut, int largeur, int hauteur);
void DeplaceTwips(QWidget* w, int gauche, int haut);
void RedimensionneTwips(QWidget* w, int largeur, int hauteur);
// The remembered twips of w, or its pixel geometry converted when it was never placed.
Twips GeometrieTwips(const QWidget* w);

// Centres w in its parent and keeps it centred when the scale changes.
void CentreDansParent(QWidget* w);

// A font whose size is in points (1 point = 20 twips) and follows the scale.
void PoliceTwips(QWidget* w, const QString& famille, double points, bool gras = false,
                 bool italique = false);

} // namespace voliane
