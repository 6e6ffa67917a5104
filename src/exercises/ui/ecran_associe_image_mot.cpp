/*
 * Shows one picture at a time beside a column of up to eight words and lets the pupil click the
 * word that fits. The game object holds the target, the found words and the wrong choices; the
 * screen keeps no copy and repaints from it after each answer. An item begins in DebutItem, goes
 * through Choisit once per click, and ends when the game reports that it is finished. From then on
 * a click on a word moves to the next item.
 */
#include "exercises/ui/ecran_associe_image_mot.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

// Background and text of a word still to choose; the third colour is the background of a found
// word.
const QColor kFond(208, 240, 255);
const QColor kTexte(80, 128, 128);
const QColor kSurligne(112, 112, 255);
// Tops of the word labels 0 to 7: from the top of the column, 7, 3, 1, 0, 2, 4, 5, 6.
const int kHauts[8] = {4410, 3570, 5250, 2730, 6090, 6930, 7770, 1920};

} // namespace

EcranAssocieImageMot::EcranAssocieImageMot(std::unique_ptr<AssocieImageMot> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    // This widget stays hidden and just gives MontreImageMot the area in which to show the
    // picture.
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    PlaceTwips(cadre_, 1320, 2160, 6000, 6000);
    photo_ = new PhotoMot(SupportExo());
    photo_->hide();
    for (int i = 0; i < 8; ++i) {
        auto* l = new EtiquetteCliquable(SupportExo());
        l->setObjectName(QString("Etiq_nom_%1").arg(i));
        PoliceTwips(l, "Arial", 24);
        l->setAlignment(Qt::AlignCenter);
        // The tops spread outwards from the middle, so a short list stays centred: three words
        // take 3570, 4410 and 5250.
        PlaceTwips(l, i == 7 ? 8760 : 8715, kHauts[i], 4485, 585);
        l->hide();
        connect(l, &EtiquetteCliquable::clique, this, [this, i] { Choisit(i); });
        mots_.push_back(l);
    }
}

void EcranAssocieImageMot::PlaceControles() {
    // This screen's title is black on white, in regular weight.
    PoliceTwips(Titre(), "Arial", 8.25, false);
    Colore(Titre(), Qt::white, Qt::black);
}

void EcranAssocieImageMot::DebutItem() {
    BloqueSuivant();
    Jeu().DebutItem();
    const auto& mots = Jeu().Item().Mots();
    // There are always eight labels, so those beyond the item's words are emptied and hidden.
    for (size_t i = 0; i < mots_.size(); ++i) {
        mots_[i]->setText(i < mots.size() ? VersQt(mots[i].mot) : QString());
        mots_[i]->setVisible(i < mots.size());
    }
    ColoreMots();
    MontreCible();
    ActualiseScore();
}

void EcranAssocieImageMot::MontreCible() {
    const std::string entree = Jeu().Item().EntreeCible();
    photo_->clear();
    photo_->setProperty("entree", QString());
    // With no target left to show, the photo is hidden and nothing is said.
    if (entree.empty()) {
        photo_->hide();
        return;
    }
    MontreImageMot(photo_, cadre_, entree);
    photo_->show();
    // At level 1 the word is said; above, the pupil can click the picture to hear it.
    if (Jeu().niveau == 0)
        DitMot(entree);
}

void EcranAssocieImageMot::ColoreMots() {
    const ItemImageMot& item = Jeu().Item();
    for (size_t i = 0; i < mots_.size(); ++i) {
        EtiquetteCliquable* l = mots_[i];
        const int j = static_cast<int>(i);
        // The test on the size comes first so that the item is never asked about a word it does
        // not have.
        const bool utilise = j < static_cast<int>(item.Mots().size());
        if (utilise && item.Trouve(j)) {
            Colore(l, kSurligne, Qt::white);
            l->setCursor(Qt::ArrowCursor);
        } else if (utilise && item.Rouge(j)) {
            Colore(l, kFond, QColor(255, 0, 0));
            l->setCursor(Qt::ArrowCursor);
        } else {
            Colore(l, kFond, kTexte);
            l->setCursor(CurseurProgramme(CurseurCrayon));
        }
    }
}

void EcranAssocieImageMot::Choisit(int j) {
    // An enabled next button means the item is over, so the click must not reach the game as an
    // answer.
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    const ItemImageMot::Reponse r = Jeu().Choisit(j);
    if (r == ItemImageMot::Reponse::Ignoree)
        return;
    // The colours and score are painted before the picture changes, so the pupil sees the result
    // of the click. After a wrong answer the target stays as it is.
    ColoreMots();
    ActualiseScore();
    QApplication::processEvents();
    if (r == ItemImageMot::Reponse::Fausse)
        return;
    if (Jeu().Item().Fini()) {
        MontreCible();
        MontreFinItem();
        return;
    }
    MontreCible();
}

void EcranAssocieImageMot::keyPressEvent(QKeyEvent* e) {
    // Accepting the key stops Qt from passing it on to the parent widget.
    e->accept();
    Ferme();
}

} // namespace voliane
