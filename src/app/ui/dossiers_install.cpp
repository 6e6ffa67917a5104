/*
 * Edits the two installation paths and saves them for the next start. The constructor loads the
 * saved values and the defaults and builds the controls; the buttons beside and below the lines
 * only change their text, and nothing is saved until Enregistre runs. Index 0 is the results
 * folder and index 1 the documents folder in Saisie_, defaut_ and the constructor's arrays, so
 * these must stay in the same order. The program folder given at construction serves to read,
 * resolve and save the paths.
 */
#include "app/ui/dossiers_install.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "app/demarrage.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/texte.h"
#include "app/ui/choisit_dossier.h"
#include "app/ui/demarrage_ui.h"
#include "app/ui/texte_qt.h"

namespace voliane {

namespace {

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, QRect place) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    // Qt makes push buttons in a dialog auto-default, so Enter in a path line would press one of
    // them; this turns that off.
    b->setAutoDefault(false);
    return b;
}

// The icon comes from the parent's style, so parent must not be null.
QToolButton* Symbole(QWidget* parent, const QString& nom, QStyle::StandardPixmap icone,
                     const QString& bulle, QRect place) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setIcon(parent->style()->standardIcon(icone));
    b->setToolTip(bulle);
    b->setGeometry(place);
    return b;
}

} // namespace

DossiersInstall::DossiersInstall(const QString& titre, const std::filesystem::path& programme,
                                 QWidget* parent)
    : QDialog(parent), programme_(programme) {
    setObjectName("DossiersInstall");
    setWindowTitle(titre + QString::fromUtf8(" - Paramètres d'installation"));
    // The controls are placed at fixed pixel positions without a layout, so the window must not be
    // resized.
    setFixedSize(720, 420);
    // The folder dialog gets this window as parent. Parcourir goes through the function object, so
    // setChoisisseur can replace the dialog without changing it.
    choisisseur_ = [this](const QString& t, const QString& initial) {
        return ChoisitDossier(t, initial, this);
    };

    const CheminsInstallation defaut = CheminsParDefaut(programme);
    // Kept apart from the defaults: the lines start with the saved values, while the reset buttons
    // put the defaults back.
    const CheminsInstallation valeurs = LitCheminsInstallation(programme);
    defaut_[0] = VersQt(defaut.etablissement);
    defaut_[1] = VersQt(defaut.documents);
    const QString valeur[2] = {VersQt(valeurs.etablissement), VersQt(valeurs.documents)};
    const char* tags[2] = {"etablissement", "documents"};
    const QString libelles[2] = {QString::fromUtf8("*Bilans, groupes, élèves, suivis :"),
                                 QString::fromUtf8("Documents utilisateur, impressions :")};
    for (int i = 0; i < 2; ++i) {
        const int haut = 16 + i * 60;
        auto* etiq = new QLabel(libelles[i], this);
        etiq->setObjectName(QString("etiq_%1").arg(i));
        etiq->setGeometry(16, haut, 620, 20);
        Saisie_[i] = new QLineEdit(valeur[i], this);
        Saisie_[i]->setObjectName(QString("Saisie_%1").arg(i));
        Saisie_[i]->setProperty("tag", tags[i]);
        Saisie_[i]->setGeometry(16, haut + 22, 620, 26);
        auto* parcourir = Symbole(this, QString("Btn_Parcourir_%1").arg(i), QStyle::SP_DirOpenIcon,
                                  "Parcourir", {642, haut + 22, 28, 26});
        auto* parDefaut =
            Symbole(this, QString("Btn_ParDefaut_%1").arg(i), QStyle::SP_DialogResetButton,
                    QString::fromUtf8("Par défaut"), {676, haut + 22, 28, 26});
        // The row number is captured by value, since the click comes long after the loop variable
        // is gone.
        connect(parcourir, &QToolButton::clicked, this, [this, i] { Parcourir(i); });
        connect(parDefaut, &QToolButton::clicked, this,
                [this, i] { Saisie_[i]->setText(defaut_[i]); });
    }

    auto* Btn_Defaut =
        Bouton(this, "Btn_Defaut", QString::fromUtf8("Par &défaut"), {16, 140, 150, 30});
    auto* Btn_CleUSB =
        Bouton(this, "Btn_CleUSB", QString::fromUtf8("Sur &clé USB (rien en dehors du dossier)"),
               {176, 140, 260, 30});
    auto* Btn_Reseau =
        Bouton(this, "Btn_Reseau",
               QString::fromUtf8("En réseau (chemin temporaire de chaque &poste sous Windows)"),
               {16, 178, 420, 30});
    auto* Btn_Ok = Bouton(this, "Btn_Ok", "&Ok", {500, 370, 100, 32});
    auto* Btn_Annuler = Bouton(this, "Btn_Annuler", "&Annuler", {608, 370, 100, 32});
    // Fills both lines at once. The slots below take a copy of this lambda, because the local one
    // no longer exists when a button is clicked.
    const auto met = [this](const CheminsInstallation& c) {
        Saisie_[0]->setText(VersQt(c.etablissement));
        Saisie_[1]->setText(VersQt(c.documents));
    };
    connect(Btn_Defaut, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 2; ++i)
            Saisie_[i]->setText(defaut_[i]);
    });
    connect(Btn_CleUSB, &QPushButton::clicked, this, [met] { met(CheminsCleUSB()); });
    connect(Btn_Reseau, &QPushButton::clicked, this, [met] { met(CheminsReseau()); });
    // Ok goes to Enregistre and not straight to accept, so a refused save leaves the dialog open.
    connect(Btn_Ok, &QPushButton::clicked, this, &DossiersInstall::Enregistre);
    connect(Btn_Annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* etiq4 = new QLabel(
        QString::fromUtf8(
            "Dans le cas d'un chemin réseau UNC, on peut utiliser un copier/coller du chemin "
            "depuis l'Explorateur Windows.\n"
            "1 - Faites une copie du dossier des Bilans à l'endroit souhaité.\n"
            "2 - Modifiez les chemins depuis ici.\n"
            "3 - Effacez éventuellement le dossier d'origine.\n"
            "Ces chemins ne doivent être modifiés que dans le cas d'une installation sur "
            "réseau, clé USB, ou de problèmes de fonctionnement du logiciel."),
        this);
    etiq4->setObjectName("etiq_4");
    etiq4->setWordWrap(true);
    etiq4->setGeometry(16, 218, 690, 100);
    auto* etiq5 =
        new QLabel(QString::fromUtf8(
                       "\nEn réseau, le dossier *Bilans doit être commun à tous les utilisateurs"),
                   this);
    etiq5->setObjectName("etiq_5");
    etiq5->setGeometry(16, 318, 690, 44);
    QFont gras = etiq5->font();
    gras.setBold(true);
    etiq5->setFont(gras);
    etiq5->setStyleSheet("color: #800000;");
}

