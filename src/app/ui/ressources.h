#pragma once
// The program's own pictures, compiled into the program from resources/:
//   ":/images/<n>.svg"    picture resource n; a picture button with tag n shows n (normal),
//                         n + 1 (pressed), n + 2 (greyed) and, for the answer boxes, n + 3;
//   ":/curseurs/<NOM>.svg" the cursors CURSEURDOIGTPOINTE, CURSEURSAISIR, CURSEURCRAYON;
//   ":/icone/voliane.svg"  the window icon.
// Each SVG's width and height are the picture's design size in pixels (64 x 64 for most
// buttons, 128 x 128 for the large answer buttons, 70 x 130 for the outline boxes).

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace voliane {

QString CheminImage(int numero);
bool ImageExiste(int numero);
// Every picture resource present, in increasing order.
std::vector<int> NumerosImages();
// Design size in pixels; empty when the resource does not exist.
QSize TailleImage(int numero);
// The picture stretched to the given size (in device-independent pixels) and rendered
// at the device pixel ratio; a null pixmap when the resource does not exist.
QPixmap PixmapImage(int numero, QSize taille, qreal ratio = 1.0);

QIcon IconeProgramme();

inline constexpr const char* CurseurDoigtPointe = "CURSEURDOIGTPOINTE";
inline constexpr const char* CurseurSaisir = "CURSEURSAISIR";
inline constexpr const char* CurseurCrayon = "CURSEURCRAYON";
QStringList NomsCurseurs();
// The named cursor (32 x 32 at scale 1, with its hot spot); the arrow for an unknown name.
QCursor CurseurProgramme(const QString& nom);
QString CheminCurseur(const QString& nom);

} // namespace voliane
