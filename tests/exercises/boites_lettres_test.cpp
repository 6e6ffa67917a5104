// Letter boxes: the class of each letter and the boxes a screen shows and clicks.
#include "exercises/boites_lettres.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <string_view>

#include "app/ui/bouton_image.h"
#include "app/ui/twips.h"
#include "exercises/ui/boites_lettres.h"

namespace voliane {
namespace {

TEST(BoitesLettres, ClasseDeChaqueLettre) {
    struct Cas {
        const char* lettres;
        int classe;
        int image;
    };
    const Cas cas[] = {
        {"aceimnorsuvwxz", kBoiteCourte, 400},
        {"bdfhklt", kBoiteHaute, 410},
        {"gjpqy", kBoiteDescendante, 420},
        {"\xE9", kBoiteAigu, 430},                        // é
        {"\xE0\xE8\xF9", kBoiteGrave, 440},               // à è ù
        {"\xE2\xEA\xEE\xF4\xFB", kBoiteCirconflexe, 450}, // â ê î ô û
        {"\xE7", kBoiteCedille, 460},                     // ç
        {"\xE4\xEB\xEF\xF6\xFC", kBoiteTrema, 470},       // ä ë ï ö ü
        {"'- 09\xC9", kSansBoite, 0},                     // apostrophe, hyphen, digits, É
    };
    for (const Cas& c : cas) {
        for (const char* p = c.lettres; *p; ++p) {
            const auto u = static_cast<unsigned char>(*p);
            EXPECT_EQ(ClasseLettre(u), c.classe) << int(u);
            EXPECT_EQ(ImageBoite(ClasseLettre(u)), c.image) << int(u);
        }
    }
    // Capitals (and ß) are tall in an outline, boxless where the screen asks so.
    for (const unsigned char u : std::string_view("ANZ\xDF")) {
        EXPECT_EQ(ClasseLettre(u), kBoiteHaute);
        EXPECT_EQ(ClasseLettre(u, false), kSansBoite);
    }
}

TEST(BoitesLettres, CodeDeSilhouette) {
    EXPECT_EQ(CodeSilhouette("\xE9l\xE8ve"), "42511"); // élève
    EXPECT_EQ(CodeSilhouette("chat"), "1212");
    EXPECT_EQ(CodeSilhouette("No\xEBl"), "2182");     // Noël
    EXPECT_EQ(CodeSilhouette("gar\xE7on"), "311711"); // garçon
    // Apostrophes and hyphens add no box.
    EXPECT_EQ(CodeSilhouette("l'arc-en-ciel"), "2111111112");
    EXPECT_EQ(CodeSilhouette(""), "");
}

// An exercise panel at a scale.
struct Panneau : QWidget {
    explicit Panneau(double echelle) {
        PlaceTwips(this, 0, 0, 15000, 10500);
        FixeEchelle(this, echelle);
    }
};

TEST(BoitesLettres, RangeeContigueCliquable) {
    Panneau panneau(1.0);
    auto* rangee = new BoitesLettres(&panneau, "Let0", 15);
    panneau.show();
    EXPECT_FALSE(rangee->isVisible());
    ASSERT_NE(panneau.findChild<BoutonImage*>("Let0_14"), nullptr);

    rangee->MontreCode(CodeSilhouette("\xE9l\xE8ve"), 6505, 3000, 435.67, 810);
    ASSERT_EQ(rangee->Montrees(), 5);
    const int images[] = {430, 410, 440, 400, 400};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rangee->Boite(i)->Tag(), images[i]);
        EXPECT_EQ(rangee->Boite(i)->Image(), images[i]);
        EXPECT_TRUE(rangee->Boite(i)->isVisible());
    }
    EXPECT_FALSE(rangee->Boite(5)->isVisible());
    // The boxes touch, whatever the fractional width, and stand where they were placed.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(
            rangee->Boite(i)->mapTo(&panneau, QPoint(0, 0)).x(),
            rangee->Boite(i - 1)->mapTo(&panneau, QPoint(rangee->Boite(i - 1)->width(), 0)).x());
    }
    EXPECT_EQ(rangee->Boite(0)->mapTo(&panneau, QPoint(0, 0)), QPoint(PixelsDeTwips(6505), 200));
    EXPECT_EQ(rangee->Boite(4)->mapTo(&panneau, QPoint(rangee->Boite(4)->width(), 0)).x(),
              PixelsDeTwips(6505 + 5 * 435.67));

    // A click names the box; holding the mouse down does not show the filled picture.
    QSignalSpy clics(rangee, &BoitesLettres::clique);
    QTest::mousePress(rangee->Boite(2), Qt::LeftButton);
    EXPECT_EQ(rangee->Boite(2)->Image(), 440);
    QTest::mouseRelease(rangee->Boite(2), Qt::LeftButton);
    ASSERT_EQ(clics.count(), 1);
    EXPECT_EQ(clics.at(0).at(0).toInt(), 2);

    // A wrong outline: red boxes that no longer answer.
    rangee->Active(false);
    rangee->FixeEtatTous(kEtatBoiteRouge);
    EXPECT_EQ(rangee->Boite(0)->Image(), 433);
    EXPECT_EQ(rangee->Boite(3)->Image(), 403);
    QTest::mouseClick(rangee->Boite(3), Qt::LeftButton);
    EXPECT_EQ(clics.count(), 1);

    // A shorter word hides the rest and clears the disabled state.
    rangee->MontreCode("13", 6505, 3000, 435.67, 810);
    EXPECT_TRUE(rangee->Boite(1)->isEnabled());
    EXPECT_EQ(rangee->Boite(1)->Image(), 420);
    EXPECT_FALSE(rangee->Boite(2)->isVisible());
    EXPECT_EQ(rangee->Boite(2)->Tag(), 0);
    rangee->Cache();
    EXPECT_FALSE(rangee->isVisible());
}

TEST(BoitesLettres, BoitesGroupeesAvecEcarts) {
    Panneau panneau(2.0);
    auto* boites = new BoitesLettres(&panneau, "Symbole", 20);
    panneau.show();
    // Three boxes with a syllable gap before the third; more boxes than exist are left out.
    std::vector<BoiteLettre> b = {{420, 3000}, {400, 3600}, {410, 4600}};
    boites->Montre(b, 7000, 600, 1200);
    EXPECT_EQ(boites->Montrees(), 3);
    EXPECT_EQ(boites->Boite(2)->mapTo(&panneau, QPoint(0, 0)),
              QPoint(PixelsDeTwips(4600, 2.0), PixelsDeTwips(7000, 2.0)));
    EXPECT_EQ(boites->Boite(2)->height(), PixelsDeTwips(1200, 2.0));
    // Clicks between the boxes reach what lies under the row, not the row.
    EXPECT_EQ(panneau.childAt(PixelsDeTwips(4300, 2.0), PixelsDeTwips(7600, 2.0)), nullptr);
    boites->FixeEtat(0, kEtatBoiteRemplie);
    EXPECT_EQ(boites->Boite(0)->Image(), 421);
    boites->Montre(std::vector<BoiteLettre>(25, {400, 0}), 0, 300, 600);
    EXPECT_EQ(boites->Montrees(), 20);
}

} // namespace
} // namespace voliane