void DossiersInstall::Parcourir(int ligne) {
    // The chooser opens on the folder the line names, "{app}" and "{tmp}" worked out.
    bool ok = true;
    // When the line is empty or its text cannot be converted, there is nothing to resolve and the
    // chooser gets the text as it stands.
    const std::string valeur = DepuisQt(Saisie_[ligne]->text(), &ok);
    const QString initial = ok && !valeur.empty()
                                ? VersQt(TexteDossier(DossierRedirige(valeur, programme_)))
                                : Saisie_[ligne]->text();
    QString choisi = choisisseur_("Choisissez un dossier", initial);
    // A cancelled chooser leaves the line as it was.
    if (choisi.isEmpty())
        return;
    // The chosen path ends with exactly the separator it had, or gains one: "/home/ecole" becomes
    // "/home/ecole/".
    if (!choisi.endsWith('/') && !choisi.endsWith('\\'))
        choisi += '/';
    Saisie_[ligne]->setText(choisi);
}

void DossiersInstall::Enregistre() {
    const std::string titre = DepuisQt(windowTitle());
    CheminsInstallation c;
    // One flag for each path, so a good second conversion cannot hide a failed first one. Both are
    // tested before the save, so a half-converted pair is never written.
    bool ok[2] = {true, true};
    c.etablissement = DepuisQt(Saisie_[0]->text(), &ok[0]);
    c.documents = DepuisQt(Saisie_[1]->text(), &ok[1]);
    if (!ok[0] || !ok[1]) {
        Signale(Utf8VersCp1252("Un des chemins contient des caractères que le logiciel ne "
                               "peut pas enregistrer."),
                titre, Icone::Avertissement);
        return;
    }
    // On failure the typed paths stay in the lines, and the user can try again or cancel.
    if (!EnregistreCheminsInstallation(programme_, c)) {
        Signale(Utf8VersCp1252("Le fichier chemins.txt n'a pas pu être enregistré dans le "
                               "dossier du programme."),
                titre, Icone::Erreur);
        return;
    }
    Signale(Utf8VersCp1252("Les modifications seront prises en compte au prochain lancement "
                           "du logiciel."),
            titre, Icone::Information);
    // Reached only after a successful save; the other ways out of this method keep the dialog
    // open.
    accept();
}

// exec blocks until the dialog closes, so a local object is enough. The constructor adds its own
// suffix to the caption passed here.
void OuvreDossiersInstall(QWidget* principale) {
    const QString titre =
        principale ? principale->windowTitle() : QString::fromUtf8("Voliane pour apprendre à lire");
    DossiersInstall d(titre, DossierProgramme(), principale);
    d.exec();
}

} // namespace voliane
