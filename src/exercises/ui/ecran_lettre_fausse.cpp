/*
 * Runs an exercise where three pictures stand beside words split into clickable letters, and the
 * pupil's clicks are judged by the game object. DebutItem draws the pictures, then PlaceLettres
 * lays out one label per letter cell. A click goes through CliqueLettre to the game, and
 * ActualiseLettres repaints the labels from the game's cells. Label k and game cell k share the
 * same index, which is what ties a click to its letter.
 */
#include "exercises/ui/ecran_lettre_fausse.h"

#include <QApplication>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"
#include "exercises/ui/teintes.h"

namespace voliane {

namespace {

constexpr int kCote = 4005;
// Top left, middle right, bottom left.
constexpr int kCadres[3][2] = {{105, 105}, {8820, 3150}, {210, 6195}};

} // namespace

EcranLettreFausse::EcranLettreFausse(std::unique_ptr<LettreFausse> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    for (int i = 0; i < 3; ++i) {
        cadres_[i] = CadrePhoto(SupportExo(), kCadres[i][0], kCadres[i][1], kCote, kCote);
        cadres_[i]->setObjectName(QString("Cadre_%1").arg(i));
        photos_[i] = new PhotoMot(SupportExo());
        photos_[i]->setObjectName(QString("photo_%1").arg(i));
        photos_[i]->hide();
    }
}

// Grows the pool up to index k and then reuses it from item to item. Each label captures its own
// index by value, so its position in cellules_ must not change afterwards.
EtiquetteCliquable* EcranLettreFausse::Cellule(size_t k) {
    while (cellules_.size() <= k) {
        const int i = static_cast<int>(cellules_.size());
        auto* c = new EtiquetteCliquable(SupportExo());
        c->setObjectName(QString("etiqu_lettre_%1").arg(i));
        PoliceTwips(c, "Courier New", 36, true);
        c->setAlignment(Qt::AlignCenter);
        c->setCursor(CurseurProgramme(CurseurDoigtPointe));
        c->hide();
        connect(c, &EtiquetteCliquable::clique, this, [this, i] { CliqueLettre(i); });
        cellules_.push_back(c);
    }
    return cellules_[k];
}

void EcranLettreFausse::DebutItem() {
    BloqueSuivant();
    for (PhotoMot* p : photos_) {
        p->hide();
        p->clear();
        p->setProperty("entree", QString());
    }
    for (QLabel* c : cellules_)
        c->hide();
    // The whole screen waits while the words are drawn (and said, at level 1).
    setEnabled(false);
    // Lets the hidden state reach the display before the slower work starts. The screen is already
    // disabled, so clicks delivered here or in the later calls are dropped.
    QApplication::processEvents();
    const std::vector<std::string> entrees = Jeu().DebutItem();
    ActualiseScore();
    for (size_t i = 0; i < entrees.size() && i < 3; ++i) {
        MontreImageMot(photos_[i], cadres_[i], entrees[i]);
        MetInfobullePhoto(photos_[i]);
        photos_[i]->show();
        QApplication::processEvents();
        if (Jeu().DitLesMots())
            JoueSon(ResoutChemin(Fn_FichierSonMot(entrees[i])), false);
    }
    QApplication::processEvents();
    setEnabled(true);
    // Must follow the picture loop, since the letters are positioned from the geometry of the
    // pictures and frames.
    PlaceLettres();
}

void EcranLettreFausse::PlaceLettres() {
    const auto& lettres = Jeu().Lettres().Cellules();
    std::vector<std::vector<size_t>> mots(3);
    for (size_t k = 0; k < lettres.size(); ++k) {
        EtiquetteCliquable* c = Cellule(k);
        c->setText(VersQt(std::string(1, lettres[k].montree)));
        c->setProperty("mot", lettres[k].mot);
        c->adjustSize();
        // The clamp keeps the index inside the three groups whatever word number the cell holds.
        mots[static_cast<size_t>(std::clamp(lettres[k].mot, 0, 2))].push_back(k);
    }
    ActualiseLettres();
    for (size_t j = 0; j < 3; ++j) {
        if (mots[j].empty())
            continue;
        const double e = EchelleDe(SupportExo());
        // The first letter's size serves for the whole word, which works because Courier New is a
        // fixed-width font.
        const int largeur = TwipsDePixels(cellules_[mots[j][0]]->sizeHint().width(), e);
        const int hauteur = TwipsDePixels(cellules_[mots[j][0]]->sizeHint().height(), e);
        const int n = static_cast<int>(mots[j].size());
        const Twips photo = GeometrieTwips(photos_[j]);
        const Twips cadre = GeometrieTwips(cadres_[j]);
        // Centred on the picture's height; the middle word stands left of its picture.
        const int haut = photo.haut + (photo.hauteur - hauteur) / 2;
        // With four letters 400 wide and the frame's left at 8820, the word takes 4 * 400 + 3 * 30
        // = 1690 and starts at 6830, so it ends at 8520, 300 before the frame. The other words
        // start 300 after their frame's right edge.
        int gauche =
            j == 1 ? cadre.gauche - (largeur * n + 30 * (n - 1)) - 300 : cadre.droite() + 300;
        for (size_t k : mots[j]) {
            PlaceTwips(cellules_[k], gauche, haut, largeur, hauteur);
            cellules_[k]->show();
            gauche += largeur + 30;
        }
    }
}

void EcranLettreFausse::ActualiseLettres() {
    const auto& lettres = Jeu().Lettres().Cellules();
    for (size_t k = 0; k < lettres.size() && k < cellules_.size(); ++k) {
        EtiquetteCliquable* c = cellules_[k];
        c->setText(VersQt(std::string(1, lettres[k].montree)));
        // Indexed by the numeric value of etat, so the order here must match the order of that
        // enumeration.
        static const Teinte kTeintes[] = {Teinte::AChoisir, Teinte::Refusee, Teinte::Jugee,
                                          Teinte::Trouvee};
        ColoreSelon(c, kTeintes[static_cast<int>(lettres[k].etat)]);
    }
}

void EcranLettreFausse::CliqueLettre(int k) {
    // While the next button is enabled, a click on a letter counts as a click on that button and
    // is not judged.
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    const LettresDuTrio::Reponse r = Jeu().Clique(k);
    if (r == LettresDuTrio::Reponse::Rien)
        return;
    // Rien has already returned, so the harp sounds for every answer but a wrong one, including
    // the one that completes the item.
    if (r != LettresDuTrio::Reponse::Faux)
        JoueSon(ResoutChemin(LesDossiers().ressources / "B_HARPE.WAV"), true);
    ActualiseLettres();
    ActualiseScore();
    QApplication::processEvents();
    if (r == LettresDuTrio::Reponse::Complet)
        MontreFinItem();
}

} // namespace voliane
