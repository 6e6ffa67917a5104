/*
 * Shows a picture and rows of letter boxes, among which the pupil chooses the row that fits the
 * pictured word. One index r ties together the word label, the boxes, the height on screen and the
 * game's row. DebutItem writes each row's word in its label but leaves it hidden; Choisit reveals
 * it. A visible label therefore means that the row has already been chosen.
 */
#include "exercises/ui/ecran_silhouette_mot.h"

#include <QApplication>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/boites_lettres.h"
#include "exercises/ui/boites_lettres.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

const QColor kSurligne(112, 112, 255);
const int kCadreGauche = 105;
const int kCadreCote = 6000;
const int kGaucheRangees = kCadreGauche + kCadreCote + 400;
// About one character of the word label's font, so the boxes stand over its letters.
const double kLargeurBoite = 435.66666;

} // namespace

EcranSilhouetteMot::EcranSilhouetteMot(std::unique_ptr<SilhouetteMot> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    photo_ = new PhotoMot(SupportExo());
    photo_->hide();
    aide_ = new QLabel(SupportExo());
    aide_->setObjectName("etiq_aide");
    PoliceTwips(aide_, "Arial", 36);
    aide_->setAlignment(Qt::AlignCenter);
    PlaceTwips(aide_, 735, 8715, 4965, 825);
    aide_->hide();
    for (int r = 0; r < 4; ++r) {
        auto* mot = new EtiquetteCliquable(SupportExo());
        mot->setObjectName(QString("etiq_mot_%1").arg(r));
        PoliceTwips(mot, "Courier New", 36);
        mot->hide();
        connect(mot, &EtiquetteCliquable::clique, this, [this] {
            if (Suivant()->isEnabled())
                ClicSuivant();
        });
        mots_.push_back(mot);
        auto* boites = new BoitesLettres(SupportExo(), QString("Let%1").arg(r), 15);
        // The box number is ignored: a click on any box chooses the whole row.
        connect(boites, &BoitesLettres::clique, this, [this, r](int) { Choisit(r); });
        boites_.push_back(boites);
    }
}

void EcranSilhouetteMot::PlaceControles() {
    // The picture's frame is centred in the height of the panel.
    PlaceTwips(cadre_, kCadreGauche, (10500 - kCadreCote) / 2, kCadreCote, kCadreCote);
}

// All the word labels share one font, so the first gives the height for every row.
int EcranSilhouetteMot::HauteurMot() const {
    return TwipsDePixels(mots_[0]->fontMetrics().height(), EchelleDe(mots_[0]));
}

void EcranSilhouetteMot::DisposeRangees() {
    Colore(aide_, Qt::white, QColor(80, 128, 128));
    const int h = HauteurMot();
    const int c = GeometrieTwips(cadre_).haut;
    const int niveau = Jeu().niveau;
    // With the frame's top at 2250 and h = 600, the first label is at 4250 on level 0, at 2950 on
    // level 1 and at 2050 above. The next ones follow every 3h = 1800 twips, room for the boxes,
    // the word and a space.
    const int premier = niveau == 0 ? c + kCadreCote / 3 : niveau == 1 ? c + h + 100 : c - h / 3;
    hauts_.clear();
    for (int r = 0; r < 4; ++r)
        hauts_.push_back(premier + 3 * h * r);
    disposees_ = true;
}

void EcranSilhouetteMot::DebutItem() {
    // Waits for the first item because it reads the level and the frame's position, which
    // PlaceControles sets.
    if (!disposees_)
        DisposeRangees();
    BloqueSuivant();
    photo_->clear();
    photo_->setProperty("entree", QString());
    photo_->hide();
    aide_->clear();
    aide_->hide();
    // Clears all four rows, since the new item may have fewer than the last.
    for (int r = 0; r < 4; ++r) {
        mots_[r]->clear();
        mots_[r]->hide();
        boites_[r]->Cache();
    }
    Jeu().DebutItem();
    ActualiseScore();
    const auto& rangees = Jeu().RangeesItem();
    const int h = HauteurMot();
    for (size_t r = 0; r < rangees.size(); ++r) {
        EtiquetteCliquable* mot = mots_[r];
        mot->setText(VersQt(rangees[r].mot.mot));
        Colore(mot, kSurligne, Qt::white);
        mot->setCursor(Qt::ArrowCursor);
        // Measured once the text is set, so the label is as wide as its word.
        const QSize taille = mot->sizeHint();
        PlaceTwips(mot, kGaucheRangees, hauts_[r], TwipsDePixels(taille.width(), EchelleDe(mot)),
                   h);
        // The boxes end 100 twips above the label: their top is one height and 100 twips higher
        // than hauts_[r].
        boites_[r]->MontreCode(rangees[r].code, kGaucheRangees, hauts_[r] - h - 100, kLargeurBoite,
                               h);
    }
    // A negative index means no target: leave before it is used on rangees, with the picture still
    // hidden.
    if (Jeu().Cible() < 0)
        return;
    const SilhouetteMot::Rangee& cible = rangees[static_cast<size_t>(Jeu().Cible())];
    aide_->setText(VersQt(cible.mot.mot));
    aide_->setVisible(Jeu().AideVisible());
    MontreImageMot(photo_, cadre_, cible.mot.base);
    photo_->show();
    if (Jeu().MotDit())
        DitMot(cible.mot.base);
}

void EcranSilhouetteMot::Choisit(int r) {
    // This row's word is already shown: the click can only lead on, never be judged again.
    if (mots_[r]->isVisible()) {
        if (Suivant()->isEnabled())
            ClicSuivant();
        return;
    }
    const SilhouetteMot::Choix c = Jeu().Choisit(r);
    if (c == SilhouetteMot::Choix::Ignore)
        return;
    ActualiseScore();
    // A wrong row shows its word in red and is switched off; the other rows stay open for another
    // try.
    if (c == SilhouetteMot::Choix::Fausse) {
        Colore(mots_[r], Qt::white, QColor(255, 0, 0));
        mots_[r]->show();
        boites_[r]->FixeEtatTous(kEtatBoiteRouge);
        boites_[r]->Active(false);
        return;
    }
    for (int autre = 0; autre < 4; ++autre) {
        if (autre == r)
            continue;
        mots_[autre]->hide();
        boites_[autre]->Cache();
    }
    Colore(mots_[r], kSurligne, Qt::white);
    // The word now leads to the next item when clicked, and its cursor says so.
    mots_[r]->setCursor(CurseurProgramme(CurseurDoigtPointe));
    mots_[r]->show();
    boites_[r]->FixeEtatTous(kEtatBoiteRemplie);
    QApplication::processEvents();
    MontreFinItem();
}

} // namespace voliane
