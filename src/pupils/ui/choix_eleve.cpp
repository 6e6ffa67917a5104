/*
 * Draws the main window and passes what the user does to regles_, the Accueil object that holds
 * the state and decides. Actions on names, groups and lessons call a method of regles_, then
 * Montre copies the resulting state back into the widgets. Construit creates the controls once;
 * Charge runs the start-up sequence and must succeed before the window is used. An event filter on
 * the whole application sees shortcut keys, and clicks outside the name box, before the controls
 * get them. Closing goes through ferme_, so that the rules are ended once.
 */
#include "pupils/ui/choix_eleve.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolButton>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/ui/bouton_image.h"
#include "app/ui/demarrage_ui.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "lexicon/base_mots.h"
#include "pupils/empreinte.h"
#include "pupils/ui/mot_passe.h"

namespace voliane {

namespace {

constexpr int LARGEUR_SUPPORT = 15000;
constexpr int HAUTEUR_SUPPORT = 9900;
const char* const LEGENDE = "Voliane pour apprendre à lire";

// Colours as the window names them (&H00BBGGRR&).
const QColor SARCELLE(0x50, 0x80, 0x80);
const QColor BLEU_PALE(0xD0, 0xF0, 0xFF);
const QColor BLEU(0x70, 0x70, 0xFF);

QString Style(const QColor& texte, const QColor& fond) {
    return QString("QLabel { color: %1; background: %2; border: 1px solid #303030; }")
        .arg(texte.name(), fond.name());
}

} // namespace

// A name slot: a bordered label that reports left and right clicks.
class EtiquetteNom : public QLabel {
  public:
    EtiquetteNom(QWidget* parent, int indice, std::function<void(int, bool)> clic)
        : QLabel(parent), indice_(indice), clic_(std::move(clic)) {
        setObjectName(QString("btn_nom_%1").arg(indice));
        setAlignment(Qt::AlignCenter);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
            clic_(indice_, e->button() == Qt::RightButton);
    }

