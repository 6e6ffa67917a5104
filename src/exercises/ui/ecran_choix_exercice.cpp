/*
 * Shows the board of exercises as a ring of squares around a picture, and runs the one the pupil
 * starts. The constructor reads the board's parameters from the exchange string, decides which
 * slots are offered, colours their progress bars and selects the first offered slot. DemarreSlot
 * then uses that same string both ways: it puts the exercise's parameters in, opens the exercise,
 * and reads the result back for recording. The letters, masks, offers and bars are parallel lists
 * indexed by slot, so they must be filled in that order before anything selects or blinks a slot.
 */
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/choix_exercice.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cctype>
#include <chrono>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/son.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/enregistrement.h"
#include "exercises/exercices.h"
#include "exercises/faits.h"
#include "exercises/sources_programme.h"
#include "exercises/ui/ecran_exercice.h"
#include "exercises/ui/ecrans.h"
#include "exercises/ui/photo_mot.h"
#include "lexicon/phonemes.h"
#include "pedagogy/catalogue.h"
#include "pedagogy/methodes.h"
#include "pupils/groupes.h"

namespace voliane {

namespace {

const QColor kLettre = CouleurVB(0x00909060);
const QColor kConseille = CouleurVB(0x00808050);
const QColor kConseilleClair = CouleurVB(0x00FFF0D0);

struct Place {
    int gauche, haut;
};

// Walks the ring clockwise from the top left: slots 0 to 6 along the top, 7 to 13 down the right,
// 14 to 17 leftwards along the bottom, 18 to 23 up the left side. The step is 1050 twips for
// squares of 960, so slot 6 lies at 1470 + 6300 = 7770 and slot 23 at a height of 7455 - 5250 =
// 2205.
Place PlaceCarre(int i) {
    if (i <= 6)
        return {1470 + 1050 * i, 210};
    if (i <= 13)
        return {9345, 1680 + 1050 * (i - 7)};
    if (i <= 17)
        return {6090 - 1050 * (i - 14), 9345};
    return {105, 7455 - 1050 * (i - 18)};
}

// The bar lies on the inner side of its square, so its direction changes with the side of the
// ring. On top it starts at 210 + 960 + 90 = 1260, just below the square; on the right it ends at
// 9030 + 225 = 9255, just before the square at 9345. The ranges must match those of PlaceCarre.
Twips PlaceBarre(int i) {
    const Place p = PlaceCarre(i);
    if (i <= 6)
        return {p.gauche, 1260, 960, 210};
    if (i <= 13)
        return {9030, p.haut, 225, 945};
    if (i <= 17)
        return {p.gauche, 9030, 960, 210};
    return {1155, p.haut, 225, 945};
}

// The light phase matters only for an advised exercise, the one state that blinks; the others give
// the same colour in both phases.
QColor CouleurBarre(EtatBarre e, bool clair) {
    switch (e) {
    case EtatBarre::Fond:
        return Qt::white;
    case EtatBarre::Conseille:
        return clair ? kConseilleClair : kConseille;
    case EtatBarre::AReprendre:
        return QColor(255, 0, 0);
    case EtatBarre::Moyen:
        return CouleurVB(0x0080C0FF);
    case EtatBarre::Reussi:
        return QColor(0, 255, 0);
    }
    // Reached only by a value outside the states listed above, which is then drawn like the plain
    // background.
    return Qt::white;
}

std::string LegendeFenetre() {
    QWidget* principale = FenetrePrincipale();
    return principale ? DepuisQt(principale->windowTitle()) : std::string("Voliane");
}

BoutonImage* Bouton(QWidget* parent, const char* nom, int tag, int g, int h) {
    return BoutonTwips(parent, nom, tag, g, h, 960, 960);
}

} // namespace

int OuvreChoixExercice(QWidget* parent) {
    EcranChoixExercice tableau(parent);
    return tableau.exec();
}

EcranChoixExercice::EcranChoixExercice(QWidget* parent) : QDialog(parent) {
    setObjectName("Choix_Exercice");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    ConstruitControles();
    HabilleEcran(this);

    // Read now, because DemarreSlot later overwrites the exchange string with the parameters of an
    // exercise.
    params_ = LitParametresTableau(ChaineEchange());
    const std::string legende = LegendeFenetre() + " - Choix de l'exercice - (" + params_.nom + ")";
    setWindowTitle(VersQt(legende));
    titre_->setText(VersQt(legende));
    Colore(titre_, CouleurVB(0x00800000), Qt::white);

    const std::vector<Exercice> catalogue = LesExercices();
    // The catalogue must hold at least kNombreSlots entries, in slot order, since its position is
    // the slot number.
    for (int i = 0; i < kNombreSlots; ++i) {
        lettres_.push_back(catalogue[static_cast<size_t>(i)].lettre);
        descriptions_.push_back(catalogue[static_cast<size_t>(i)].nom);
        lettresSlots_[i]->setText(VersQt(lettres_.back()));
        lettresSlots_[i]->raise();
    }
    ActualiseBoutons(this);
    // The order counts: DecideOfferts needs the letters and loads the lesson text that
    // ColoreBarres uses, and the timer may start only once the bars exist, because Clignote reads
    // them.
    DecideOfferts();
    ColoreBarres();
    categorie_->setText(VersQt("Notice pour l'adulte"));
    timer_->start();
    // If no slot is offered, none is selected and the explanation stays empty.
    for (int i = 0; i < kNombreSlots; ++i) {
        if (offerts_[static_cast<size_t>(i)]) {
            ChoisitSlot(i);
            break;
        }
    }
}

void EcranChoixExercice::ConstruitControles() {
    titre_ = new QLabel(this);
    titre_->setObjectName("Etiqu_logiciel");
    PoliceTwips(titre_, "Arial", 8.25, true);

    support_ = new QWidget(this);
    support_->setObjectName("Support_Exo");
    PlaceTwips(support_, 0, 0, 15000, 10500);

    // The path from slot 0 around to slot 23: the lines meet at the three corners, where an
    // arrow shows which way it goes.
    const QColor chemin = CouleurVB(0x00FF7070);
    // Left, top, width and height of each line. The lines overlap at the corners to leave no
    // notch: the top one ends at 1950 + 7905 = 9855, which is also the right edge of the vertical
    // one at 9795 + 60. The last line starts at 2685, the middle of slot 23.
    const Twips lignes[4] = {
        {1950, 660, 7905, 60}, {9795, 660, 60, 9195}, {555, 9795, 9300, 60}, {555, 2685, 60, 7170}};
    for (int k = 0; k < 4; ++k) {
        auto* l = new QFrame(support_);
        l->setObjectName(QString("Line1_%1").arg(k));
        l->setStyleSheet(QString("#Line1_%1 { background: %2; }").arg(k).arg(chemin.name()));
        PlaceTwips(l, lignes[k]);
    }
    const struct {
        const char* symbole;
        int x, y; // centre
    } fleches[4] = {{"\u25B6", 9290, 690},
                    {"\u25BC", 9825, 1185},
                    {"\u25C0", 8460, 9825},
                    {"\u25B2", 585, 8935}};
    for (int k = 0; k < 4; ++k) {
        auto* f = new QLabel(QString::fromUtf8(fleches[k].symbole), support_);
        f->setObjectName(QString("fleche_%1").arg(k));
        PoliceTwips(f, "Arial", 18);
        f->setAlignment(Qt::AlignCenter);
        QPalette pal = f->palette();
        pal.setColor(QPalette::WindowText, chemin);
        f->setPalette(pal);
        // The table gives centres, so half of the 480 side is taken off both ways.
        PlaceTwips(f, fleches[k].x - 240, fleches[k].y - 240, 480, 480);
    }

    for (int i = 0; i < kNombreSlots; ++i) {
        const Place p = PlaceCarre(i);
        carres_[i] = Bouton(support_, QString("Btn_Exo_%1").arg(i).toLatin1().constData(), 220,
                            p.gauche, p.haut);
        carres_[i]->SetPressionVisible(false);
        connect(carres_[i], &QAbstractButton::clicked, this, [this, i] { ChoisitSlot(i); });

        auto* etat = new QWidget(support_);
        etat->setObjectName(QString("Etiq_Etat_%1").arg(i));
        PlaceTwips(etat, PlaceBarre(i));
        etats_[i] = etat;

        auto* l = new EtiquetteCliquable(support_);
        l->setObjectName(QString("Btn_Exercice_%1").arg(i));
        PoliceTwips(l, "Arial", 27.75);
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setCursor(CurseurProgramme(CurseurDoigtPointe));
        PlaceTwips(l, p.gauche, p.haut + 105, 960, 750);
        // The letter lies over its square and receives the mouse in its place, so it must pass on
        // both the pressed look and the click.
        connect(l, &EtiquetteCliquable::appuye, this, [this, i] {
            if (carres_[i]->isEnabled())
                EtatBouton(carres_[i], "V");
        });
        connect(l, &EtiquetteCliquable::clique, this, [this, i] { ChoisitSlot(i); });
        lettresSlots_[i] = l;
    }

    cadre_ = new QWidget(support_);
    cadre_->setObjectName("Cadre");
    PlaceTwips(cadre_, 1470, 1680, 7305, 7305);
    cadre_->hide();
    photo_ = new PhotoMot(support_);
    photo_->setObjectName("Photo");
    photo_->setToolTip({});
    // Drops whatever was already connected to the picture's click, so that here it only starts the
    // exercise. This has to come before the connection below, which it would remove as well.
    disconnect(photo_, &EtiquetteCliquable::clique, nullptr, nullptr);
    connect(photo_, &EtiquetteCliquable::clique, this, [this] {
        if (suivant_->isEnabled())
            DemarreSlot();
    });

    categorie_ = new QLabel(support_);
    categorie_->setObjectName("Etiq_Categorie");
    PoliceTwips(categorie_, "Arial", 9.75, false, true);
    PlaceTwips(categorie_, 10485, 1800, 4410, 300);
    titreSlot_ = new QLabel(support_);
    titreSlot_->setObjectName("Etiq_Titre");
    PoliceTwips(titreSlot_, "Arial", 11.25, true);
    titreSlot_->setWordWrap(true);
    PlaceTwips(titreSlot_, 10485, 2160, 4410, 300);
    explication_ = new QLabel(support_);
    explication_->setObjectName("Etiq_Explication");
    PoliceTwips(explication_, "Arial", 9.75);
    explication_->setWordWrap(true);
    explication_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(explication_, 10485, 2475, 4410, 6465);

    quitter_ = Bouton(support_, "Btn_Quitter", 130, 13920, 720);
    repeter_ = Bouton(support_, "Btn_Repeter", 150, 12825, 9045);
    suivant_ = Bouton(support_, "Btn_Suivant", 100, 13920, 9060);
    connect(quitter_, &QAbstractButton::clicked, this, [this] { Quitte(); });
    connect(repeter_, &QAbstractButton::clicked, this, [this] { Repete(); });
    connect(suivant_, &QAbstractButton::clicked, this, [this] { DemarreSlot(); });

    // Only prepared here; the constructor starts it once the bars are known. One tick flips the
    // phase, so a full blink takes a second.
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer_Cli");
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, [this] { Clignote(); });
}

