/*
 * Builds the general settings dialog in code, fills it from the stored settings and writes them
 * back on Ok. The constructor lays out the controls first, then loads the settings, the decrypted
 * teacher password and the school's identifier into them, and connects the buttons last.
 * Enregistre takes the way back: it checks the password confirmation and the identifier, and
 * writes only when both pass. separateurLibre_ links the two ends, remembering whether a separator
 * typed by hand still stands in place of the list's choice.
 */
#include "pupils/ui/parametres_generaux.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/crypte.h"
#include "app/dossiers.h"
#include "app/echange.h"
#include "app/messages.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pupils/parametres.h"
#include "pupils/site.h"

namespace voliane {

namespace {

// Sizes are in twips, 1440 to the inch: 8400 makes 560 pixels at 96 dots per inch.
constexpr int LARGEUR = 8400;
constexpr int MARGE = 240;

QLabel* Etiquette(QWidget* parent, const char* nom, const char* texte, int haut, int largeur) {
    auto* e = new QLabel(QString::fromUtf8(texte), parent);
    e->setObjectName(nom);
    PlaceTwips(e, MARGE, haut, largeur, 300);
    PoliceTwips(e, "Arial", 9);
    return e;
}

QCheckBox* Coche(QWidget* parent, const char* nom, const char* texte, int haut) {
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    PlaceTwips(c, MARGE, haut, LARGEUR - 2 * MARGE, 300);
    PoliceTwips(c, "Arial", 9);
    return c;
}

// The rule starts half a margin in, at 120, and is 8160 wide, so it ends at 8280 and leaves the
// same 120 free on the right.
void Ligne(QWidget* parent, int haut) {
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    PlaceTwips(l, MARGE / 2, haut, LARGEUR - MARGE, 30);
}

} // namespace

Parametres_Generaux::Parametres_Generaux(QWidget* parent) : QDialog(parent) {
    setObjectName("Parametres_Generaux");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // echoMode 2 is QLineEdit::Password and character 42 is the asterisk, so the two password
    // boxes show stars.
    setStyleSheet("QLineEdit[echoMode=\"2\"] { lineedit-password-character: 42; } "
                  "QCheckBox { background: white; }");

    pleinEcran_ = Coche(this, "Coche_PleinEcran",
                        "Afficher la fenêtre de choix des élèves en plein écran", 180);
    astuce_ = Coche(this, "Coche_Astuce",
                    "Afficher les astuces lors de l'entrée dans le mode professeur", 540);
    Ligne(this, 960);
    Etiquette(this, "Etiq_MotPasse_0",
              "Protéger l'accès professeur par un mot de passe (conseillé) :", 1080, 5400);
    Etiquette(this, "Etiq_MotPasse_1", "Confirmation du mot de passe :", 1500, 5400);
    for (int i = 0; i < 2; ++i) {
        auto* s = new QLineEdit(this);
        s->setObjectName(QString("Saisie_MotPasse_%1").arg(i));
        s->setEchoMode(QLineEdit::Password);
        s->setMaxLength(15);
        s->setValidator(new ValideurStockable("[]|\t\r\n", s));
        PlaceTwips(s, 5700, 1050 + i * 420, 2460, 345);
        motPasse_[i] = s;
    }
    Ligne(this, 2010);
    inscription_ = Coche(this, "Coche_nie", "L'inscription des élèves est ouverte", 2130);
    groupes_ = Coche(this, "Coche_nag", "L'ajout de nouveaux groupes est permis", 2490);
    Ligne(this, 2910);
    auto* titre = Etiquette(this, "Etiq_Consultation",
                            "Consultation des listes et des bilans pour l'impression", 3030,
                            LARGEUR - 2 * MARGE);
    PoliceTwips(titre, "Arial", 9, true);
    Etiquette(this, "Etiq_Separateur", "Séparateur CSV du tableur par défaut :", 3450, 5400);
    separateurs_ = new QComboBox(this);
    separateurs_->setObjectName("Liste_separateurs");
    separateurs_->addItems({"tabulation", "virgule", "point-virgule", "pipe"});
    PlaceTwips(separateurs_, 5700, 3405, 2460, 360);
    Ligne(this, 3930);
    Etiquette(this, "Etiq_Anonyme",
              "Identifiant de l'établissement (4 lettres ou chiffres) pour l'envoi anonyme "
              "des résultats :",
              4050, LARGEUR - 2 * MARGE);
    anonyme_ = new QLineEdit(this);
    anonyme_->setObjectName("Saisie_Anonyme");
    anonyme_->setMaxLength(4);
    // The pattern also accepts fewer than four characters, so a short identifier can still be in
    // the box when Ok is pressed; Enregistre is where the length is settled.
    anonyme_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z]{0,4}")), anonyme_));
    PlaceTwips(anonyme_, 5700, 4410, 1200, 345);

    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("Btn_Ok");
    ok->setDefault(true);
    PlaceTwips(ok, 4740, 5040, 1560, 420);
    auto* fermer = new QPushButton("&Annuler", this);
    fermer->setObjectName("Btn_Fermer");
    // Without autoDefault, Enter pressed while this button has the focus still goes to Ok, the
    // default button.
    fermer->setAutoDefault(false);
    PlaceTwips(fermer, 6600, 5040, 1560, 420);
    setFixedSize(RectPixels({0, 0, LARGEUR, 5700}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(LegendeProgramme() + QString::fromUtf8(" - Paramètres généraux"));

    const ParametresGeneraux p = LitParametres();
    pleinEcran_->setChecked(p.pleinEcran);
    astuce_->setChecked(p.astuce);
    groupes_->setChecked(p.creerGroupe);
    inscription_->setChecked(p.autoInscription);
    // Both boxes receive the stored password, so saving another setting without touching them
    // passes the confirmation test in Enregistre.
    const QString mop =
        VersQt(DecrypteTexte(p.motPasseCrypte, CleMotsDePasse(LesDossiers().programme)));
    motPasse_[0]->setText(mop);
    motPasse_[1]->setText(mop);
    // An index outside 0 to 3 shows the first entry. This runs before the handler below is
    // connected, otherwise showing the entry would count as a choice of the teacher's and drop the
    // free separator.
    separateurs_->setCurrentIndex(p.separateur >= 0 && p.separateur <= 3 ? p.separateur : 0);
    // A separator written by hand (":") stays unless the teacher picks another one.
    if (p.separateurLibre)
        connect(separateurs_, &QComboBox::currentIndexChanged, this,
                [this] { separateurLibre_ = false; });
    separateurLibre_ = p.separateurLibre;
    // The update reminder and the anonymised exports read this file: it starts here.
    CreeFichierSite();
    anonyme_->setText(VersQt(IdentifiantSite()));

    connect(ok, &QPushButton::clicked, this, &Parametres_Generaux::Enregistre);
    // Annuler saves none of the controls and empties the exchange string before closing.
    connect(fermer, &QPushButton::clicked, this, [this] {
        ChaineEchange().clear();
        reject();
    });
}

// Each failed check returns before anything is written and leaves the dialog open with what was
// typed. The confirmation is compared only when the first box holds something: an empty first box
// means no password. The identifier is written only once the settings have been.
void Parametres_Generaux::Enregistre() {
    const std::string titre = DepuisQt(windowTitle());
    const QString mop = motPasse_[0]->text();
    if (!mop.isEmpty() && motPasse_[1]->text() != mop) {
        Signale("La confirmation du mot de passe est diff\xE9rente", titre, Icone::Avertissement);
        return;
    }
    const std::string motPasse = DepuisQt(mop);
    const std::string anonyme = DepuisQt(anonyme_->text());
    if (!IdentifiantSiteValide(anonyme)) {
        Signale("L'identifiant de l'\xE9tablissement doit compter quatre lettres ou chiffres.",
                titre, Icone::Avertissement);
        anonyme_->setFocus();
        return;
    }
    // The password is handed over beside the structure, as typed; motPasseCrypte is not filled
    // here.
    ParametresGeneraux p;
    p.pleinEcran = pleinEcran_->isChecked();
    p.astuce = astuce_->isChecked();
    p.creerGroupe = groupes_->isChecked();
    p.autoInscription = inscription_->isChecked();
    // -1 says that the separator written by hand still holds; otherwise the value is the list
    // index, 0 for tabulation to 3 for pipe.
    p.separateur = separateurLibre_ ? -1 : separateurs_->currentIndex();
    // A failed write is reported where it happens; the dialog stays open.
    if (!EcritParametresGeneraux(p, motPasse) || !EcritIdentifiantSite(anonyme))
        return;
    // The literal is cut after \xE9 because "e" is a hexadecimal digit and would be read as part
    // of the escape.
    Signale("Modifications enregistr\xE9"
            "es !",
            titre, Icone::Information);
    accept();
}

// exec blocks until the dialog closes, so it can live on the stack, and its child controls go with
// it.
void OuvreParametresGeneraux(QWidget* parent) {
    Parametres_Generaux d(parent);
    d.exec();
}

} // namespace voliane