  private:
    int indice_;
    std::function<void(int, bool)> clic_;
};

Choix_Eleve::Choix_Eleve(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Choix_Eleve");
    setWindowTitle(QString::fromUtf8(LEGENDE));
    setWindowIcon(IconeProgramme());
    DefinitFenetrePrincipale(this);
    Construit();
    resize(LARGEUR_SUPPORT / 15, HAUTEUR_SUPPORT / 15);

    // regles_ reaches the dialogs and the update program through these callbacks. They may capture
    // this because regles_ is a member of the window.
    Accueil::Ecrans& e = regles_.LesEcrans();
    e.masqueSplash = [] { CacheSplash(); };
    e.motPasse = [this] { OuvreMotPasse(this); };
    e.demandeTexte = [this](const std::string& invite) {
        bool ok = false;
        const QString t = QInputDialog::getText(this, windowTitle(), VersQt(invite),
                                                QLineEdit::Password, QString(), &ok);
        // A cancelled box gives an empty string, the same answer as an empty text.
        return ok ? DepuisQt(t) : std::string();
    };
    e.estCodeService = [](const std::string& code) { return EstCodeService(code); };
    // True means that the separate process was started, not that the update succeeded; it has the
    // program folder as its working directory and can outlive this program. When false is
    // returned, the user has already been warned.
    e.lanceMiseAJour = [](const std::filesystem::path& programme) {
#ifdef _WIN32
        const fs::path p = programme / "Remontel.exe";
#else
        const fs::path p = programme / "Remontel";
#endif
        const QString chemin = QString::fromStdString(p.string());
        if (QProcess::startDetached(chemin, {}, QString::fromStdString(programme.string())))
            return true;
        Signale("Le programme de mise \xE0 jour " + TexteDe(p) + " n'a pas pu \xEAtre lanc\xE9.",
                "Probl\xE8me", Icone::Avertissement);
        return false;
    };
}

QWidget* Choix_Eleve::Pose(QWidget* w, int gauche, int haut, int largeur, int hauteur,
                           double points) {
    PlaceTwips(w, gauche, haut, largeur, hauteur);
    if (points > 0)
        PoliceTwips(w, "Arial", points);
    return w;
}

BoutonImage* Choix_Eleve::Bouton(const char* nom, int tag, const char* bulle) {
    auto* b = new BoutonImage(support_, nom, tag);
    b->setToolTip(QString::fromUtf8(bulle));
    b->setCursor(CurseurProgramme(CurseurDoigtPointe));
    return b;
}

// support_ is created before the controls that take it as parent, and the application filter is
// installed last, once the members it reads are set.
void Choix_Eleve::Construit() {
    auto* centre = new QWidget(this);
    centre->setObjectName("Fond");
    centre->setAutoFillBackground(true);
    QPalette blanc = centre->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    centre->setPalette(blanc);
    setCentralWidget(centre);
    setPalette(blanc);

    support_ = new QWidget(centre);
    support_->setObjectName("Support_Noms");
    support_->setAutoFillBackground(true);
    support_->setPalette(blanc);
    PlaceTwips(support_, 0, 0, LARGEUR_SUPPORT, HAUTEUR_SUPPORT);
    CentreDansParent(support_);
    centre->installEventFilter(this);

    auto clic = [this](int i, bool droit) {
        if (droit)
            MenuNom(i);
        else
            CliqueNom(i);
    };
    for (int i = 0; i < PlacesParGroupe; ++i) {
        auto* n = new EtiquetteNom(support_, i, clic);
        // Appended in order, so that noms_[i] is slot i for Montre and PlaceSaisie.
        noms_.push_back(n);
        int gauche, haut;
        // The first 22 slots fill two columns on the right, row by row: slot 5 is odd, so it goes
        // to 11400, at 1320 + 2 * 480 = 2280. The others start again on the left, under the
        // method's picture: slot 23 goes to 3840, at 4200.
        if (i < 22) {
            gauche = (i % 2 == 0) ? 7800 : 11400;
            haut = 1320 + (i / 2) * 480;
        } else {
            gauche = ((i - 22) % 2 == 0) ? 240 : 3840;
            haut = 4200 + ((i - 22) / 2) * 480;
        }
        Pose(n, gauche, haut, 3480, 435, 18);
    }

    saisie_ = new QLineEdit(support_);
    saisie_->setObjectName("Saisie_Nom");
    saisie_->setAlignment(Qt::AlignCenter);
    // Only what a pupil file can hold: Windows-1252, without the record's own signs.
    saisie_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromUtf8("[^\\[\\]|\\t\\r\\n]*")), saisie_));
    saisie_->hide();
    saisie_->installEventFilter(this);
    // textEdited fires for the user's changes and not for setText, so the corrections made here do
    // not call this lambda again.
    connect(saisie_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!TexteStockable(t)) {
            const int curseur = saisie_->cursorPosition();
            // Replaces the text by what the storage encoding gives back. setText puts the cursor
            // at the end, hence the position saved before and bounded by the new length.
            saisie_->setText(VersQt(DepuisQt(t)));
            saisie_->setCursorPosition(std::min(curseur, int(saisie_->text().size())));
        }
        // A name longer than a slot holds is refused as it is typed or pasted, never cut
        // afterwards (the box's own maximum would cut a paste silently).
        if (!regles_.ChangeSaisie(DepuisQt(saisie_->text()))) {
            // The cursor steps back by the number of refused characters. Pasting 5 characters into
            // a text of 18, with the cursor ending at 9, gives 23 - 18 = 5, and the cursor returns
            // to 4, where the paste began.
            const int refuses = int(saisie_->text().size()) - int(VersQt(regles_.Saisie()).size());
            const int curseur = saisie_->cursorPosition() - refuses;
            saisie_->setText(VersQt(regles_.Saisie()));
            saisie_->setCursorPosition(std::clamp(curseur, 0, int(saisie_->text().size())));
        }
    });
    PoliceTwips(saisie_, "Arial", 18);

    precedent_ = Bouton("Btn_ClassePrecedente", 110, "Groupe précédent");
    Pose(precedent_, 7800, 240, 960, 960);
    nomGroupe_ = new QLabel(support_);
    nomGroupe_->setObjectName("Etiq_NomGroupe");
    nomGroupe_->setAlignment(Qt::AlignCenter);
    nomGroupe_->setWordWrap(true);
    Pose(nomGroupe_, 8880, 180, 4920, 1080, 18);
    suivant_ = Bouton("Btn_ClasseSuivante", 120, "Groupe suivant");
    Pose(suivant_, 13920, 240, 960, 960);

    cadre_ = new QWidget(support_);
    cadre_->setObjectName("cadre");
    // Kept hidden: its rectangle is the area handed to AjusteImage for the photo, as cadreLogo_ is
    // for the logo.
    cadre_->hide();
    Pose(cadre_, 240, 240, 3720, 3720);
    photo_ = new QLabel(support_);
    photo_->setObjectName("Photo");
    photo_->setScaledContents(true);
    titre_ = new QLabel(support_);
    titre_->setObjectName("Etiq_titre");
    titre_->setWordWrap(true);
    titre_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pose(titre_, 4200, 240, 3240, 960, 12);
    commentaire_ = new QLabel(support_);
    commentaire_->setObjectName("Etiq_Commentaire");
    commentaire_->setWordWrap(true);
    commentaire_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pose(commentaire_, 4200, 1260, 3240, 2700, 9);

    lecons_ = new QListWidget(support_);
    lecons_->setObjectName(QString::fromUtf8("Liste_Leçons"));
    lecons_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Pose(lecons_, 240, 6720, 7080, 2520);
    PoliceTwips(lecons_, "Courier New", 14.25);
    // Fires for mouse and keyboard alike. MontreLecons blocks this signal when it changes the row
    // itself, otherwise its own update would come back here.
    connect(lecons_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        regles_.ChoisitLecon(ligne);
        Montre();
    });
    commentaireLecon_ = new QLabel(support_);
    commentaireLecon_->setObjectName("Etiq_CommentaireLecon");
    commentaireLecon_->setWordWrap(true);
    commentaireLecon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pose(commentaireLecon_, 7800, 6720, 7080, 1560, 9.75);

    travailler_ = Bouton("Btn_Travailler", 100, "Travailler");
    Pose(travailler_, 7800, 8460, 960, 960);
    bilan_ = Bouton("Btn_Bilan", 160, "Bilan");
    Pose(bilan_, 9000, 8460, 960, 960);
    deconnexion_ = new QPushButton(support_);
    deconnexion_->setObjectName("Coche_Deconnexion");
    deconnexion_->setCheckable(true);
    deconnexion_->setFocusPolicy(Qt::NoFocus);
    deconnexion_->hide();
    Pose(deconnexion_, 10200, 8700, 2400, 480, 9.75);
    connect(deconnexion_, &QPushButton::clicked, this, [this] {
        regles_.Deconnecte();
        Montre();
    });
    parametres_ = Bouton("Btn_Parametres", 140, "Paramètres");
    Pose(parametres_, 12720, 8460, 960, 960);
    quitter_ = Bouton("Btn_Quitter", 130, "Quitter");
    Pose(quitter_, 13920, 8460, 960, 960);

    logo_ = new QLabel(support_);
    logo_->setObjectName("LogoOrvel");
    logo_->setCursor(CurseurProgramme(CurseurDoigtPointe));
    logo_->installEventFilter(this);
    cadreLogo_ = new QWidget(support_);
    cadreLogo_->hide();
    Pose(cadreLogo_, 240, 9300, 1440, 528);

    connect(travailler_, &QAbstractButton::clicked, this, [this] { Agit(&Accueil::Travailler); });
    connect(bilan_, &QAbstractButton::clicked, this, [this] { Agit(&Accueil::Bilan); });
    connect(parametres_, &QAbstractButton::clicked, this, [this] { Agit(&Accueil::Parametres); });
    connect(precedent_, &QAbstractButton::clicked, this,
            [this] { Agit(&Accueil::GroupePrecedent); });
    connect(suivant_, &QAbstractButton::clicked, this, [this] { Agit(&Accueil::GroupeSuivant); });
    connect(quitter_, &QAbstractButton::clicked, this, [this] { close(); });

    edition_ = new QMenu(this);
    edition_->setObjectName("M_Edition");
    QAction* modifier = edition_->addAction("&Modifier");
    modifier->setObjectName("M_Modifier");
    QAction* supprimer = edition_->addAction("&Supprimer");
    supprimer->setObjectName("M_Supprimer");
    connect(modifier, &QAction::triggered, this, [this] { Agit(&Accueil::Modifier); });
    connect(supprimer, &QAction::triggered, this, [this] { Agit(&Accueil::Supprimer); });

    qApp->installEventFilter(this);
}