void EcranChoixExercice::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
    // Called directly as well as from resizeEvent, because setting a geometry of the same size
    // brings no resize.
    Dispose();
}

void EcranChoixExercice::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Dispose();
}

// The scale is adapted first, since centring depends on the size the support has after it. The
// title spans the full width and is raised so that the support does not cover it.
void EcranChoixExercice::Dispose() {
    AdapteEchelleAEcran(this);
    CentreSurEcran(support_);
    titre_->setGeometry(0, 0, width(), titre_->sizeHint().height());
    titre_->raise();
}

// Works out which slots can be played and dresses the squares to match. The group number is the
// first two characters of the identifier, when both are digits: an identifier starting with 07
// loads the file of group 7. Otherwise the group text stays empty, and so does the score setting
// read from it.
void EcranChoixExercice::DecideOfferts() {
    const std::string groupe = params_.identifiant.substr(0, 2);
    // The size is tested first because the identifier may be shorter than two characters. The cast
    // is needed because isdigit is undefined for negative char values.
    const bool numero = groupe.size() == 2 && std::isdigit(static_cast<unsigned char>(groupe[0])) &&
                        std::isdigit(static_cast<unsigned char>(groupe[1]));
    const std::string texteGroupe =
        numero ? ChargeTexte(ResoutChemin(FichierGroupe(static_cast<int>(ValeurEntiere(groupe)))))
               : std::string();
    tscore_ = LitCle("[TSCORE]", texteGroupe);
    masques_ = MasquesNiveaux(texteGroupe, lettres_);
    const auto lecon = FichierLecon(params_.lecon);
    texteLecon_ = lecon.empty() ? std::string() : ChargeTexte(ResoutChemin(lecon));
    offerts_ = SlotsProposes(
        params_, masques_, texteLecon_, lettres_,
        [](int i) { return EcranDisponible(i) ? FicheDuSlot(i) : nullptr; }, SourcesProgramme());
    for (int i = 0; i < kNombreSlots; ++i) {
        const bool ok = offerts_[static_cast<size_t>(i)];
        carres_[i]->setEnabled(ok);
        EtatBouton(carres_[i], ok ? "N" : "G");
        // Hiding the letter of a refused slot also uncovers its square, which can then show the
        // reason in its tooltip.
        lettresSlots_[i]->setVisible(ok);
        Colore(lettresSlots_[i], Qt::transparent, kLettre);
        lettresSlots_[i]->setAutoFillBackground(false);
        etats_[i]->setVisible(ok);
        carres_[i]->setToolTip(ok ? QString() : VersQt(RefusDuSlot(i)));
    }
}

