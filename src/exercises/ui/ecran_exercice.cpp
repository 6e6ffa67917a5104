/*
 * Builds the common shell and drives a series from level choice to result. The first showing runs
 * Prepare; a level button then swaps the level panel for the exercise panel and starts the first
 * item through ClicSuivant. Each DebutItem of the derived screen leads, once solved, to
 * MontreFinItem, which enables Next again; when the logic says the series is finished, Next closes
 * the screen instead. Scores and counters live in logique_ and the widgets only mirror them. On
 * closing, done leaves the result in ChaineEchange.
 */
#include "exercises/ui/ecran_exercice.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/exercices.h"
#include "exercises/tableau.h"
#include "lexicon/phonemes.h"

namespace voliane {

// The logic must not be null. fiche_ is read through the member logique_, as the parameter has
// already been moved from; this relies on logique_ being declared before fiche_.
EcranExercice::EcranExercice(std::unique_ptr<SerieExercice> logique, QWidget* parent)
    : QDialog(parent), logique_(std::move(logique)), fiche_(logique_->Fiche()) {
    setObjectName(fiche_.nom);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    ConstruitShell();
}

EcranExercice::~EcranExercice() = default;

void EcranExercice::ConstruitShell() {
    titre_ = new QLabel(this);
    titre_->setObjectName("Etiqu_logiciel");
    PoliceTwips(titre_, "Arial", 8.25, true);

    supportNiveau_ = new QWidget(this);
    supportNiveau_->setObjectName("Support_niveau");
    PlaceTwips(supportNiveau_, 0, 0, 4395, 2625);
    auto* cadre = new QFrame(supportNiveau_);
    cadre->setObjectName("Shape1");
    cadre->setStyleSheet("#Shape1 { border: 1px solid rgb(128,128,128); border-radius: 12px; }");
    PlaceTwips(cadre, 210, 180, 3705, 1215);
    // The literal is split after \xE9 because the b that follows is a hexadecimal digit and would
    // be taken into the escape. The accented E of the listen tooltip is split for the same reason.
    const char* bulles[3] = {" Niveau d\xE9"
                             "butant ",
                             " Niveau moyen ", " Niveau champion "};
    for (int i = 0; i < 3; ++i) {
        const std::string nom = "Btn_niveau_" + std::to_string(i);
        niveaux_[i] =
            BoutonTwips(supportNiveau_, nom.c_str(), 170 + 10 * i, 416 + i * 1166, 307, 960, 960);
        niveaux_[i]->setToolTip(VersQt(bulles[i]));
        connect(niveaux_[i], &QAbstractButton::clicked, this, [this, i] { ChoisitNiveau(i); });
    }
    auto* repeter1 = BoutonTwips(supportNiveau_, "Btn_Repeter_1", 150, 210, 1560, 960, 960);
    auto* quitter1 = BoutonTwips(supportNiveau_, "Btn_Quitter_1", 130, 2955, 1560, 960, 960);

    supportExo_ = new QWidget(this);
    supportExo_->setObjectName("Support_Exo");
    PlaceTwips(supportExo_, 0, 0, 15000, 10500);
    // The level panel comes first; ChoisitNiveau swaps the two.
    supportExo_->hide();
    auto* quitter0 = BoutonTwips(supportExo_, "Btn_Quitter_0", 130, 13920, 720);
    auto* repeter0 = BoutonTwips(supportExo_, "Btn_Repeter_0", 150, 13920, 7980);
    suivant_ = BoutonTwips(supportExo_, "Btn_Suivant", 100, 13920, 9060);

    jauge_ = new QFrame(supportExo_);
    jauge_->setObjectName("Jauge");
    jauge_->setStyleSheet(
        "#Jauge { border: 1px solid rgb(192,192,192); background: transparent; }");
    PlaceTwips(jauge_, 13920 + (975 - 375) / 2, 2400, 375, kHauteurJauge);
    curseur_ = new QFrame(supportExo_);
    curseur_->setObjectName("Curseur");
    curseur_->setStyleSheet(
        "#Curseur { background: rgb(112,112,255); border: 1px solid rgb(112,112,255); }");
    curseur_->hide();

    // More than ten palm trees need two columns. The strip, like the gauge, is centred on the
    // 975-wide button column.
    const int colonnes = logique_->palmiers.size() > 10 ? 2 : 1;
    const int largeurBilan = colonnes == 2 ? 1035 : 495;
    supportBilan_ = new QWidget(supportExo_);
    supportBilan_->setObjectName("Support_Bilan");
    PlaceTwips(supportBilan_, 13920 + (975 - largeurBilan) / 2, 2400, largeurBilan, kHauteurJauge);
    for (size_t i = 0; i < logique_->palmiers.size(); ++i) {
        auto* p = new QLabel(supportBilan_);
        p->setObjectName(QString("palmier_%1").arg(i));
        p->setScaledContents(true);
        // Trees fill from the bottom up, left to right. With two columns, tree 5 is in row 2,
        // column 1: x = 7 + 540 = 547, and 1080 above the bottom row.
        const int rang = static_cast<int>(i) / colonnes;
        const int colonne = static_cast<int>(i) % colonnes;
        PlaceTwips(p, 7 + colonne * 540, kHauteurJauge - 480 - rang * 540, 480, 480);
        palmiers_.push_back(p);
    }

    for (BoutonImage* b : {repeter0, repeter1})
        b->setToolTip(VersQt(" \xC9"
                             "couter l'explication (ou le son de la le\xE7on) "));
    for (BoutonImage* b : {quitter0, quitter1}) {
        b->setToolTip(VersQt(" Quitter l'exercice "));
        connect(b, &QAbstractButton::clicked, this, [this] { Ferme(); });
    }
    // The index tells Consigne which panel asked: 0 for the exercise, 1 for the level choice.
    connect(repeter0, &QAbstractButton::clicked, this, [this] { Consigne(0); });
    connect(repeter1, &QAbstractButton::clicked, this, [this] { Consigne(1); });
    suivant_->setToolTip(VersQt(" Continuer l'e&xercice "));
    connect(suivant_, &QAbstractButton::clicked, this, [this] { ClicSuivant(); });
}

void EcranExercice::Prepare() {
    // Screen load: the score display, the title, the counters, the level buttons, then the
    // common set-up and the screen's own placement.
    const ParametresExercice& p = logique_->Parametres();
    // Any other value of tscore shows neither display.
    jauge_->setVisible(p.tscore == "0");
    supportBilan_->setVisible(p.tscore == "1");
    titre_->setText(VersQt(logique_->Titre()));
    logique_->justes = logique_->fausses = logique_->item = 0;
    const auto actifs = ActiveNiveaux(p.niveaux);
    for (int i = 0; i < 3; ++i)
        niveaux_[i]->setEnabled(actifs[static_cast<size_t>(i)]);
    // PrepareEcranExercice
    ChaineEchange().clear();
    HabilleEcran(this);
    // White text on the white every label gets would hide the title: it takes the board's
    // dark blue band.
    Colore(titre_, CouleurVB(0x00800000), Qt::white);
    PlaceControles();
}

void EcranExercice::showEvent(QShowEvent* e) {
    // Done at the first showing rather than in the constructor because Prepare calls the virtual
    // PlaceControles, which would not reach the derived screen while the base is being built.
    if (!prepare_) {
        prepare_ = true;
        Prepare();
    }
    QDialog::showEvent(e);
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
    // Called directly, since setGeometry sends no resize event when the size does not change.
    Dispose();
}

void EcranExercice::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Dispose();
}