// The order matters: the start-up sequence comes first and can refuse to go on, the word base is
// then loaded unless it already holds something, and the refresh comes before PleinEcran is read,
// since a full-screen window must not be moved.
bool Choix_Eleve::Charge() {
    if (!ExecuteDemarrage(this))
        return false;
    if (LaBase().EstVide())
        ChargeBase();
    AjusteImage(logo_, cadreLogo_, LesDossiers().ressources / "LogoKorvida.gif");
    Actualise();
    HabilleEcran(this);
    if (!regles_.PleinEcran()) {
        // Subtracting the two centres gives the top left corner: a 1000 x 660 window in an
        // available area of 1920 x 1040 at the origin goes to (959 - 499, 519 - 329) = (460, 190).
        if (QScreen* ecran = screen())
            move(ecran->availableGeometry().center() - rect().center());
    }
    return true;
}

void Choix_Eleve::Actualise() {
    regles_.Actualise();
    Montre();
}

// Sets ferme_ before ending the rules, so that a later closeEvent skips Ferme and a second call
// does nothing.
void Choix_Eleve::Termine() {
    if (ferme_)
        return;
    ferme_ = true;
    regles_.Termine();
}

// Runs one parameterless action of the rules, then refreshes: an action called without Montre
// would leave the widgets showing the old state.
void Choix_Eleve::Agit(void (Accueil::*action)()) {
    (regles_.*action)();
    Montre();
}