// Gives the message for a slot that its own test turns down, by running that test again with the
// slot's parameters. The text is empty when there is no screen, no test or no message, and also
// when the test passes, so a slot refused on other grounds gets no explanation.
std::string EcranChoixExercice::RefusDuSlot(int i) const {
    const FicheExercice* f = EcranDisponible(i) ? FicheDuSlot(i) : nullptr;
    if (!f || !f->proposee || !f->refusProposee)
        return {};
    const std::string masque =
        i < static_cast<int>(masques_.size()) ? masques_[static_cast<size_t>(i)] : "";
    return f->proposee(SourcesProgramme(),
                       LitParametresExercice(BlocParametresExercice(params_, i, masque, "")))
               ? std::string()
               : f->refusProposee;
}

// Rebuilds the bars from the results file and the lesson text, so DecideOfferts must have loaded
// that text. It runs at opening and again after an exercise that gave a result.
void EcranChoixExercice::ColoreBarres() {
    std::string bilan;
    LitFichier(ResoutChemin(CheminDe(params_.fichierBilan)), bilan);
    // Brings mixed line endings to CRLF in two steps. Replacing \n directly would turn an existing
    // \r\n into \r\r\n; going through \n first gives one \r\n per line in both cases.
    bilan = Remplace(Remplace(bilan, "\r\n", "\n"), "\n", "\r\n");
    barres_ =
        voliane::ColoreBarres(LitCle("[EXERCICES]", texteLecon_), lettres_, bilan, params_.lecon);
    for (int i = 0; i < kNombreSlots; ++i) {
        phaseClair_[static_cast<size_t>(i)] = false;
        MontreBarre(i);
    }
}

