/*
 * Runs an exercise where the pieces of a word are moved between a row and a line until the word is
 * rebuilt. The game holds the order of both, and PlacePieces redraws them from it after each
 * change, so the widgets keep no order of their own. DebutItem starts a new word, or mixes the
 * current one if it is still shown in order. ClicPiece passes a click to the game and acts on its
 * answer.
 */
#include "exercises/ui/ecran_mise_en_ordre.h"

#include <QApplication>
#include <QLabel>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/twips.h"
#include "exercises/ui/etiquettes_pieces.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

const Twips kCadre{4680, 720, 6000, 6000};
// Vertical centre of the drawn line; the pieces on the line are centred on it and the waiting row
// hangs below it.
constexpr int kLigneY = 7680;
constexpr int kEcart = 50;
const QColor kTexte(80, 128, 128);
const QColor kFond(208, 240, 255);
const QColor kReconstruit(112, 112, 255);

} // namespace

EcranMiseEnOrdre::EcranMiseEnOrdre(std::unique_ptr<MiseEnOrdre> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    PlaceTwips(cadre_, kCadre);
    photo_ = new PhotoMot(SupportExo());
    // A 7-pixel line with its arrow mark at the end.
    ligne_ = new QFrame(SupportExo());
    ligne_->setObjectName("Ligne");
    Colore(ligne_, kReconstruit);
    // The line ends at 12360, inside the arrow label that starts at 12120. The arrow's box, 540
    // high from 7410, is centred on 7680 as well.
    PlaceTwips(ligne_, 2520, kLigneY - 52, 12360 - 2520, 105);
    auto* fleche = new QLabel(QString::fromUtf8("\u25B6"), SupportExo());
    fleche->setObjectName("Label1");
    PoliceTwips(fleche, "Arial", 16);
    Colore(fleche, Qt::transparent, kReconstruit);
    PlaceTwips(fleche, 12120, 7410, 480, 540);
    for (int i = 0; i < kPiecesMax; ++i) {
        EtiquetteCliquable* p = EtiquettePiece(SupportExo(), QString("Etiq_Mot_%1").arg(i),
                                               "Courier New", 48, false, true);
        connect(p, &EtiquetteCliquable::clique, this, [this, i] { ClicPiece(i); });
        pieces_.push_back(p);
    }
}

void EcranMiseEnOrdre::DebutItem() {
    // At level 1 the word shown in order is mixed by Btn_Suivant.
    if (Jeu().Ligne().EnOrdre()) {
        Jeu().Melange();
        PlacePieces();
        BloqueSuivant();
        return;
    }
    photo_->clear();
    photo_->setToolTip({});
    const std::string entree = Jeu().NouveauMot();
    MontreImageMot(photo_, cadre_, entree);
    photo_->setToolTip(QString::fromUtf8(" Cliquer sur l'image pour entendre le mot "));
    const auto& textes = Jeu().Ligne().Pieces();
    // Goes through the whole pool, so the colours of a rebuilt word are reset and pieces beyond
    // the new word's count are hidden.
    for (size_t i = 0; i < pieces_.size(); ++i) {
        EtiquetteCliquable* p = pieces_[i];
        Colore(p, kFond, kTexte);
        if (i < textes.size())
            EcritPiece(p, textes[i]);
        p->setVisible(i < textes.size());
    }
    // Needs the texts already written, since the widths are measured from the labels.
    PlacePieces();
    ActualiseScore();
    // A word shown in order leaves the button enabled, and pressing it leads to the mixing branch
    // above. A word already mixed has to be solved first.
    if (Jeu().Ligne().EnOrdre()) {
        Suivant()->setEnabled(true);
        EtatBouton(Suivant(), "N");
    } else {
        BloqueSuivant();
    }
    QApplication::processEvents();
    if (Jeu().niveau == 0)
        DitMot(entree);
}

void EcranMiseEnOrdre::PlacePieces() {
    const LignePieces& l = Jeu().Ligne();
    const int n = static_cast<int>(l.Pieces().size());
    // Without pieces there is nothing to centre, and the height below is measured on the first
    // one.
    if (n == 0)
        return;
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += LargeurTexteTwips(pieces_[static_cast<size_t>(i)]) + kEcart;
    // Both rows start from the width of all the pieces, so the start does not shift as pieces
    // move. Three pieces 600 wide give a total of 1950, counting a gap after each, and a start of
    // 4680 + 2025 = 6705.
    const int debut = kCadre.gauche + (kCadre.largeur - total) / 2;
    const int hauteur = HauteurTexteTwips(pieces_[0]);
    const int hautLigne = kLigneY - hauteur / 2;
    const int hautRangee = kLigneY + hauteur + 200;
    int gauche = debut;
    // Pieces are packed in the game's order, so one that leaves the row leaves no hole. The index
    // in the list names the label, not its position.
    for (int i : l.Rangee()) {
        EtiquetteCliquable* p = pieces_[static_cast<size_t>(i)];
        const int largeur = LargeurTexteTwips(p);
        p->setProperty("tag", gauche);
        PlaceTwips(p, gauche, hautRangee, largeur, hauteur);
        gauche += largeur + kEcart;
    }
    gauche = debut;
    for (int i : l.Ligne()) {
        EtiquetteCliquable* p = pieces_[static_cast<size_t>(i)];
        const int largeur = LargeurTexteTwips(p);
        PlaceTwips(p, gauche, hautLigne, largeur, hauteur);
        gauche += largeur + kEcart;
    }
}

void EcranMiseEnOrdre::ClicPiece(int i) {
    // Once the word is rebuilt the pieces no longer move; a click on one goes on to the next item
    // if the button allows it.
    if (Jeu().Ligne().Reconstruit()) {
        if (Suivant()->isEnabled())
            ClicSuivant();
        return;
    }
    switch (Jeu().Clique(i)) {
    case ClicPiece::Suivant:
        ClicSuivant();
        return;
    case ClicPiece::Melange:
        // The game's order has changed by now, so the same two steps as in DebutItem bring the
        // screen in line with it.
        PlacePieces();
        BloqueSuivant();
        return;
    case ClicPiece::Reprise:
    case ClicPiece::Posee:
        PlacePieces();
        return;
    case ClicPiece::Juste:
        PlacePieces();
        // The loop stops at the word's own pieces, leaving the hidden rest of the pool alone.
        for (size_t k = 0; k < Jeu().Ligne().Pieces().size(); ++k)
            Colore(pieces_[k], kReconstruit, Qt::white);
        ActualiseScore();
        // Draws the word in its final colours before the end of the item is shown.
        QApplication::processEvents();
        MontreFinItem();
        return;
    case ClicPiece::Faux:
        // The labels are placed again even for a wrong answer, so they match whatever order the
        // game now holds.
        PlacePieces();
        ActualiseScore();
        QApplication::processEvents();
        return;
    }
}

} // namespace voliane