void Choix_Eleve::CliqueNom(int i) {
    regles_.CliqueNom(i);
    Montre();
}

void Choix_Eleve::MenuNom(int i) {
    // A right click on another name selects it first, as its tooltip promises.
    const bool menu = regles_.OuvreMenu(i);
    // The selection is drawn before the menu appears. popup returns at once: the chosen entry acts
    // later, through Agit.
    Montre();
    if (menu)
        edition_->popup(QCursor::pos());
}

// Rewrites the widgets from regles_. Parts that would lose something when rewritten, such as the
// cursor in the name box or the rows of the lesson list, are touched only when they differ.
void Choix_Eleve::Montre() {
    // The general settings' window state, read again by every refresh.
    if (regles_.PleinEcran() != pleinEcran_) {
        // Holds the last setting applied, not the window's real state: a window the user maximised
        // or restored by hand is left alone until the setting changes.
        pleinEcran_ = regles_.PleinEcran();
        setWindowState(pleinEcran_ ? (windowState() | Qt::WindowMaximized)
                                   : (windowState() & ~Qt::WindowMaximized));
    }
    for (int i = 0; i < PlacesParGroupe; ++i) {
        EtiquetteNom* n = noms_[i];
        n->setText(VersQt(regles_.Nom(i)));
        n->setToolTip(VersQt(regles_.InfoBulle(i)));
        n->setStyleSheet(regles_.EstSelectionnee(i) ? Style(BLEU_PALE, BLEU)
                                                    : Style(SARCELLE, BLEU_PALE));
    }
    nomGroupe_->setText(VersQt(regles_.NomGroupe()).replace("\r\n", "\n"));
    titre_->setText(VersQt(regles_.TitreMethode()));
    commentaire_->setText(VersQt(regles_.CommentaireMethode()));
    MontreLecons();
    commentaireLecon_->setText(VersQt(regles_.CommentaireLecon()).replace("\r\n", "\n"));

    precedent_->setEnabled(regles_.PrecedentActif());
    suivant_->setEnabled(regles_.SuivantActif());
    travailler_->setEnabled(regles_.TravaillerActif());
    bilan_->setEnabled(regles_.BilanActif());

    const Connexion& c = regles_.LaConnexion();
    deconnexion_->setVisible(c.visible);
    // The button is checkable, so a click leaves it pressed; this releases it. setChecked does not
    // emit clicked, so no second disconnection follows.
    deconnexion_->setChecked(false);
    deconnexion_->setText(VersQt(c.legende));
    deconnexion_->setProperty("tag", c.numero < 0 ? QString() : QString::number(c.numero));

    const QString image = QString::fromStdString(regles_.ImageMethode().string());
    if (image != imageMontree_) {
        imageMontree_ = image;
        AjusteImage(photo_, cadre_, regles_.ImageMethode());
    }
    ActualiseBoutons(this);

    if (regles_.SaisieVisible()) {
        const QString t = VersQt(regles_.Saisie());
        // Compared first because setText would move the cursor to the end while the user is typing
        // in the middle of the name.
        if (saisie_->text() != t)
            saisie_->setText(t);
        PlaceSaisie();
        // The cursor goes to the end when the box appears; later refreshes leave it where the user
        // put it.
        if (!saisie_->isVisible()) {
            saisie_->show();
            saisie_->setCursorPosition(int(saisie_->text().size()));
        }
        saisie_->raise();
        saisie_->setFocus();
    } else if (saisie_->isVisible()) {
        saisie_->hide();
        saisie_->clear();
    }
}

