/*
 * Lays out the syllable assembly exercise and turns clicks on syllable boxes into moves in the
 * game object, which alone decides what is right. The constructor makes all the controls once;
 * each item then refills them in Disposition, which also records a home position for every box in
 * use. A click goes to the game first, and the boxes are then redrawn from the game's answer line.
 * A correct word replaces its boxes, and the boxes stay disabled until the next item is laid out.
 */
#include "exercises/ui/ecran_assembler_syllabes.h"

#include <QApplication>
#include <QLabel>

#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/sablier.h"
#include "app/ui/texte_qt.h"
#include "exercises/ui/etiquettes_pieces.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

// Side of the square picture frames, in twips.
constexpr int kCote = 3495;
// Slots 0 to 4 hold the source words, slot 5 the word to build.
constexpr int kCadres[6][2] = {{600, 360},  {9720, 360},  {5160, 360},
                               {600, 5760}, {9720, 5760}, {5160, 6600}};
// It has the left edge and width of slot 5's frame and ends at 6405, just above that frame's top
// at 6600.
const Twips kSupportMot{5160, 5760, 3495, 645};
constexpr int kEcartLigne = 50;
constexpr int kEcartBoites = 80;

// The value is in VB order, blue first, so this is red 112, green 112, blue 255.
QColor Mots() {
    return CouleurVB(0x00FF7070);
}
QColor TexteBoites() {
    return CouleurVB(0x00808050);
}
QColor FondBoites() {
    return CouleurVB(0x00FFF0D0);
}

} // namespace

EcranAssemblerSyllabes::EcranAssemblerSyllabes(std::unique_ptr<AssemblerSyllabes> jeu,
                                               QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    for (int k = 0; k < 6; ++k) {
        cadres_[k] = CadrePhoto(SupportExo(), kCadres[k][0], kCadres[k][1], kCote, kCote);
        cadres_[k]->setObjectName(QString("cadre_%1").arg(k));
        photos_[k] = new PhotoMot(SupportExo());
        photos_[k]->setObjectName(QString("photo_%1").arg(k));
        photos_[k]->hide();
    }
    for (int k = 0; k < kSlotsSources; ++k) {
        auto* e = new QLabel(SupportExo());
        e->setObjectName(QString("Etiq_Mot_%1").arg(k));
        PoliceTwips(e, "Arial", 21.75);
        e->hide();
        etiqMots_[static_cast<size_t>(k)] = e;
    }
    supportMot_ = new EtiquetteCliquable(SupportExo());
    supportMot_->setObjectName("Support_Mot");
    PlaceTwips(supportMot_, kSupportMot);
    PoliceTwips(supportMot_, "Arial", 26.25);
    supportMot_->setAlignment(Qt::AlignCenter);
    // The answer area doubles as a next button, but only while the real one is enabled.
    connect(supportMot_, &EtiquetteCliquable::clique, this, [this] {
        if (Suivant()->isEnabled())
            ClicSuivant();
    });
    for (int b = 0; b < kBoitesAssemblage; ++b) {
        EtiquetteCliquable* boite = EtiquettePiece(SupportExo(), QString("Etiqu_Syllabe_%1").arg(b),
                                                   "Arial", 21.75, false, true);
        connect(boite, &EtiquetteCliquable::clique, this, [this, b] { ClicBoite(b); });
        boites_[static_cast<size_t>(b)] = boite;
    }
}

void EcranAssemblerSyllabes::PlaceControles() {
    // This screen's title line is regular black text.
    Colore(Titre(), Qt::white, Qt::black);
    PoliceTwips(Titre(), "Arial", 8.25);
    for (QLabel* e : etiqMots_)
        Colore(e, Qt::transparent, Mots());
    // White on white keeps the area blank until ClicBoite recolours it for the finished word.
    Colore(supportMot_, Qt::white, Qt::white);
}

void EcranAssemblerSyllabes::ActiveBoutonsPanneau(bool actifs) {
    // The buttons are looked up by object name, and one that does not exist is passed over.
    for (const char* nom : {"Btn_Quitter_0", "Btn_Repeter_0"}) {
        if (auto* b = SupportExo()->findChild<BoutonImage*>(nom)) {
            b->setEnabled(actifs);
            EtatBouton(b, actifs ? "N" : "G");
        }
    }
}

void EcranAssemblerSyllabes::DebutItem() {
    Disposition();
    // Clicks made during the layout are delivered now, while the quit and listen buttons are still
    // disabled, and so are lost. Enabling the buttons first would let those clicks act.
    QApplication::processEvents();
    ActiveBoutonsPanneau(true);
}

