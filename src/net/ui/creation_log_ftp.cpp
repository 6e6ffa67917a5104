/*
 * Shows the seven connection settings as a column of boxes, filled from the settings file when the
 * dialog is built and written back when it closes. Accepting and rejecting both go through the
 * same save before the dialog ends, so there is no way to cancel an edit. Box i holds the value of
 * key i of ClesParametresFtp, from the labels to the loading and the saving.
 */
#include "net/ui/creation_log_ftp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "net/parametres_ftp.h"

namespace voliane {

namespace {

// Top of the first row and distance between rows, in twips.
constexpr int HAUT = 480;
constexpr int PAS = 360;

} // namespace

CreationLogFTP::CreationLogFTP(QWidget* parent) : QDialog(parent) {
    setObjectName("CreationLogFTP");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* titre = new QLabel(
        QString::fromUtf8("Génération du script de connexion pour le serveur de mises à jour"),
        this);
    titre->setObjectName("etiq_3");
    titre->setAlignment(Qt::AlignCenter);
    PlaceTwips(titre, 120, 90, 6720, 300);
    PoliceTwips(titre, "Arial", 9.75, true);

    // In the order of ClesParametresFtp: a key added or moved there needs the same change here and
    // in the size of saisies_.
    const char* const libelles[] = {"Serveur :",
                                    "Description :",
                                    "*Hôte :",
                                    "*Utilisateur :",
                                    "*Mot de passe :",
                                    "*Chemin de dépôt :",
                                    "*Chemin de chargement :"};
    for (size_t i = 0; i < saisies_.size(); ++i) {
        // The last row, i = 6, starts at 480 + 6 * 360 = 2640 and its box ends at 2955, just above
        // the button at 3060.
        const int haut = HAUT + static_cast<int>(i) * PAS;
        auto* l = new QLabel(QString::fromUtf8(libelles[i]), this);
        l->setObjectName(QString("Etiq_%1").arg(i));
        PlaceTwips(l, 120, haut + 30, 2220, 285);
        PoliceTwips(l, "Arial", 9);
        auto* s = new QLineEdit(this);
        s->setObjectName(QString("Saisie_%1").arg(i));
        s->setProperty("cle", VersQt(ClesParametresFtp[i]));
        s->setStyleSheet("color: #000080;");
        // Index 4 is "[MOT_PASSE]", the one box whose text is masked.
        if (i == 4)
            s->setEchoMode(QLineEdit::Password);
        PlaceTwips(s, 2400, haut, 4440, 315);
        PoliceTwips(s, "Arial", 9);
        saisies_[i] = s;
    }
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName("Btn_Quitter");
    ok->setDefault(true);
    PlaceTwips(ok, 5640, 3060, 1200, 375);
    connect(ok, &QPushButton::clicked, this, &CreationLogFTP::accept);

    setFixedSize(RectPixels({0, 0, 6960, 3540}, EchelleDe(this)).size());
    // Echo mode 2 is QLineEdit::Password and character 42 is the asterisk, so the rule touches the
    // password box alone.
    setStyleSheet("QLineEdit[echoMode=\"2\"] { lineedit-password-character: 42; }");
    HabilleEcran(this);
    setWindowTitle(LegendeProgramme() + QString::fromUtf8(" - Paramètres FTP"));
    // Has to come after the loop above, because it writes through the pointers stored in saisies_.
    ChargeParametresFTP();
}

void CreationLogFTP::ChargeParametresFTP() {
    const ValeursFtp v = ChargeParametresFtp(LesDossiers().ressources, LesDossiers().programme);
    for (size_t i = 0; i < saisies_.size(); ++i)
        saisies_[i]->setText(VersQt(v[i]));
}

void CreationLogFTP::EnregistreParametresFTP() {
    // The flag is raised before the write, so one dialog saves at most once, and a failed write is
    // reported once and not tried again.
    if (enregistre_)
        return;
    enregistre_ = true;
    ValeursFtp v;
    for (size_t i = 0; i < saisies_.size(); ++i)
        v[i] = DepuisQt(saisies_[i]->text());
    // The message is a Windows-1252 string, where \xE8 is "è", unlike the UTF-8 literals given to
    // Qt above.
    if (!EnregistreParametresFtp(LesDossiers().ressources, LesDossiers().programme, v))
        SignaleEchecEcriture("les param\xE8tres de connexion",
                             FichierParametresFtp(LesDossiers().ressources));
}

void CreationLogFTP::accept() {
    EnregistreParametresFTP();
    QDialog::accept();
}

void CreationLogFTP::reject() {
    EnregistreParametresFTP();
    QDialog::reject();
}

// Modal: exec returns only once the dialog has closed, and so after the save was attempted.
void OuvreCreationLogFTP(QWidget* parent) {
    CreationLogFTP d(parent);
    d.exec();
}

} // namespace voliane
