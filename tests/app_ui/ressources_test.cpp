/*
 * Checks the numbered pictures, the cursors and the program icon as the screens get them. A
 * picture's number is its family's first number plus its state, so the first test walks a table of
 * families and asks for each state at two pixel ratios. The second test compares states within
 * some families, and the third goes through the cursor names. Counting visible pixels catches a
 * picture that loads but is blank.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "app/ui/ressources.h"

using namespace voliane;

namespace {

// How many of a picture's pixels are not transparent.
int pixelsVisibles(const QPixmap& p) {
    const QImage img = p.toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

} // namespace

TEST(Ressources, ChaqueImageDansTousSesEtats) {
    struct Famille {
        int numero;
        int etats;
        QSize taille;
    };
    std::vector<Famille> familles;
    for (int n : {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 250})
        familles.push_back({n, 3, {64, 64}});
    familles.push_back({220, 4, {64, 64}});
    for (int n : {300, 310, 320, 330})
        familles.push_back({n, 3, {128, 128}});
    // This family starts at 341, not on a ten, so its states are 341, 342 and 343.
    familles.push_back({341, 3, {128, 128}});
    for (int n = 400; n <= 470; n += 10)
        familles.push_back({n, 4, {70, 130}});
    familles.push_back({480, 4, {130, 70}});

    for (const Famille& f : familles) {
        for (int e = 0; e < f.etats; ++e) {
            const int n = f.numero + e;
            SCOPED_TRACE(n);
            ASSERT_TRUE(ImageExiste(n));
            EXPECT_EQ(TailleImage(n), f.taille);
            for (qreal ratio : {1.0, 2.0}) {
                const QPixmap p = PixmapImage(n, f.taille, ratio);
                ASSERT_FALSE(p.isNull());
                EXPECT_EQ(p.size(), f.taille * ratio);
                // The floor grows with the ratio, not its square: a 64 x 64 picture needs over 204
                // visible pixels of 4096 at ratio 1, and over 409 of 16384 at ratio 2.
                EXPECT_GT(pixelsVisibles(p), f.taille.width() * f.taille.height() * ratio / 20);
            }
        }
    }
    // 105 falls between 100 to 102 and 110, so it must give a null pixmap, not a neighbour's
    // picture.
    EXPECT_FALSE(ImageExiste(105));
    EXPECT_TRUE(PixmapImage(105, {64, 64}).isNull());
}

TEST(Ressources, EtatsDistincts) {
    // Pressed and greyed pictures are not copies of the normal one.
    for (int n : {100, 130, 220, 300, 400, 480}) {
        SCOPED_TRACE(n);
        // All three states are asked for at one size, whatever the family's own, so that the
        // comparison bears on their content.
        const QImage a = PixmapImage(n, {64, 64}).toImage();
        const QImage b = PixmapImage(n + 1, {64, 64}).toImage();
        const QImage c = PixmapImage(n + 2, {64, 64}).toImage();
        EXPECT_NE(a, b);
        EXPECT_NE(a, c);
        EXPECT_NE(b, c);
    }
}

TEST(Ressources, CurseursEtIcone) {
    ASSERT_EQ(NomsCurseurs().size(), 3);
    for (const QString& nom : NomsCurseurs()) {
        SCOPED_TRACE(nom.toStdString());
        EXPECT_TRUE(QFile::exists(CheminCurseur(nom)));
        const QCursor c = CurseurProgramme(nom);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor);
        EXPECT_FALSE(c.pixmap().isNull());
        EXPECT_GT(pixelsVisibles(c.pixmap()), 50);
    }
    EXPECT_EQ(CurseurProgramme(QStringLiteral("INCONNU")).shape(), Qt::ArrowCursor);
    const QIcon icone = IconeProgramme();
    ASSERT_FALSE(icone.isNull());
    EXPECT_FALSE(icone.pixmap(32, 32).isNull());
}
