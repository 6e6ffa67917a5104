// Draws every picture resource of the program in every state, the cursors and the window
// icon on one contact sheet, at 1x and 2x, so the whole set can be reviewed at a glance.
// Usage: planche_ressources [output folder]   (writes planche_1x.png and planche_2x.png)
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/ui/ressources.h"

using namespace voliane;

namespace {

// Sizes here are in logical pixels, the unit disposition works in; planche applies the scale
// later, so both sheets share one layout.
constexpr int Marge = 16;
constexpr int Legende = 16;
constexpr int Ecart = 10;
constexpr int LargeurPage = 1180;

// Runs of consecutive numbers: one picture and its states.
std::vector<std::vector<int>> familles() {
    std::vector<std::vector<int>> f;
    // A number joins the current run only when it is exactly one more than the last: 10, 11, 12,
    // 20 gives {10, 11, 12} and {20}. Testing for an empty list first keeps back() from being
    // called on nothing.
    for (int n : NumerosImages()) {
        if (f.empty() || n != f.back().back() + 1)
            f.push_back({});
        f.back().push_back(n);
    }
    return f;
}

// One cell of the sheet. disposition sets just one of image, curseur and icone; the others keep
// their zero or empty value, by which planche tells the kinds apart.
struct Case {
    QRect rect; // where the picture goes, in logical pixels
    QString texte;
    int image = 0;   // a picture resource, or
    QString curseur; // a cursor, or
    int icone = 0;   // the icon at this size
};

// Places the cells from left to right in rows and sets hauteur to the full page height, which
// planche needs before it can create the image.
std::vector<Case> disposition(int& hauteur) {
    std::vector<Case> cases;
    int x = Marge, y = Marge + 24, hauteurLigne = 0;
    auto ajoute = [&](QSize taille, Case c, int avance) {
        // Wraps before placing a picture that would cross the right margin, at 1180 - 16 = 1164.
        // The tallest picture of the finished row sets how far y moves down.
        if (x + taille.width() > LargeurPage - Marge) {
            x = Marge;
            y += hauteurLigne + Legende + Ecart;
            hauteurLigne = 0;
        }
        c.rect = QRect(QPoint(x, y), taille);
        cases.push_back(c);
        x += taille.width() + avance;
        hauteurLigne = std::max(hauteurLigne, taille.height());
    };
    const char* etats[] = {"N", "V", "G", "4"};
    for (const auto& famille : familles()) {
        int largeur = 0;
        for (int n : famille)
            largeur += TailleImage(n).width() + 4;
        // Starts a new row when the whole run does not fit, so that its states stay side by side.
        // A run wider than a full row is still broken up by ajoute.
        if (x + largeur > LargeurPage - Marge) {
            x = Marge;
            y += hauteurLigne + Legende + Ecart;
            hauteurLigne = 0;
        }
        for (size_t i = 0; i < famille.size(); ++i) {
            Case c;
            c.image = famille[i];
            // The index stops at 3, so the fourth state and those after it are all labelled "4".
            c.texte = QStringLiteral("%1 %2").arg(famille[i]).arg(etats[std::min<size_t>(i, 3)]);
            ajoute(TailleImage(famille[i]), c, i + 1 == famille.size() ? 3 * Ecart : 4);
        }
    }
    // With x at the page width no picture fits, so the next call to ajoute starts a new row.
    x = LargeurPage;
    for (const QString& nom : NomsCurseurs()) {
        Case c;
        c.curseur = nom;
        c.texte = nom.mid(7).toLower();
        ajoute(QSize(32, 32), c, 5 * Ecart);
    }
    for (int cote : {16, 32, 64, 128}) {
        Case c;
        c.icone = cote;
        c.texte = QStringLiteral("icône %1").arg(cote);
        ajoute(QSize(cote, cote), c, 3 * Ecart);
    }
    hauteur = y + hauteurLigne + Legende + Marge;
    return cases;
}

bool planche(const QString& fichier, qreal echelle) {
    int hauteur = 0;
    const auto cases = disposition(hauteur);
    // At scale 2 the image is 2360 pixels wide. The device pixel ratio, set before the painter
    // opens, lets the drawing below keep logical coordinates.
    QImage img(QSize(LargeurPage, hauteur) * echelle, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(echelle);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(80, 128, 128));
    QFont titre = f;
    titre.setPixelSize(16);
    titre.setBold(true);
    p.setFont(titre);
    p.drawText(Marge, Marge + 14,
               QStringLiteral("Voliane : images du programme (%1x)").arg(echelle));
    p.setFont(f);
    for (const Case& c : cases) {
        // A faint frame shows the picture's bounds.
        p.setPen(QColor(230, 230, 230));
        p.setBrush(Qt::NoBrush);
        // Half a pixel outwards puts the one-pixel line just outside the picture, and on whole
        // pixels at 1x despite antialiasing.
        p.drawRect(QRectF(c.rect).adjusted(-0.5, -0.5, 0.5, 0.5));
        if (c.image > 0) {
            p.drawPixmap(c.rect.topLeft(), PixmapImage(c.image, c.rect.size(), echelle));
        } else if (!c.curseur.isEmpty()) {
            // Two grey squares on the white page make a checkerboard, so that both light and
            // transparent parts of a cursor can be seen.
            p.fillRect(QRect(c.rect.topLeft(), QSize(16, 16)), QColor(200, 200, 200));
            p.fillRect(QRect(c.rect.topLeft() + QPoint(16, 16), QSize(16, 16)),
                       QColor(200, 200, 200));
            const QCursor k = CurseurProgramme(c.curseur);
            QPixmap px = k.pixmap();
            // Shows the cursor 32 logical pixels wide whatever its pixmap's size: 64 pixels give a
            // ratio of 2.
            px.setDevicePixelRatio(px.width() / 32.0);
            p.drawPixmap(c.rect.topLeft(), px);
            p.setPen(Qt::red);
            p.drawEllipse(QPointF(c.rect.topLeft() + k.hotSpot()), 1.5, 1.5);
        } else if (c.icone > 0) {
            p.drawPixmap(c.rect, IconeProgramme().pixmap(QSize(c.icone, c.icone), echelle));
        }
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRect(c.rect.left() - 20, c.rect.bottom() + 2, c.rect.width() + 40, Legende),
                   Qt::AlignHCenter | Qt::AlignTop, c.texte);
    }
    p.end();
    return img.save(fichier);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform when it is constructed. The final 0
    // keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(dossier);
    if (NumerosImages().empty()) {
        std::fprintf(stderr, "Aucune image compilée dans le programme.\n");
        return 1;
    }
    bool ok = true;
    // A sheet that fails does not stop the other one, but the exit code is then 1.
    for (int e : {1, 2}) {
        const QString f = QDir(dossier).filePath(QStringLiteral("planche_%1x.png").arg(e));
        if (planche(f, e))
            std::printf("%s\n", qPrintable(f));
        else
            ok = false;
    }
    return ok ? 0 : 1;
}