void EcranChoixExercice::MontreBarre(int i) {
    const Barre& b = barres_[static_cast<size_t>(i)];
    const QColor c = CouleurBarre(b.etat, phaseClair_[static_cast<size_t>(i)]);
    Colore(etats_[i], c);
    etats_[i]->setProperty("couleur", c.name());
    // The tooltip goes on the letter because it covers the square and is what the mouse meets.
    lettresSlots_[i]->setToolTip(VersQt(b.infobulle));
}

void EcranChoixExercice::Clignote() {
    for (int i = 0; i < kNombreSlots; ++i) {
        if (barres_[static_cast<size_t>(i)].etat != EtatBarre::Conseille)
            continue;
        phaseClair_[static_cast<size_t>(i)] = !phaseClair_[static_cast<size_t>(i)];
        MontreBarre(i);
    }
}

// Selects a slot without starting it: the other squares go back to normal and the texts and
// picture follow. A slot that is out of range or not offered changes nothing.
void EcranChoixExercice::ChoisitSlot(int i) {
    if (i < 0 || i >= kNombreSlots || !offerts_[static_cast<size_t>(i)])
        return;
    courant_ = i;
    for (int k = 0; k < kNombreSlots; ++k) {
        // Disabled squares are skipped so that they keep the greyed look given by DecideOfferts.
        if (carres_[k]->isEnabled())
            EtatBouton(carres_[k], "N");
        Colore(lettresSlots_[k], Qt::transparent, kLettre);
        lettresSlots_[k]->setAutoFillBackground(false);
    }
    EtatBouton(carres_[i], "V");
    Colore(lettresSlots_[i], Qt::transparent, Qt::white);
    lettresSlots_[i]->setAutoFillBackground(false);
    titreSlot_->setText(VersQt(descriptions_[static_cast<size_t>(i)]));
    const auto image = FichierImageExercice(i);
    // When the exercise has no picture file, the picture already on display stays.
    if (FichierExiste(image))
        AjusteImage(photo_, cadre_, image);
    const std::string& lettre = lettres_[static_cast<size_t>(i)];
    explication_->setText(VersQt(Remplace(ExplicationExercice(lettre), CRLF, "\n")));
}