void EcranExercice::Dispose() {
    // The exercise panel fills the screen below the title line, never under it.
    AdapteEchelleAEcran(this);
    const int b = bordure_ ? 1 : 0;
    const int hauteurTitre = titre_->sizeHint().height() + b;
    // Second pass: the first fits the whole window so that the title can be measured, this one
    // sets aside the height it takes.
    AdapteEchelleAEcran(this, hauteurTitre);
    CentreSurEcran(supportExo_);
    CentreSurEcran(supportNiveau_);
    const int libre = height() - hauteurTitre;
    // With a window 1080 high and a title of 20, a panel of 1000 goes to 20 + 30 = 50. If the
    // panel is taller than the free space, the max holds it at 20, just under the title.
    supportExo_->move(supportExo_->x(),
                      hauteurTitre + std::max(0, (libre - supportExo_->height()) / 2));
    titre_->setGeometry(b, b, width() - 2 * b, titre_->sizeHint().height());
    titre_->raise();
    // Null unless the screen asked for a border; raised last to stay above the title and panels.
    if (bordure_) {
        bordure_->setGeometry(rect());
        bordure_->raise();
    }
}

void EcranExercice::MetBordureFine() {
    // Drawn over the panels, which cover the window's edges on a screen of their shape.
    bordure_ = new QFrame(this);
    bordure_->setObjectName("Bordure");
    bordure_->setStyleSheet(
        "#Bordure { border: 1px solid rgb(128,128,128); background: transparent; }");
    // The frame covers the whole window, so clicks must pass through it to the controls below.
    bordure_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Dispose();
}