void EcranAssemblerSyllabes::Disposition() {
    Sablier sablier;
    QApplication::processEvents();
    BloqueSuivant();
    supportMot_->clear();
    Colore(supportMot_, Qt::white, Qt::white);
    for (int k = 0; k < kSlotsSources; ++k) {
        etiqMots_[static_cast<size_t>(k)]->clear();
        photos_[static_cast<size_t>(k)]->clear();
        photos_[static_cast<size_t>(k)]->hide();
    }
    for (EtiquetteCliquable* b : boites_) {
        // The previous item may have ended with all boxes disabled, so they are enabled again
        // here.
        b->hide();
        b->setEnabled(true);
        Colore(b, FondBoites(), TexteBoites());
    }
    ActiveBoutonsPanneau(false);

    const ItemAssemblage& item = Jeu().DebutItem();
    MontreImageMot(photos_[5], cadres_[5], item.entree);
    photos_[5]->show();
    DitMot(item.entree);
    // A word of four syllables takes its second source word at the bottom right.
    if (item.sources.size() == 4)
        DeplaceTwips(cadres_[2], kCadres[4][0], kCadres[4][1]);
    else
        DeplaceTwips(cadres_[2], kCadres[2][0], kCadres[2][1]);
    // The frames must be in their final place before this loop, because pictures, words and boxes
    // are all positioned from them. That is why slot 2's frame is also moved back when the item
    // does not have four sources.
    for (const MotSource& s : item.sources) {
        const auto k = static_cast<size_t>(s.slot);
        MontreImageMot(photos_[k], cadres_[k], s.entree);
        photos_[k]->show();
        QLabel* etiq = etiqMots_[k];
        EcritPiece(etiq, Joint(s.syllabes, " "));
        const Twips cadre = GeometrieTwips(cadres_[k]);
        const int largeur = LargeurTexteTwips(etiq);
        // The word is centred under its frame: with a frame at 600, 3495 wide, and a text 1495
        // wide, it starts at 600 + 2000 / 2 = 1600.
        const int haut = cadre.bas() + 200;
        PlaceTwips(etiq, cadre.gauche + (cadre.largeur - largeur) / 2, haut, largeur,
                   HauteurTexteTwips(etiq));
        etiq->show();
        int gauche = GeometrieTwips(etiq).gauche;
        for (size_t j = 0; j < s.syllabes.size(); ++j) {
            // Each source slot owns a block of kBoitesParSource boxes, and the game uses the same
            // numbering. A word with more syllables than that would spill into the next slot's
            // block.
            const size_t b = k * kBoitesParSource + j;
            EtiquetteCliquable* boite = boites_[b];
            EcritPiece(boite, s.syllabes[j]);
            // The home is kept so that PlaceLigne can send the box back. Boxes start at the word's
            // left edge, 20 twips higher, and are raised to lie over it.
            maisons_[b] = {gauche, haut - 20, LargeurTexteTwips(boite), HauteurTexteTwips(boite)};
            PlaceTwips(boite, maisons_[b]);
            boite->show();
            boite->raise();
            gauche += maisons_[b].largeur + kEcartBoites;
        }
    }
    ActualiseScore();
}

void EcranAssemblerSyllabes::PlaceLigne() {
    int gauche = kSupportMot.gauche + 20;
    // Boxes with no syllable in this item are skipped, since their stored home may date from an
    // earlier one.
    for (int b = 0; b < kBoitesAssemblage; ++b) {
        if (!Jeu().SurLaLigne(b) && !Jeu().Boites()[static_cast<size_t>(b)].empty())
            PlaceTwips(boites_[static_cast<size_t>(b)], maisons_[static_cast<size_t>(b)]);
    }
    for (int b : Jeu().Ligne()) {
        // A copy, so the home itself stays intact. The line starts at 5180; after a first box 700
        // wide, the second goes to 5180 + 700 + 50 = 5930.
        Twips g = maisons_[static_cast<size_t>(b)];
        g.gauche = gauche;
        g.haut = kSupportMot.haut;
        PlaceTwips(boites_[static_cast<size_t>(b)], g);
        gauche += g.largeur + kEcartLigne;
    }
}

void EcranAssemblerSyllabes::ClicBoite(int b) {
    const std::vector<int> ligne = Jeu().Ligne();
    // The game updates its line during this call, so everything below reads the new state. A wrong
    // answer refreshes the score, while a plain move just repositions the boxes.
    const AssemblerSyllabes::Clic c = Jeu().Clique(b);
    if (c == AssemblerSyllabes::Clic::Rien)
        return;
    if (c != AssemblerSyllabes::Clic::Juste) {
        PlaceLigne();
        if (c == AssemblerSyllabes::Clic::Faux)
            ActualiseScore();
        return;
    }
    // The game still holds the winning line here, which tells which boxes to hide before the whole
    // word is written in their place.
    for (int k : Jeu().Ligne())
        boites_[static_cast<size_t>(k)]->hide();
    supportMot_->setText(VersQt(Jeu().Item().mot));
    Colore(supportMot_, Mots(), Qt::white);
    QApplication::processEvents();
    ActualiseScore();
    // Source boxes left off the line are still visible, so they too must stop reacting once the
    // item is won.
    for (EtiquetteCliquable* boite : boites_)
        boite->setEnabled(false);
    MontreFinItem();
}

} // namespace voliane