void EcranChoixExercice::Repete() {
    const auto son = ResoutChemin(FichierConsigne(courant_));
    const FicheExercice* fiche = FicheDuSlot(courant_);
    if (!fiche || !fiche->sonDeLecon) {
        JoueSon(son, true);
        return;
    }
    // An exercise that needs the lesson's sound stays silent without one: even the instruction is
    // not played.
    if (params_.phoneme.empty())
        return;
    setEnabled(false);
    QApplication::processEvents();
    JoueSon(son, false);
    JouePhoneme(params_.phoneme);
    // Delivers the clicks made during the two sounds while the window is still disabled, so that
    // they are dropped and do not act afterwards.
    QApplication::processEvents();
    setEnabled(true);
}

// Runs the selected exercise from start to finish: load the pupil's history, fill the exchange
// string, open the screen, then record what came back. The window opened by OuvreEcranExercice
// must have finished when the call returns, since the result is read at once.
void EcranChoixExercice::DemarreSlot() {
    if (!offerts_[static_cast<size_t>(courant_)])
        return;
    Alea().ReInitialise();
    // A history that could not be written yet is newer than the file.
    if (const ListeTriee* attente = LesEnregistrements().HistoriqueEnAttente(params_.identifiant))
        ListeFaits() = *attente;
    else
        ChargeFaits(params_.identifiant);
    ChaineEchange() =
        BlocParametresExercice(params_, courant_, masques_[static_cast<size_t>(courant_)], tscore_);
    const auto debut = std::chrono::system_clock::now();
    OuvreEcranExercice(courant_, this);
    // Copied straight away, before anything else can reuse the exchange string.
    const std::string resultat = ChaineEchange();
    LesEnregistrements().Enregistre(
        params_.identifiant, ListeFaits(), CheminDe(params_.fichierBilan), params_.lecon,
        lettres_[static_cast<size_t>(courant_)], resultat, debut, std::chrono::system_clock::now());
    // An empty result is still passed on for recording, with the history and the times, but it
    // gives the bars no reason to change.
    if (!resultat.empty())
        ColoreBarres();
}

void EcranChoixExercice::Quitte() {
    // What could not be written during the visit gets one more try before the pupil leaves.
    if (LesEnregistrements().ResultatsEnAttente() + LesEnregistrements().HistoriquesEnAttente() > 0)
        LesEnregistrements().Reessaie();
    // The board closes even if the retry did not write everything. done() is used because reject()
    // leads back here and would call itself without end.
    done(QDialog::Accepted);
}

void EcranChoixExercice::reject() {
    // Escape (and the window closing) leaves the board as its quit button does.
    Quitte();
}

} // namespace voliane
