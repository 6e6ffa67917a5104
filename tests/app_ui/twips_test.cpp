/*
 * Checks the conversion of positions, sizes and fonts from twips to pixels, at 15 twips per pixel
 * times a scale. A full panel of 15000 x 10500 twips is thus 1000 x 700 pixels at scale 1.
 * Controls are placed first, then the scale set on the window must reach those already placed
 * below it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "app/ui/ecran.h"
#include "app/ui/twips.h"

using namespace voliane;

TEST(Twips, QuinzeTwipsParPixelAEchelleUn) {
    QWidget fenetre;
    QWidget panneau(&fenetre);
    PlaceTwips(&panneau, 0, 0, 15000, 10500);
    EXPECT_EQ(panneau.geometry(), QRect(0, 0, 1000, 700));
    QWidget bouton(&panneau);
    PlaceTwips(&bouton, 13920, 9060, 975, 975);
    EXPECT_EQ(bouton.geometry(), QRect(928, 604, 65, 65));
    EXPECT_EQ(GeometrieTwips(&bouton), (Twips{13920, 9060, 975, 975}));
    DeplaceTwips(&bouton, 13920, 720);
    EXPECT_EQ(bouton.geometry(), QRect(928, 48, 65, 65));
    // A control that was never placed in twips reads back from its pixels.
    QWidget libre(&panneau);
    libre.setGeometry(10, 20, 30, 40);
    EXPECT_EQ(GeometrieTwips(&libre), (Twips{150, 300, 450, 600}));
}

TEST(Twips, BordsContigusRestentContigus) {
    // Two boxes that touch in twips touch on screen at any scale.
    for (double e : {1.0, 1.37, 1.5428, 2.25}) {
        SCOPED_TRACE(e);
        const QRect a = RectPixels({100, 0, 487, 487}, e);
        const QRect b = RectPixels({587, 0, 487, 487}, e);
        // QRect::right() is the last column inside, hence the + 1. Edges matter here: at 1.37, a
        // start of 9.13 and a width of 44.48 rounded separately end at 53, but the next box starts
        // at 53.61, which rounds to 54.
        EXPECT_EQ(a.right() + 1, b.left());
    }
}

TEST(Twips, LePanneauPleinEcranRemplitUnGrandEcran) {
    const double e = EchellePourZone(QSize(1920, 1080));
    EXPECT_NEAR(e, 1080.0 / 700.0, 1e-9); // the height limits it
    EXPECT_NEAR(EchellePourZone(QSize(1000, 700)), 1.0, 1e-9);
    // Here the width limits: 2000 / 1000 is less than 2000 / 700.
    EXPECT_NEAR(EchellePourZone(QSize(2000, 2000)), 2.0, 1e-9);

    QWidget fenetre;
    fenetre.resize(1920, 1080);
    auto* exo = new QWidget(&fenetre);
    exo->setObjectName("Support_Exo");
    PlaceTwips(exo, 0, 0, 15000, 10500);
    auto* suivant = new QWidget(exo);
    PlaceTwips(suivant, 13920, 9060, 975, 975);
    auto* etiquette = new QLabel(exo);
    PlaceTwips(etiquette, 240, 1320, 3480, 435);
    PoliceTwips(etiquette, "Arial", 18, true);
    // A point is 20 twips, so 18 points make 360 twips, or 24 pixels.
    EXPECT_EQ(etiquette->font().pixelSize(), 24);
    EXPECT_TRUE(etiquette->font().bold());

    FixeEchelle(&fenetre, e);
    CentreSurEcran(exo);
    EXPECT_EQ(exo->height(), 1080);
    EXPECT_EQ(exo->width(), 1543);
    EXPECT_EQ(exo->x(), (1920 - 1543) / 2);
    EXPECT_EQ(exo->y(), 0);
    EXPECT_EQ(suivant->geometry(), RectPixels({13920, 9060, 975, 975}, e));
    // The edges fall at 1431.77 and 1532.06, rounded to 1432 and 1532.
    EXPECT_EQ(suivant->width(), 100);
    EXPECT_EQ(etiquette->font().pixelSize(), 37); // 24 px x 1.543
    EXPECT_DOUBLE_EQ(EchelleDe(suivant), e);

    // Back to scale 1: everything follows, the panel stays centred.
    FixeEchelle(&fenetre, 1.0);
    EXPECT_EQ(exo->size(), QSize(1000, 700));
    EXPECT_EQ(exo->pos(), QPoint(460, 190));
    EXPECT_EQ(suivant->geometry(), QRect(928, 604, 65, 65));
    EXPECT_EQ(etiquette->font().pixelSize(), 24);
    // And when the window changes size.
    fenetre.show();
    // The window is shown first because Qt holds back resize events for a hidden widget. The panel
    // then recentres without another call: (1200 - 1000) / 2 and (900 - 700) / 2.
    fenetre.resize(1200, 900);
    EXPECT_EQ(exo->pos(), QPoint(100, 100));
}
