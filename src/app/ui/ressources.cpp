/*
 * Turns the SVG resources compiled into the program into pixmaps, icons and cursors. The drawing
 * functions build a resource path and pass it to dessine, which gets a parsed renderer from rendu
 * and paints it at the wanted size and pixel ratio. Two caches serve this: rendu's own table of
 * renderers, and Qt's shared pixmap cache, which may drop entries that are then painted again. A
 * missing or invalid file comes out as a null pixmap, an empty size or the arrow cursor.
 */
#include "app/ui/ressources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace voliane {

namespace {

QSvgRenderer* rendu(const QString& chemin) {
    // Renderers are kept: every button repaint would otherwise parse its SVG again.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(chemin);
    if (it == cache.end()) {
        std::shared_ptr<QSvgRenderer> r;
        if (QFile::exists(chemin)) {
            r = std::make_shared<QSvgRenderer>(chemin);
            if (!r->isValid())
                r.reset();
        }
        // A missing or invalid file is stored as a null pointer too, so it is not looked for
        // again. The cache owns the renderer; callers must not delete it.
        it = cache.insert(chemin, r);
    }
    return it->get();
}

QPixmap dessine(const QString& chemin, QSize taille, qreal ratio) {
    QSvgRenderer* r = rendu(chemin);
    if (r == nullptr || taille.isEmpty())
        return {};
    if (ratio <= 0)
        ratio = 1.0;
    const QString cle = QStringLiteral("voliane:%1:%2x%3@%4")
                            .arg(chemin)
                            .arg(taille.width())
                            .arg(taille.height())
                            .arg(ratio);
    QPixmap p;
    if (QPixmapCache::find(cle, &p))
        return p;
    // Sizes here are in real pixels, rounded up: 15 at ratio 1.25 is 18.75, so 19.
    p = QPixmap(QSize(static_cast<int>(std::ceil(taille.width() * ratio)),
                      static_cast<int>(std::ceil(taille.height() * ratio))));
    p.fill(Qt::transparent);
    {
        QPainter peintre(&p);
        peintre.setRenderHint(QPainter::Antialiasing);
        r->render(&peintre, QRectF(QPointF(0, 0), QSizeF(p.size())));
    }
    // Set after painting: the render above works in real pixels, and a ratio set earlier would
    // scale the painter's coordinates.
    p.setDevicePixelRatio(ratio);
    QPixmapCache::insert(cle, p);
    return p;
}

struct PointChaud {
    const char* nom;
    int x;
    int y;
};
// Hot spots on the 32 x 32 design: the fingertip, the palm, the pencil's point.
constexpr PointChaud PointsChauds[] = {
    {CurseurDoigtPointe, 12, 2},
    {CurseurSaisir, 16, 14},
    {CurseurCrayon, 2, 29},
};

} // namespace

QString CheminImage(int numero) {
    return QStringLiteral(":/images/%1.svg").arg(numero);
}

bool ImageExiste(int numero) {
    return numero > 0 && QFile::exists(CheminImage(numero));
}

std::vector<int> NumerosImages() {
    std::vector<int> numeros;
    const auto noms = QDir(QStringLiteral(":/images")).entryList({QStringLiteral("*.svg")});
    for (const QString& nom : noms) {
        bool ok = false;
        // Drops ".svg", so "100.svg" gives 100; a name that is not a number is skipped.
        const int n = nom.chopped(4).toInt(&ok);
        if (ok)
            numeros.push_back(n);
    }
    // The folder lists by name, where "10" comes before "2".
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

QSize TailleImage(int numero) {
    QSvgRenderer* r = numero > 0 ? rendu(CheminImage(numero)) : nullptr;
    return r != nullptr ? r->defaultSize() : QSize();
}

QPixmap PixmapImage(int numero, QSize taille, qreal ratio) {
    if (numero <= 0)
        return {};
    return dessine(CheminImage(numero), taille, ratio);
}

QIcon IconeProgramme() {
    QIcon icone;
    for (int cote : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap p = dessine(QStringLiteral(":/icone/voliane.svg"), QSize(cote, cote), 1.0);
        if (!p.isNull())
            icone.addPixmap(p);
    }
    return icone;
}

QStringList NomsCurseurs() {
    return {QString::fromLatin1(CurseurDoigtPointe), QString::fromLatin1(CurseurSaisir),
            QString::fromLatin1(CurseurCrayon)};
}

QString CheminCurseur(const QString& nom) {
    return QStringLiteral(":/curseurs/%1.svg").arg(nom);
}

QCursor CurseurProgramme(const QString& nom) {
    for (const PointChaud& pc : PointsChauds) {
        if (nom != QLatin1String(pc.nom))
            continue;
        qreal ratio = 1.0;
        if (const QScreen* ecran = QGuiApplication::primaryScreen())
            ratio = ecran->devicePixelRatio();
        const QPixmap p = dessine(CheminCurseur(nom), QSize(32, 32), ratio);
        if (p.isNull())
            break;
        // The hot spot stays in the units of the 32 x 32 design, even when the pixmap holds 64 x
        // 64 real pixels at ratio 2.
        return QCursor(p, pc.x, pc.y);
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace voliane
