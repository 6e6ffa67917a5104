/*
 * Creates the controls shared by the teacher's editors, reads and ticks list entries, and converts
 * typed text to and from its stored form. Text on screen is a QString, while entries and stored
 * values are Windows-1252 strings, with VersQt and DepuisQt between them. An editor runs
 * DefautSaisie on a box first and stores the value when the reason returned is empty;
 * ValeurMultiligne and TexteMultiligne then turn line breaks into "|" and back.
 */
#include "teacher/ui/controles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "app/ui/document.h"
#include "app/ui/texte_qt.h"

namespace voliane {

// Returns a reference to one static function object, so assigning to the result replaces the
// opener for the whole program.
std::function<void(const std::filesystem::path&)>& OuvreurDocuments() {
    static std::function<void(const std::filesystem::path&)> ouvre =
        [](const std::filesystem::path& p) { OuvreDocument(p); };
    return ouvre;
}

QLabel* EtiquetteEditeur(QWidget* parent, const QString& nom, const QString& texte, const Twips& g,
                         double points, bool gras) {
    auto* e = new QLabel(texte, parent);
    e->setObjectName(nom);
    PlaceTwips(e, g);
    PoliceTwips(e, "Arial", points, gras);
    return e;
}

QPushButton* BoutonEditeur(QWidget* parent, const QString& nom, const QString& texte,
                           const Twips& g, const QString& infobulle) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    PlaceTwips(b, g);
    PoliceTwips(b, "Arial", 8.25);
    // Keeps Enter, typed in a box of the dialog, from pressing this button.
    b->setAutoDefault(false);
    if (!infobulle.isEmpty())
        b->setToolTip(infobulle);
    return b;
}

QLineEdit* SaisieEditeur(QWidget* parent, const QString& nom, const Twips& g, int longueurMax) {
    auto* s = new QLineEdit(parent);
    s->setObjectName(nom);
    PlaceTwips(s, g);
    PoliceTwips(s, "Arial", 8.25);
    // Zero leaves Qt's own length limit in place.
    if (longueurMax > 0)
        s->setMaxLength(longueurMax);
    return s;
}

QPlainTextEdit* SaisieMultiligne(QWidget* parent, const QString& nom, const Twips& g) {
    auto* s = new QPlainTextEdit(parent);
    s->setObjectName(nom);
    PlaceTwips(s, g);
    PoliceTwips(s, "Arial", 8.25);
    // Tab moves to the next control instead of typing a tab, a character that DefautSaisie
    // refuses.
    s->setTabChangesFocus(true);
    return s;
}

QListWidget* ListeEditeur(QWidget* parent, const QString& nom, const Twips& g) {
    auto* l = new QListWidget(parent);
    l->setObjectName(nom);
    PlaceTwips(l, g);
    PoliceTwips(l, "Courier New", 8.25);
    return l;
}

// Building the item with its list appends it at once, so the flag and tick set afterwards emit
// itemChanged. A caller that listens to that signal must guard its filling loops.
void AjouteEntree(QListWidget* liste, const std::string& texte, bool coche, bool cochable) {
    auto* item = new QListWidgetItem(VersQt(texte), liste);
    if (cochable) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
    }
}

// item() gives null for a row out of range, including the -1 of a list without selection, hence
// the empty string.
std::string TexteEntree(QListWidget* liste, int i) {
    QListWidgetItem* item = liste->item(i);
    return item ? DepuisQt(item->text()) : std::string();
}

bool EstCochee(QListWidget* liste, int i) {
    QListWidgetItem* item = liste->item(i);
    return item && item->checkState() == Qt::Checked;
}

void Coche(QListWidget* liste, int i, bool coche) {
    if (QListWidgetItem* item = liste->item(i))
        item->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

int NombreCochees(QListWidget* liste) {
    int n = 0;
    for (int i = 0; i < liste->count(); ++i)
        n += EstCochee(liste, i);
    return n;
}

// Returns the first reason found, in Windows-1252 and ready to show, with champ set into the
// sentence.
std::string DefautSaisie(const QString& texte, const std::string& champ, bool multiligne,
                         bool tagsPermis) {
    if (!TexteStockable(texte))
        return "Certains caract\xE8res de " + champ +
               " ne peuvent pas \xEAtre enregistr\xE9s : remplacez-les.";
    // "|" stands for a line break in stored text, so a typed one would come back from
    // TexteMultiligne as a new line.
    if (texte.contains('|') || texte.contains('\t'))
        return "Le caract\xE8re | et les tabulations ne sont pas permis dans " + champ + ".";
    // A bracketed capital word would read as a key of the file ("[TITRE]").
    static const QRegularExpression cle(QStringLiteral("\\[[A-Z_0-9]+\\]"));
    // The pattern is looked for anywhere in the text and wants capitals, digits or underscores:
    // "voir [TITRE]" is refused, "[Titre]" passes.
    if (!tagsPermis && texte.contains(cle))
        return "Une \xE9tiquette entre crochets (comme [TITRE]) n'est pas permise dans " + champ +
               ".";
    if (!multiligne && (texte.contains('\n') || texte.contains('\r')))
        return "Les retours \xE0 la ligne ne sont pas permis dans " + champ + ".";
    return {};
}

// The pairs \r\n are replaced first, otherwise each would count as two breaks. Breaks at the end
// are dropped: "a\r\nb\n\n" is stored as "a|b".
std::string ValeurMultiligne(const QString& texte) {
    QString t = texte;
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    while (t.endsWith('\n'))
        t.chop(1);
    t.replace('\n', '|');
    return DepuisQt(t);
}

QString TexteMultiligne(const std::string& valeur) {
    QString t = VersQt(valeur);
    t.replace('|', '\n');
    return t;
}

} // namespace voliane