void Choix_Eleve::MontreLecons() {
    const ListeTriee& l = regles_.Lecons();
    if (l.Entrees() != leconsMontrees_) {
        leconsMontrees_ = l.Entrees();
        // Emptying and filling the list can change the current row. Without the blocker that would
        // call ChoisitLecon with a row the user did not choose, and start a second Montre inside
        // this one.
        QSignalBlocker bloque(lecons_);
        lecons_->clear();
        for (const std::string& e : leconsMontrees_) {
            // The file name after the 99th character stays out of sight.
            auto* item = new QListWidgetItem(VersQt(e.substr(0, 99)).trimmed());
            // The row shows a shortened text; the whole entry stays in the item's data.
            item->setData(Qt::UserRole, VersQt(e));
            lecons_->addItem(item);
        }
    }
    // A rebuilt list has lost its current row, so the choice held by the rules is put back; -1
    // would mean no row.
    if (lecons_->currentRow() != regles_.Lecon()) {
        QSignalBlocker bloque(lecons_);
        lecons_->setCurrentRow(regles_.Lecon());
    }
}

void Choix_Eleve::PlaceSaisie() {
    const int i = regles_.Place();
    if (i >= 0 && i < PlacesParGroupe)
        PlaceTwips(saisie_, GeometrieTwips(noms_[i]));
}

void Choix_Eleve::Dispose() {
    // The panel fills the window whole: larger when maximised, smaller on a small screen.
    const double e =
        EchellePourZone(centralWidget()->size(), QSize(LARGEUR_SUPPORT, HAUTEUR_SUPPORT));
    // The scale does not go below 0.5: a result of 0.4 becomes 0.5.
    FixeEchelle(this, std::max(0.5, e));
}

// The close is accepted in every case. Ferme runs on the first close, and not at all after
// Termine.
void Choix_Eleve::closeEvent(QCloseEvent* e) {
    if (!ferme_) {
        ferme_ = true;
        regles_.Ferme();
    }
    e->accept();
}

// True means that the key was used and must not reach the focused control. The rules answer for
// each key, except F6, which is consumed in every case.
bool Choix_Eleve::Touche(int touche) {
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return regles_.ToucheEntree();
    case Qt::Key_Down:
        return regles_.ToucheBas();
    case Qt::Key_Up:
        return regles_.ToucheHaut();
    case Qt::Key_Delete:
        return regles_.ToucheSuppr();
    case Qt::Key_Escape:
        return regles_.ToucheEchap();
    case Qt::Key_F6:
        regles_.ToucheF6();
        return true;
    default:
        return false;
    }
}

bool Choix_Eleve::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress && objet->isWidgetType()) {
        // The window sees the keys before its controls, as long as no other window is on top.
        auto* w = static_cast<QWidget*>(objet);
        // Keys typed in a dialog belong to another window and are left to it. The cast is valid
        // because isWidgetType was tested first.
        if (w->window() == this) {
            if (Touche(static_cast<QKeyEvent*>(e)->key())) {
                Montre();
                return true;
            }
        }
    }
    // A click anywhere else in the window finishes the name being typed.
    if (e->type() == QEvent::MouseButtonPress && objet->isWidgetType() && objet != saisie_ &&
        regles_.SaisieVisible()) {
        auto* w = static_cast<QWidget*>(objet);
        if (w->window() == this && !saisie_->isAncestorOf(w)) {
            // The press is not swallowed: it goes on to the widget under the mouse, so one click
            // on another name finishes the entry and then reaches that name.
            regles_.FinitSaisie();
            Montre();
        }
    }
    if (objet == centralWidget() && e->type() == QEvent::Resize)
        Dispose();
    if (objet == logo_ && e->type() == QEvent::MouseButtonPress) {
        MontreSplash(this, 5000);
        return true;
    }
    return QMainWindow::eventFilter(objet, e);
}

} // namespace voliane