// Finds the instruction from the first board slot with this screen's name and mode that yields a
// file. Without a lesson sound, that instruction is played. With one, the exercise panel's button
// plays only the phoneme, while the level panel's plays the instruction and then the phoneme.
void EcranExercice::Consigne(int index) {
    const std::string& mode = logique_->Parametres().mode;
    std::filesystem::path son;
    for (int slot = 0; slot < kNombreSlots && son.empty(); ++slot) {
        if (Slot(slot).ecran == std::string_view(fiche_.nom) && mode == Slot(slot).mode)
            son = FichierConsigne(slot);
    }
    son = ResoutChemin(son);
    if (!fiche_.sonDeLecon) {
        JoueSon(son, true);
        return;
    }
    if (index == 1) {
        setEnabled(false);
        QApplication::processEvents();
        JoueSon(son, false);
        // Clicks made during the sound are delivered while the window is still disabled, and so
        // are discarded. Enabling it first would let them act afterwards.
        QApplication::processEvents();
        setEnabled(true);
    }
    JouePhoneme(logique_->Parametres().phoneme);
}

void EcranExercice::ChoisitNiveau(int k) {
    supportNiveau_->hide();
    supportExo_->show();
    QApplication::processEvents();
    // False means no series could be started for this level, and the screen closes with its result
    // as it stands.
    if (!logique_->ChoisitNiveau(k)) {
        Ferme();
        return;
    }
    titre_->setText(VersQt(logique_->Titre()));
    ActualiseScore();
    ClicSuivant();
}

void EcranExercice::ClicSuivant() {
    if (logique_->serieFinie) {
        Ferme();
        return;
    }
    DebutItem();
}

// The enabled state also marks the end of the item: screens test it to decide whether a click on a
// word or choice means Next. It must therefore be cleared as each item starts.
void EcranExercice::BloqueSuivant() {
    suivant_->setEnabled(false);
    EtatBouton(suivant_, "G");
}

void EcranExercice::ActualiseScore() {
    // Tree i shows image i of the logic, so the two lists must match in length; an empty name
    // clears the tree.
    for (size_t i = 0; i < palmiers_.size(); ++i) {
        const std::string& image = logique_->imagesPalmiers[i];
        if (image.empty()) {
            palmiers_[i]->clear();
            continue;
        }
        QPixmap p(QString::fromStdString(ResoutChemin(LesDossiers().ressources / image).string()));
        palmiers_[i]->setPixmap(p);
        palmiers_[i]->setProperty("image", QString::fromStdString(image));
    }
    const Twips j = GeometrieTwips(jauge_);
    const int h = std::min(logique_->hauteurCurseur, j.hauteur);
    // isVisibleTo ignores whether the panel itself is currently hidden, so it tells whether the
    // gauge is the display in use.
    curseur_->setVisible(jauge_->isVisibleTo(supportExo_) && h > 0);
    // The bar grows upwards, its foot 60 twips above the gauge's bottom edge, centred by the 90
    // left on each side.
    PlaceTwips(curseur_, j.gauche + (375 - 195) / 2, j.haut + j.hauteur - h - 60, 195, h);
}

