#pragma once
// Controls of the teacher's editors, placed in twips in Arial 8.25 unless told, and the
// checks of what a teacher types before it goes into a tagged-text file.

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/twips.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace voliane {

// How the editors open the documents they write (the desktop's opener; tests record).
std::function<void(const std::filesystem::path&)>& OuvreurDocuments();

QLabel* EtiquetteEditeur(QWidget* parent, const QString& nom, const QString& texte, const Twips& g,
                         double points = 8.25, bool gras = false);
QPushButton* BoutonEditeur(QWidget* parent, const QString& nom, const QString& texte,
                           const Twips& g, const QString& infobulle = {});
QLineEdit* SaisieEditeur(QWidget* parent, const QString& nom, const Twips& g, int longueurMax = 0);
QPlainTextEdit* SaisieMultiligne(QWidget* parent, const QString& nom, const Twips& g);
// A list in Courier New whose entries may carry check boxes.
QListWidget* ListeEditeur(QWidget* parent, const QString& nom, const Twips& g);

// Entries of a list (Windows-1252), ticked or not.
void AjouteEntree(QListWidget* liste, const std::string& texte, bool coche = false,
                  bool cochable = false);
std::string TexteEntree(QListWidget* liste, int i);
bool EstCochee(QListWidget* liste, int i);
void Coche(QListWidget* liste, int i, bool coche);
int NombreCochees(QListWidget* liste);

// Why a typed value cannot be stored, in French ("" when it can): characters the files'
// code page cannot hold, "|", tabs, a key such as "[TITRE]" unless tagsPermis (a script),
// line breaks unless multiligne (they become "|"). champ names the box ("le titre").
std::string DefautSaisie(const QString& texte, const std::string& champ, bool multiligne,
                         bool tagsPermis = false);
// A multi-line box's text as stored: line breaks as "|".
std::string ValeurMultiligne(const QString& texte);
QString TexteMultiligne(const std::string& valeur);

} // namespace voliane
