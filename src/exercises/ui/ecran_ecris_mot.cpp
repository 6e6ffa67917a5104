/*
 * Runs a dictation: the word's picture is shown and its sound played, masks then cover the
 * picture, and the pupil writes the word. Clicks on the drawn keys and presses on the real
 * keyboard both end in ChoisitTouche, which asks the logic for a verdict. The Actualise methods
 * then repaint word, keys, masks and help button from the logic's state. DebutItem depends on its
 * order of steps, since it pumps events and waits for sounds between them.
 */
#include "exercises/ui/ecran_ecris_mot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/son.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

const QColor kBleu = CouleurVB(0x00FF7070);
const QColor kPale = CouleurVB(0x00FFF0D0);
constexpr int kCadreGauche = 5040, kCadreHaut = 720, kCadreCote = 5100;
constexpr int kNomLargeur = 9600, kNomHauteur = 1065;
constexpr int kToucheLargeur = 570, kToucheHauteur = 1035;
constexpr int kNomHaut = kCadreHaut + kCadreCote + 30;
// The word is wider than the frame, so the offset is negative: 5040 + (5100 - 9600) / 2 = 2790,
// still centred under the picture.
constexpr int kNomGauche = kCadreGauche + (kCadreCote - kNomLargeur) / 2;

} // namespace

EcranEcrisMot::EcranEcrisMot(std::unique_ptr<EcrisMot> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    MetBordureFine();
    QWidget* exo = SupportExo();
    cadre_ = new QWidget(exo);
    cadre_->setObjectName("cadre");
    // Never shown: the frame only gives MontreImageMot the area to fit the picture into.
    cadre_->hide();
    PlaceTwips(cadre_, kCadreGauche, kCadreHaut, kCadreCote, kCadreCote);
    photo_ = new PhotoMot(exo);
    photo_->setToolTip({});
    // A third of the frame plus 10, so 1710: three masks span 5130 and overlap the 5100 frame
    // slightly, leaving no strip of picture uncovered. Mask 5 falls in column 2, row 1.
    const int cote = static_cast<int>(ArrondiPair(kCadreCote / 3.0 + 10));
    for (int k = 0; k < 9; ++k) {
        auto* m = new QFrame(exo);
        m->setObjectName(QString("masque_%1").arg(k));
        m->setStyleSheet(QString("#masque_%1 { background: white; border: 1px solid %2; }")
                             .arg(k)
                             .arg(kBleu.name()));
        PlaceTwips(m, kCadreGauche + (k % 3) * cote, kCadreHaut + (k / 3) * cote, cote, cote);
        m->hide();
        masques_[k] = m;
    }
    nom_ = new EtiquetteCliquable(exo);
    nom_->setObjectName("Etiqu_nom");
    PoliceTwips(nom_, "Courier New", 48);
    nom_->setAlignment(Qt::AlignCenter);
    nom_->setCursor(CurseurProgramme(CurseurDoigtPointe));
    PlaceTwips(nom_, kNomGauche, kNomHaut, kNomLargeur, kNomHauteur);
    connect(nom_, &EtiquetteCliquable::clique, this, [this] {
        if (Suivant()->isEnabled())
            ClicSuivant();
    });

    // PlaceClavier, from the designed place of Etiqu_nom.
    const auto places = PlaceClavier(kCadreGauche, kCadreCote, kNomHaut + kNomHauteur + 50,
                                     kToucheLargeur, kToucheHauteur);
    // The position in touches_ is the key number used by the logic and by PlaceClavier, so the
    // three must keep the same order.
    for (int i = 0; i < 32; ++i) {
        auto* t = new EtiquetteCliquable(exo);
        t->setObjectName(QString("Etiq_Lettre_%1").arg(i));
        PoliceTwips(t, "Courier New", 48);
        t->setAlignment(Qt::AlignCenter);
        t->setFrameShape(QFrame::Box);
        // One byte per letter; VersQt turns it into a Qt string.
        t->setText(VersQt(kLettresClavier.substr(static_cast<size_t>(i), 1)));
        t->setCursor(CurseurProgramme(CurseurDoigtPointe));
        PlaceTwips(t, places[static_cast<size_t>(i)].first, places[static_cast<size_t>(i)].second,
                   kToucheLargeur, kToucheHauteur);
        connect(t, &EtiquetteCliquable::clique, this, [this, i] { ChoisitTouche(i); });
        touches_.push_back(t);
    }

    aide_ = BoutonTwips(exo, "Btn_Aide", 250, 200, 720);
    aide_->setEnabled(false);
    listeAide_ = new EtiquetteCliquable(exo);
    listeAide_->setObjectName("Liste_Aide");
    PoliceTwips(listeAide_, "Arial", 21.75);
    listeAide_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    listeAide_->hide();
    // The help is visible only while the button is held down.
    connect(aide_, &QAbstractButton::pressed, this, [this] {
        listeAide_->show();
        listeAide_->raise();
    });
    connect(aide_, &QAbstractButton::released, this, [this] { listeAide_->hide(); });
    connect(listeAide_, &EtiquetteCliquable::clique, this, [this] { listeAide_->hide(); });
}

