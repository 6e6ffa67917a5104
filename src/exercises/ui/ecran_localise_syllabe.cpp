/*
 * Shows a picture and its word as a row of syllables, written or as empty boxes, and lets the
 * pupil pick one. Five labels and five boxes are built once and share the syllable's index, so
 * either kind of click calls Choisit with the same number. DebutItem resets and places both sets,
 * then makes one of them visible according to the mode. Choisit asks the game for a verdict and
 * updates the label and the box together.
 */
#include "exercises/ui/ecran_localise_syllabe.h"

#include <QApplication>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

constexpr int kBoite = 480; // + 1 the syllable found, + 3 a wrong one
const QColor kTexte(80, 128, 128);
const QColor kCouvert(208, 240, 255);
const QColor kSurligne(112, 112, 255);

} // namespace

EcranLocaliseSyllabe::EcranLocaliseSyllabe(std::unique_ptr<LocaliseSyllabe> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    PlaceTwips(cadre_, LocaliseSyllabe::kGaucheCadre, LocaliseSyllabe::kHautCadre,
               LocaliseSyllabe::kCoteCadre, LocaliseSyllabe::kCoteCadre);
    photo_ = new PhotoMot(SupportExo());
    for (int i = 0; i < 5; ++i) {
        auto* l = new EtiquetteCliquable(SupportExo());
        l->setObjectName(QString("Etiq_syllabe_%1").arg(i));
        PoliceTwips(l, "Courier New", LocaliseSyllabe::kPoints);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(CurseurProgramme(CurseurDoigtPointe));
        l->hide();
        connect(l, &EtiquetteCliquable::clique, this, [this, i] { Choisit(i); });
        syllabes_.push_back(l);
        const std::string nom = "Symbole_" + std::to_string(i);
        auto* b = new BoutonImage(SupportExo(), QString::fromStdString(nom), 0);
        // Pressed, a box would show the filled picture of the syllable found.
        b->SetPressionVisible(false);
        b->setCursor(CurseurProgramme(CurseurDoigtPointe));
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, i] { Choisit(i); });
        boites_.push_back(b);
    }
}

void EcranLocaliseSyllabe::DebutItem() {
    BloqueSuivant();
    // All five pairs are reset, not just those the new word needs, so a shorter word leaves no
    // syllable of the previous one on screen.
    for (size_t i = 0; i < syllabes_.size(); ++i) {
        syllabes_[i]->clear();
        syllabes_[i]->hide();
        // Also clears any red text, which Choisit reads as the mark of an earlier wrong choice.
        Colore(syllabes_[i], kCouvert, kTexte);
        boites_[i]->SetTag(0);
        boites_[i]->hide();
    }
    const std::string entree = Jeu().DebutItem();
    MontreImageMot(photo_, cadre_, entree);
    const RangeeSyllabes& r = Jeu().Rangee();
    const bool boites = Jeu().Boites();
    for (size_t i = 0; i < r.syllabes.size() && i < syllabes_.size(); ++i) {
        const SyllabePlacee& s = r.syllabes[i];
        syllabes_[i]->setText(VersQt(s.texte));
        PlaceTwips(syllabes_[i], s.gauche, r.hautEtiquettes, s.largeur, r.hauteur);
        syllabes_[i]->setVisible(!boites);
        // The box takes the left and width of its label but has its own top, so a label revealed
        // later lines up with its box.
        PlaceTwips(boites_[i], s.gauche, r.hautBoites, s.largeur, r.hauteur);
        boites_[i]->SetTag(kBoite);
        boites_[i]->setVisible(boites);
    }
    if (Jeu().DitLeMot())
        DitMot(entree);
    ActualiseScore();
}

void EcranLocaliseSyllabe::Choisit(int i) {
    // The game judges first, and the index is used on the widgets only after Rien and Suivant have
    // been ruled out.
    const ChoixPartie c = Jeu().Choisit(i);
    if (c == ChoixPartie::Rien)
        return;
    if (c == ChoixPartie::Suivant) {
        ClicSuivant();
        return;
    }
    EtiquetteCliquable* l = syllabes_[static_cast<size_t>(i)];
    if (c == ChoixPartie::Faux) {
        Colore(l, Qt::white, QColor(255, 0, 0));
        l->show();
        // Shows picture 483. The label is revealed as well, so in box mode a wrong choice uncovers
        // its syllable.
        boites_[static_cast<size_t>(i)]->AfficheImage(kBoite + 3);
        ActualiseScore();
        return;
    }
    // The whole word uncovered, the syllable found highlighted.
    for (size_t j = 0; j < Jeu().Rangee().syllabes.size() && j < syllabes_.size(); ++j) {
        // A syllable turns white only if the game's state for it is Choisie and it was not refused
        // earlier. Refused ones stay red and the others keep the covered colour, though all of
        // them are shown.
        if (Jeu().Etat(static_cast<int>(j)) == EtatPartie::Choisie &&
            syllabes_[j]->palette().color(QPalette::WindowText) != QColor(255, 0, 0))
            Colore(syllabes_[j], Qt::white, kTexte);
        syllabes_[j]->show();
    }
    // Done after the loop so that the highlight is not overwritten; the box then takes picture
    // 481.
    Colore(l, kSurligne, Qt::white);
    boites_[static_cast<size_t>(i)]->AfficheImage(kBoite + 1);
    ActualiseScore();
    // Draws the uncovered word before the end of the item is shown.
    QApplication::processEvents();
    MontreFinItem();
}

} // namespace voliane
