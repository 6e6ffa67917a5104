#pragma once
// The helpers every screen shares: the style pass, the picture buttons' states, centring,
// picture fitting, list searches and keeping a window on top.
//
// Controls are found by objectName prefix: "Btn_" picture buttons (a BoutonImage, or a
// QLabel with an integer "tag" property), "Support_", "Coche_", "Option_" and "Etiq"
// controls get a white background from the style pass.

#include <QColor>
#include <QString>
#include <filesystem>
#include <string_view>

class QLabel;
class QWidget;

namespace voliane {

class ListeTriee;

// Colour of a &H00BBGGRR& value.
QColor CouleurVB(unsigned bgr);
// Gives a plain widget a background colour (and a text colour when given).
void Colore(QWidget* w, const QColor& fond, const QColor& texte = QColor());

// The main window whose icon and caption every other screen takes.
void DefinitFenetrePrincipale(QWidget* fenetre);
QWidget* FenetrePrincipale();
// The main window's caption, the program's own when there is no main window: the first
// part of every other screen's caption.
QString LegendeProgramme();

// Style pass: the main window's icon and caption (the program's icon when there is no
// main window), a white background, every picture button in its normal or greyed picture
// and white backgrounds by prefix.
void HabilleEcran(QWidget* ecran);
// Every picture button whose tag is above 0: normal picture when enabled, greyed when not.
void ActualiseBoutons(QWidget* ecran);
// "N": picture tag, "V": tag + 1, "G": tag + 2; any other letter does nothing.
void EtatBouton(QWidget* bouton, std::string_view etat);
// The tag of a control as a number; 0 when it has none.
int TagDe(const QWidget* controle);

// Centres a panel in its window (a window on its screen). A panel placed in twips stays
// centred when its window's scale changes.
void CentreSurEcran(QWidget* panneau);

// Clears the image, then, when the picture file exists and can be read, fits it into the
// frame without distortion (in twips, so it follows the scale) and shows it stretched.
void AjusteImage(QLabel* image, const QWidget* cadre, const std::filesystem::path& chemin);

// The first entry after index debut (-1: from the start) of a QListWidget, QComboBox or
// other item view that begins with (prefixe) or equals the Windows-1252 text, ignoring
// case as the sorted list does; -1 when none. Any other control throws
// std::invalid_argument.
int ChercheDansListe(const QWidget* liste, std::string_view texte, bool prefixe, int debut = -1);
int ChercheDansListe(const ListeTriee& liste, std::string_view texte, bool prefixe, int debut = -1);

// -1 keeps the window above all others, 0 releases it; the window is shown without being
// activated, moved or resized. Nonzero on success; any other flag does nothing and gives 0.
int FenetreAuPremierPlan(QWidget* fenetre, int drapeau);

} // namespace voliane