// Called by the shell after HabilleEcran has dressed the labels, so the colours set here are the
// ones that last.
void EcranEcrisMot::PlaceControles() {
    // As wide as the room left of the keyboard.
    PlaceTwips(listeAide_, 200 + 975 + 200, 720, 3000, 9000);
    Colore(listeAide_, Qt::white, CouleurVB(0x00808050));
    ActualiseTouches();
}

void EcranEcrisMot::DebutItem() {
    BloqueSuivant();
    listeAide_->hide();
    std::string aide;
    for (const std::string& m : Jeu().Aide())
        aide += m + "\r\n";
    listeAide_->setText(VersQt(aide));
    photo_->clear();
    photo_->setToolTip({});
    const std::string entree = Jeu().DebutMot();
    ActualiseAide();
    ActualiseMasques();
    ActualiseTouches();
    MontreImageMot(photo_, cadre_, entree);
    // MontreImageMot sets this property, so the test has to come after it.
    if (!photo_->property("sansImage").toBool())
        photo_->setToolTip(VersQt(" Cliquer sur l'image pour entendre le mot "));
    nom_->setProperty("mot", VersQt(Jeu().Mot()));
    ActualiseMot();
    ActualiseScore();
    QApplication::processEvents();
    // With false, JoueSon returns only when the sound has ended, so the picture stays uncovered
    // while the word is heard. The events pumped just before get it painted first.
    JoueSon(ResoutChemin(Fn_FichierSonMot(entree)), false);

    // The picture is covered one mask at a time.
    QApplication::processEvents();
    const std::string ordre = Jeu().OrdreMasques();
    const auto pop = ResoutChemin(LesDossiers().ressources / "B_QUIKPOP.WAV");
    // The order is a string of two-digit numbers counted from 1: "0307" shows masks_[2], then
    // masks_[6]. A lone trailing character is ignored.
    for (size_t i = 0; i + 1 < ordre.size(); i += 2) {
        const int k = std::stoi(ordre.substr(i, 2)) - 1;
        masques_[k]->show();
        masques_[k]->raise();
        // Paints the mask before its sound, which is waited for; the masks therefore appear one
        // after another.
        QApplication::processEvents();
        JoueSon(pop, false);
    }
    // Clicks and keys queued during the covering reach the logic before it learns that the masks
    // are in place.
    QApplication::processEvents();
    Jeu().MasquesEnPlace();
    // Redrawn because the call above may change what the logic reports for the word, masks and
    // keys.
    ActualiseMot();
    ActualiseMasques();
    ActualiseTouches();
}

// Single entry point for drawn and real keys. Rien leaves the display untouched, Suivant passes to
// the next item, and any other verdict repaints everything before the end of the item is shown.
void EcranEcrisMot::ChoisitTouche(int i) {
    const Choix c = Jeu().ChoisitTouche(i);
    if (c == Choix::Rien)
        return;
    if (c == Choix::Suivant) {
        ClicSuivant();
        return;
    }
    ActualiseMasques();
    ActualiseTouches();
    ActualiseMot();
    ActualiseAide();
    ActualiseScore();
    QApplication::processEvents();
    if (c == Choix::Complet)
        MontreFinItem();
}

// Enter acts as Next once that button is enabled and is otherwise swallowed. A one-character text
// is looked up among the keys and dropped if none matches (negative index); keys without such a
// text, like the arrows, go on to the shell.
void EcranEcrisMot::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (Suivant()->isEnabled())
            ClicSuivant();
        return;
    }
    const std::string c = DepuisQt(e->text());
    if (c.size() == 1) {
        const int t = Jeu().ToucheDuCaractere(c[0]);
        if (t >= 0)
            ChoisitTouche(t);
        return;
    }
    EcranExercice::keyPressEvent(e);
}

// The finished word is shown with its colours reversed: white on blue.
void EcranEcrisMot::ActualiseMot() {
    nom_->setText(VersQt(Jeu().Ecrit()));
    if (Jeu().MotComplet())
        Colore(nom_, kBleu, Qt::white);
    else
        Colore(nom_, Qt::white, kBleu);
}

void EcranEcrisMot::ActualiseTouches() {
    for (int i = 0; i < 32; ++i) {
        EtiquetteCliquable* t = touches_[static_cast<size_t>(i)];
        switch (Jeu().Touche(i)) {
        case EtatTouche::Inactive:
            Colore(t, Qt::white, kPale);
            break;
        case EtatTouche::Active:
            Colore(t, kPale, kBleu);
            break;
        case EtatTouche::Juste:
            Colore(t, kBleu, Qt::white);
            break;
        case EtatTouche::Fausse:
            Colore(t, Qt::white, QColor(255, 0, 0));
            break;
        }
        // Keeps the logic's state readable on the widget, apart from its colours.
        t->setProperty("etat", static_cast<int>(Jeu().Touche(i)));
    }
}

void EcranEcrisMot::ActualiseMasques() {
    for (int k = 0; k < 9; ++k) {
        masques_[k]->setVisible(Jeu().Masque(k));
        if (Jeu().Masque(k))
            masques_[k]->raise();
    }
}

void EcranEcrisMot::ActualiseAide() {
    aide_->setEnabled(Jeu().AideActive());
    // The picture does not follow the enabled flag by itself, so both are set from the same
    // condition.
    EtatBouton(aide_, Jeu().AideActive() ? "N" : "G");
}

} // namespace voliane