// As in Juste and Faux, the logic changes first and the display is read from it; pumping events
// gets the new score painted before the caller continues.
void EcranExercice::NoteReponse(int pas) {
    logique_->NoteReponse(logique_->item, pas);
    ActualiseScore();
    QApplication::processEvents();
}

void EcranExercice::Juste(const std::string& entreeBase, int points) {
    logique_->Juste(entreeBase, points);
    ActualiseScore();
    QApplication::processEvents();
}

void EcranExercice::Faux() {
    logique_->Faux();
    ActualiseScore();
    QApplication::processEvents();
}

// The logic goes first because MontreFinItem reads serieFinie to choose between a plain Next and
// the end of the series.
bool EcranExercice::TermineItem() {
    logique_->TermineItem();
    return MontreFinItem();
}

bool EcranExercice::MontreFinItem() {
    suivant_->setEnabled(true);
    EtatBouton(suivant_, "N");
    if (logique_->serieFinie)
        FinDeSerie();
    return logique_->serieFinie;
}

void EcranExercice::FinDeSerie() {
    suivant_->SetTag(120);
    // When null, Next keeps its usual tooltip.
    if (fiche_.fin.infobulle)
        suivant_->setToolTip(VersQt(fiche_.fin.infobulle));
}

void EcranExercice::DitMot(const std::string& entreeBase) {
    JoueSon(ResoutChemin(Fn_FichierSonMot(entreeBase)), true);
}

void EcranExercice::MontreImageMot(QLabel* photo, const QWidget* cadre,
                                   const std::string& entreeBase) {
    // Set before the file test, so the entry is there with or without a picture.
    photo->setProperty("entree", VersQt(entreeBase));
    const auto fichier = Fn_FichierImageMot(entreeBase);
    if (!entreeBase.empty() && FichierExiste(fichier)) {
        AjusteImage(photo, cadre, fichier);
        photo->setProperty("sansImage", false);
        return;
    }
    // The neutral picture, square in the middle of the frame.
    const Twips f = GeometrieTwips(cadre);
    // The side is the frame's shorter dimension: a 6000 by 4000 frame gets a 4000 square, moved
    // 1000 to the right.
    const int cote = std::min(f.largeur, f.hauteur);
    PlaceTwips(photo, f.gauche + (f.largeur - cote) / 2, f.haut + (f.hauteur - cote) / 2, cote,
               cote);
    const qreal ratio = photo->devicePixelRatioF();
    // Drawn at the display's real resolution: a 300-pixel label at ratio 1.5 gets a 450-pixel
    // image, which stays sharp.
    QPixmap p(photo->size() * ratio);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    QSvgRenderer(QStringLiteral(":/photo/sans_image.svg")).render(&peintre);
    // Painting must end before the pixmap is altered; the ratio set next makes the image count as
    // its logical size again.
    peintre.end();
    p.setDevicePixelRatio(ratio);
    photo->setScaledContents(true);
    photo->setPixmap(p);
    photo->setProperty("sansImage", true);
}

void EcranExercice::Ferme() {
    done(QDialog::Rejected);
}

void EcranExercice::keyPressEvent(QKeyEvent* e) {
    // Escape would close the screen under a child's fingers; only the quit buttons do.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Ferme and QDialog's own reject both come through here. The result is written before
// QDialog::done ends the dialog, so the caller finds it ready, and ferme_ keeps a second call from
// writing it again.
void EcranExercice::done(int r) {
    if (!ferme_) {
        ferme_ = true;
        ChaineEchange() = logique_->Resultat();
    }
    QDialog::done(r);
}

} // namespace voliane
