/*
 * Shows pictures with their words cut into boxes, where the pupil must click the syllables that do
 * not belong. The boxes form one pool, dealt out word after word by PlaceSyllabes, which notes in
 * places_ the word and syllable held by each. ClicBoite turns a box number back into that pair for
 * the game. An intruder found is hidden, and Referme draws the word's visible boxes together.
 */
#include "exercises/ui/ecran_syllabe_intruse.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/twips.h"
#include "exercises/ui/etiquettes_pieces.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

// Left, top, width and height. Only the second frame is on the right, and PlaceSyllabes relies on
// that index to choose the side of the boxes.
const Twips kCadres[3] = {
    {105, 105, 4005, 4005}, {8820, 3150, 4005, 4005}, {105, 6195, 4005, 4005}};
constexpr int kEcart = 30;
const QColor kFond(208, 240, 255);
const QColor kTexte(80, 128, 128);
const QColor kTrouve(112, 112, 255);

} // namespace

EcranSyllabeIntruse::EcranSyllabeIntruse(std::unique_ptr<SyllabeIntruse> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    for (int k = 0; k < 3; ++k) {
        const Twips& g = kCadres[k];
        cadres_.push_back(CadrePhoto(SupportExo(), g.gauche, g.haut, g.largeur, g.hauteur,
                                     QString("Cadre_%1").arg(k)));
        auto* photo = new PhotoMot(SupportExo());
        photo->setObjectName(QString("photo_%1").arg(k));
        photos_.push_back(photo);
    }
    for (int b = 0; b < kBoitesSyllabes; ++b) {
        EtiquetteCliquable* l = EtiquettePiece(SupportExo(), QString("etiq_syll_%1").arg(b),
                                               "Courier New", 36, true, false);
        // Keeps the box number, not the syllable, which changes with each item.
        connect(l, &EtiquetteCliquable::clique, this, [this, b] { ClicBoite(b); });
        boites_.push_back(l);
    }
}

void EcranSyllabeIntruse::DebutItem() {
    BloqueSuivant();
    for (QLabel* p : photos_) {
        p->clear();
        p->hide();
        p->setToolTip({});
    }
    for (EtiquetteCliquable* l : boites_) {
        l->clear();
        l->hide();
        Colore(l, kFond, kTexte);
    }
    // The pictures come one at a time with events processed in between; disabled, the panel takes
    // no click meant for the previous item's boxes.
    SupportExo()->setEnabled(false);
    QApplication::processEvents();
    Jeu().NouvelItem();
    ActualiseScore();
    for (int k = 0; k < Jeu().NombreMots(); ++k) {
        const std::string& mot = Jeu().Mot(k);
        MontreImageMot(photos_[static_cast<size_t>(k)], cadres_[static_cast<size_t>(k)], mot);
        photos_[static_cast<size_t>(k)]->setToolTip(
            QString::fromUtf8(" Cliquer sur l'image pour entendre le mot "));
        photos_[static_cast<size_t>(k)]->show();
        QApplication::processEvents();
        if (Jeu().niveau == 0)
            JoueSon(ResoutChemin(Fn_FichierSonMot(mot)), false);
    }
    // Uses up the waiting clicks while the panel is still disabled, so that they do not fall on
    // the new boxes.
    QApplication::processEvents();
    SupportExo()->setEnabled(true);
    PlaceSyllabes();
}

void EcranSyllabeIntruse::PlaceSyllabes() {
    places_.clear();
    size_t b = 0;
    for (int k = 0; k < Jeu().NombreMots(); ++k) {
        const auto& boites = Jeu().Boites(k);
        const size_t premiere = b;
        int total = 0;
        for (size_t j = 0; j < boites.size() && b < boites_.size(); ++j, ++b) {
            EcritPiece(boites_[b], boites[j].texte);
            total += LargeurTexteTwips(boites_[b]) + kEcart;
            // Grows in step with b, so places_[b] always describes boites_[b].
            places_.push_back({k, static_cast<int>(j)});
        }
        // For the right-hand picture at 8820, boxes totalling 3000 twips start at 8820 − 500 −
        // 3000 = 5320; a total of 9000 would give −680, brought back to 0.
        const Twips& c = kCadres[k];
        const int hauteur = HauteurTexteTwips(boites_[premiere]);
        const int haut = c.haut + (c.hauteur - hauteur) / 2;
        // Beside the picture: on its right for the left-hand pictures, on its left otherwise
        // (a long word may then reach over the picture rather than leave the screen).
        int gauche = k == 1 ? std::max(c.gauche - 500 - total, 0) : c.droite() + 500;
        for (size_t i = premiere; i < b; ++i) {
            const int largeur = LargeurTexteTwips(boites_[i]);
            PlaceTwips(boites_[i], gauche, haut, largeur, hauteur);
            boites_[i]->show();
            gauche += largeur + kEcart;
        }
    }
}

void EcranSyllabeIntruse::ClicBoite(int b) {
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    // A box that the item does not use has no entry in places_.
    if (b >= static_cast<int>(places_.size()))
        return;
    const auto [k, j] = places_[static_cast<size_t>(b)];
    EtiquetteCliquable* l = boites_[static_cast<size_t>(b)];
    switch (Jeu().Clique(k, j)) {
    case ClicBoite::Rien:
        return;
    case ClicBoite::Faux:
        // The box stays where it is, marked in red, and the search goes on.
        Colore(l, kFond, Qt::red);
        ActualiseScore();
        QApplication::processEvents();
        return;
    case ClicBoite::Intruse: {
        JoueSon(ResoutChemin(LesDossiers().ressources / "B_HARPE.WAV"), true);
        // It shrinks away in ten steps, then the word closes up.
        const Twips g = GeometrieTwips(l);
        // For a height of 600, pas = 60 − 1 = 59. The top goes down as much as the height shrinks,
        // so the bottom edge stays still; after ten steps 10 twips are left.
        const int pas = static_cast<int>(g.hauteur / 10.0 + 0.5) - 1;
        for (int i = 1; i <= 10; ++i) {
            PlaceTwips(l, g.gauche, g.haut + i * pas, g.largeur, std::max(g.hauteur - i * pas, 0));
            QApplication::processEvents();
        }
        // Hidden before it gets its full size back, so it does not flash up again, and before
        // Referme, which skips hidden boxes.
        l->hide();
        PlaceTwips(l, g);
        Referme(k);
        ActualiseScore();
        QApplication::processEvents();
        // Otherwise the item goes on until the game counts it as finished.
        if (Jeu().ItemFini())
            MontreFinItem();
        return;
    }
    }
}

void EcranSyllabeIntruse::Referme(int k) {
    // Negative until the first visible box of the word is met; that one keeps its place and the
    // others follow without a gap. With boxes 600 wide at 4610, 5240 and 5870, hiding the middle
    // one moves the last to 5210.
    int gauche = -1;
    for (size_t b = 0; b < places_.size(); ++b) {
        if (places_[b].first != k || !boites_[b]->isVisible())
            continue;
        EtiquetteCliquable* l = boites_[b];
        Colore(l, kTrouve, Qt::white);
        const Twips g = GeometrieTwips(l);
        if (gauche < 0)
            gauche = g.gauche;
        PlaceTwips(l, gauche, g.haut, g.largeur, g.hauteur);
        gauche += g.largeur;
    }
}

} // namespace voliane
