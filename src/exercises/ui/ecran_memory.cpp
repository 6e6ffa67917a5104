/*
 * Plays a memory game on twelve fixed slots, where card i of the deal uses entry i of the frames,
 * inner areas, picture labels and word labels. DebutItem alternates between dealing the cards face
 * up and turning them down. After that, a click goes through Choisit, which shows the card, plays
 * its sounds and removes a pair or starts the timer that turns a wrong pair back. occupe_ is held
 * from the click until FinDeChoix or that timer releases it, so choices do not overlap.
 */
#include "exercises/ui/ecran_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QTimer>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"

namespace voliane {

namespace {

// Columns are 3360 apart and rows 3570, so cards of side 3195 leave gaps of 165 across and 375
// down.
const int kGauches[4] = {105, 3465, 6825, 10185};
const int kHauts[3] = {105, 3675, 7245};
// Column and row (from 0) of each card slot: the slots of the lower levels are spread over
// the grid.
const int kPlaces[12][2] = {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {0, 1}, {1, 1},
                            {1, 2}, {3, 2}, {1, 0}, {2, 2}, {3, 0}, {0, 2}};
const int kCote = 3195;
const int kMarge = 105;

std::filesystem::path Ressource(const char* nom) {
    return ResoutChemin(LesDossiers().ressources / nom);
}

} // namespace

EcranMemory::EcranMemory(std::unique_ptr<Memory> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    for (int i = 0; i < 12; ++i) {
        // Card 2, for example, is in column 2 and row 1, which gives left 6825 and top 3675.
        const int gauche = kGauches[kPlaces[i][0]], haut = kHauts[kPlaces[i][1]];
        auto* cadre = new QFrame(SupportExo());
        cadre->setObjectName(QString("Cadre_%1").arg(i));
        // The selector matches the object name set just above, so the two must change together.
        cadre->setStyleSheet(QString("#Cadre_%1 { border: 4px solid rgb(80,128,128); "
                                     "border-radius: 12px; background: transparent; }")
                                 .arg(i));
        PlaceTwips(cadre, gauche, haut, kCote, kCote);
        cadre->hide();
        cadres_.push_back(cadre);
        // Pictures and backs are fitted inside the outline, which stays visible around them.
        auto* interieur = new QWidget(SupportExo());
        interieur->hide();
        // The margin is taken off both sides: 3195 - 2 * 105 leaves a square of 2985.
        PlaceTwips(interieur, gauche + kMarge, haut + kMarge, kCote - 2 * kMarge,
                   kCote - 2 * kMarge);
        interieurs_.push_back(interieur);
        auto* photo = new EtiquetteCliquable(SupportExo());
        photo->setObjectName(QString("photo_%1").arg(i));
        photo->setScaledContents(true);
        photo->setCursor(CurseurProgramme(CurseurDoigtPointe));
        photo->hide();
        connect(photo, &EtiquetteCliquable::clique, this, [this, i] { Choisit(i); });
        photos_.push_back(photo);
        auto* nom = new EtiquetteCliquable(SupportExo());
        nom->setObjectName(QString("Etiqu_nom_%1").arg(i));
        PoliceTwips(nom, "Arial", 18);
        nom->setAlignment(Qt::AlignCenter);
        nom->setAttribute(Qt::WA_TranslucentBackground);
        nom->setCursor(CurseurProgramme(CurseurDoigtPointe));
        // The word is a strip 600 high in the middle of the card. In the top row it starts at 105
        // + 1297 = 1402.
        PlaceTwips(nom, gauche, haut + (kCote - 600) / 2, kCote, 600);
        nom->hide();
        connect(nom, &EtiquetteCliquable::clique, this, [this, i] { Choisit(i); });
        noms_.push_back(nom);
    }
    retour_ = new QTimer(this);
    retour_->setObjectName("Minuterie_Retour");
    retour_->setSingleShot(true);
    // Second half of a wrong choice: the game turns its cards back first, then the screen follows.
    // Removed cards are skipped, since showing a back would bring them back to the table. The flag
    // is released last.
    connect(retour_, &QTimer::timeout, this, [this] {
        Jeu().Recache();
        for (int i = 0; i < Jeu().Donne().NombreCartes(); ++i) {
            if (Jeu().Donne().Carte(i).surTable)
                MontreDos(i);
        }
        occupe_ = false;
    });
}

void EcranMemory::PlaceControles() {
    // The written word stands on the card, without the white of the other labels.
    for (QLabel* nom : noms_)
        nom->setAutoFillBackground(false);
}

void EcranMemory::DebutItem() {
    // The face-up state of the deal tells which step the next button triggers.
    if (Jeu().Donne().FaceVisible())
        Retourne();
    else
        Distribue();
}

void EcranMemory::Distribue() {
    Jeu().Distribue();
    // The button stays enabled while the cards are face up, and in that state Choisit treats a
    // click on a card as a click on the button.
    Suivant()->setEnabled(true);
    EtatBouton(Suivant(), "N");
    // Clears all twelve slots because the new deal may use fewer cards than the last one.
    for (int i = 0; i < 12; ++i) {
        photos_[i]->clear();
        photos_[i]->setProperty("entree", QString());
        photos_[i]->hide();
        cadres_[i]->hide();
        noms_[i]->hide();
    }
    for (int i = 0; i < Jeu().Donne().NombreCartes(); ++i) {
        const CarteMemory& c = Jeu().Donne().Carte(i);
        cadres_[i]->show();
        noms_[i]->setText(c.genre == GenreCarte::Mot ? VersQt(c.mot.mot) : QString());
        MontreCarte(i);
        // The word label and the picture label overlap, so the word must be on top to be seen.
        noms_[i]->raise();
    }
    ActualiseScore();
    Suivant()->setToolTip(VersQt(" Retourner les cartes "));
}

void EcranMemory::Retourne() {
    Jeu().Recache();
    // No card has been removed at this stage, so none needs to be skipped.
    for (int i = 0; i < Jeu().Donne().NombreCartes(); ++i)
        MontreDos(i);
    Suivant()->setToolTip(VersQt(" Continuer l'exercice "));
    // Blocking the button is also what lets clicks on cards count as choices.
    BloqueSuivant();
}

void EcranMemory::MontreCarte(int i) {
    const CarteMemory& c = Jeu().Donne().Carte(i);
    if (c.genre == GenreCarte::Image) {
        // A picture card without its picture keeps its back once the deal is face down.
        if (Jeu().Donne().FaceVisible() || FichierExiste(Fn_FichierImageMot(c.mot.base)))
            MontreImageMot(photos_[i], interieurs_[i], c.mot.base);
        noms_[i]->hide();
    } else {
        photos_[i]->clear();
        // The empty picture label is stretched over the whole frame, so a click above or below the
        // word strip still reaches the card.
        PlaceTwips(photos_[i], GeometrieTwips(cadres_[i]));
        noms_[i]->show();
    }
    photos_[i]->show();
}

void EcranMemory::MontreDos(int i) {
    noms_[i]->hide();
    AjusteImage(photos_[i], interieurs_[i], Ressource("Carte.gif"));
    photos_[i]->show();
}

void EcranMemory::RetireCarte(int i) {
    photos_[i]->clear();
    photos_[i]->hide();
    noms_[i]->hide();
    cadres_[i]->hide();
}

void EcranMemory::Choisit(int i) {
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    if (occupe_)
        return;
    // Set before the events are processed, because a second click waiting in the queue would
    // otherwise enter this method again.
    occupe_ = true;
    QApplication::processEvents();
    // Read before the choice, which can change it; the first card's index is needed below to
    // remove the pair.
    const int premiere = Jeu().Donne().Premiere();
    const DonneMemory::Choix c = Jeu().Choisit(i);
    if (c == DonneMemory::Choix::Ignore) {
        occupe_ = false;
        return;
    }
    QElapsedTimer montre;
    // Started before the card is drawn, so time spent in drawing and in the sound calls counts
    // towards the delay.
    montre.start();
    const CarteMemory& carte = Jeu().Donne().Carte(i);
    MontreCarte(i);
    ActualiseScore();
    QApplication::processEvents();
    const bool image = carte.genre == GenreCarte::Image;
    // A wrong picture card gets the error sound and then its word, while a wrong word card gets
    // the error sound alone.
    if (c == DonneMemory::Choix::Erreur)
        JoueSon(Ressource("B_CAMEL.WAV"), false);
    else if (c == DonneMemory::Choix::Premiere && !image)
        JoueSon(Ressource("B_BRIDGE1.WAV"), false);
    // A picture card says its word; a word card is read, and heard only once paired.
    if (image || c == DonneMemory::Choix::Paire)
        JoueSon(ResoutChemin(Fn_FichierSonMot(carte.mot.base)), false);
    if (c == DonneMemory::Choix::Paire) {
        RetireCarte(i);
        RetireCarte(premiere);
    } else if (c == DonneMemory::Choix::Erreur) {
        // The wrong pair stays face up for its sounds, and at least the delay, so that a
        // child sees both cards before they turn back.
        retour_->start(std::max(0, delaiErreur_ - static_cast<int>(montre.elapsed())));
        // Returns with occupe_ still set, so the cards take no click until the timer has turned
        // them back.
        return;
    }
    FinDeChoix();
}

void EcranMemory::FinDeChoix() {
    occupe_ = false;
    // Between choices this just frees the cards; the item ends when the game reports the deal
    // finished.
    if (!Jeu().Donne().Finie())
        return;
    Suivant()->setToolTip(VersQt(" Continuer l'exercice "));
    TermineItem();
}

} // namespace voliane
