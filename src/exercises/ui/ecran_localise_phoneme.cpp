/*
 * Shows a picture and its word cut into graphemes, and lets the pupil pick one, either on written
 * labels or on letter boxes. DebutItem fills and places the labels in both modes, then hides them
 * when boxes are used, so that Choisit can reveal them later. Both kinds of click end in Choisit
 * with a grapheme index, and the game's answer decides what is repainted. The label colours also
 * carry state: red text marks a grapheme already refused.
 */
#include "exercises/ui/ecran_localise_phoneme.h"

#include <QApplication>
#include <algorithm>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/boites_lettres.h"
#include "exercises/mise_en_page.h"
#include "exercises/ui/boites_lettres.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

const QColor kTexte(80, 128, 128);
const QColor kCouvert(208, 240, 255);
const QColor kSurligne(112, 112, 255);
constexpr int kGaucheModele = 2310, kHautModele = 3045;
constexpr double kPointsModele = 48;

} // namespace

EcranLocalisePhoneme::EcranLocalisePhoneme(std::unique_ptr<LocalisePhoneme> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    // Stays hidden here: it supplies the square that MontreImageMot receives along with the
    // picture label.
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    PlaceTwips(cadre_, LocalisePhoneme::kGaucheCadre, LocalisePhoneme::kHautCadre,
               LocalisePhoneme::kCoteCadre, LocalisePhoneme::kCoteCadre);
    photo_ = new PhotoMot(SupportExo());
    modele_ = new QLabel(SupportExo());
    modele_->setObjectName("Etiq_Modele");
    PoliceTwips(modele_, "Courier New", kPointsModele);
    modele_->setAlignment(Qt::AlignCenter);
    Colore(modele_, Qt::white, kTexte);
    for (int j = 0; j < LocalisePhoneme::kEtiquettes; ++j) {
        auto* l = new EtiquetteCliquable(SupportExo());
        l->setObjectName(QString("Etiq_Phoneme_%1").arg(j));
        PoliceTwips(l, "Courier New", LocalisePhoneme::kPoints);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(CurseurProgramme(CurseurDoigtPointe));
        l->hide();
        connect(l, &EtiquetteCliquable::clique, this, [this, j] { Choisit(j); });
        graphemes_.push_back(l);
    }
    boites_ = new BoitesLettres(SupportExo(), "Symbole", LocalisePhoneme::kBoites);
    // The signal carries a box index, while Choisit expects a grapheme index, and one grapheme can
    // own several boxes. The range test drops a click on a box outside the current line.
    connect(boites_, &BoitesLettres::clique, this, [this](int i) {
        const auto& b = Jeu().Ligne().boites;
        if (i >= 0 && i < static_cast<int>(b.size()))
            Choisit(b[static_cast<size_t>(i)].grapheme);
    });
}

void EcranLocalisePhoneme::DebutItem() {
    BloqueSuivant();
    for (EtiquetteCliquable* l : graphemes_) {
        l->clear();
        l->hide();
        // Besides the look, this removes the red text of the previous item, which Choisit would
        // otherwise read as a refusal in this one.
        Colore(l, kCouvert, kTexte);
    }
    boites_->Cache();
    modele_->clear();
    const std::string entree = Jeu().DebutItem();
    MontreImageMot(photo_, cadre_, entree);
    const LigneGraphemes& ligne = Jeu().Ligne();
    const bool boites = Jeu().Boites();
    for (size_t j = 0; j < ligne.graphemes.size() && j < graphemes_.size(); ++j) {
        const GraphemePlace& g = ligne.graphemes[j];
        graphemes_[j]->setText(VersQt(g.texte));
        PlaceTwips(graphemes_[j], g.gauche, ligne.hautEtiquettes, g.largeur, ligne.hauteur);
        // Text and position are set even when the label stays hidden, because an answer shows it
        // without laying it out again.
        graphemes_[j]->setVisible(!boites);
    }
    if (boites) {
        std::vector<BoiteLettre> b;
        for (const BoitePlacee& p : ligne.boites)
            b.push_back({p.image, static_cast<double>(p.gauche)});
        boites_->Montre(b, ligne.hautBoites, ligne.largeurBoite, ligne.hauteur);
    }
    if (!ligne.modele.empty()) {
        // Left of the picture, whatever the grapheme's length.
        const int largeur = std::max(LargeurCourier(ligne.modele, kPointsModele), 990);
        modele_->setText(VersQt(ligne.modele));
        // The width is at least 990, so the right edge stays at 3300: a width of 990 gives a left
        // of 2310, and 1500 gives 1800. A longer model grows to the left.
        PlaceTwips(modele_, std::min(kGaucheModele, 3300 - largeur), kHautModele, largeur,
                   HauteurCourier(kPointsModele));
    }
    if (Jeu().DitLeMot())
        DitMot(entree);
    ActualiseScore();
}

// Scans all the boxes because a grapheme may have more than one: with owners 0, 1, 1, 2, grapheme
// 1 changes boxes 1 and 2.
void EcranLocalisePhoneme::EtatBoites(int j, int etat) {
    const auto& b = Jeu().Ligne().boites;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].grapheme == j)
            boites_->FixeEtat(static_cast<int>(i), etat);
}

void EcranLocalisePhoneme::Choisit(int j) {
    const ChoixPartie c = Jeu().Choisit(j);
    if (c == ChoixPartie::Rien)
        return;
    if (c == ChoixPartie::Suivant) {
        ClicSuivant();
        return;
    }
    // Rien and Suivant have returned by now, so j is used as an index only for a choice the game
    // has judged.
    EtiquetteCliquable* l = graphemes_[static_cast<size_t>(j)];
    if (c == ChoixPartie::Faux) {
        Colore(l, Qt::white, QColor(255, 0, 0));
        // In box mode the label was hidden, so a wrong choice also reveals the letters of that
        // grapheme.
        l->show();
        EtatBoites(j, kEtatBoiteRouge);
        ActualiseScore();
        return;
    }
    // The whole word written, the grapheme found highlighted.
    for (size_t k = 0; k < Jeu().Ligne().graphemes.size() && k < graphemes_.size(); ++k) {
        // Red text is the sole record on the screen of earlier wrong choices, and those labels
        // keep their colours when the word is revealed.
        if (graphemes_[k]->palette().color(QPalette::WindowText) != QColor(255, 0, 0))
            Colore(graphemes_[k], Qt::white, kTexte);
        graphemes_[k]->show();
    }
    // Comes after the loop, which would otherwise paint this label like the rest.
    Colore(l, kSurligne, Qt::white);
    EtatBoites(j, kEtatBoiteRemplie);
    ActualiseScore();
    // Paints the finished word before the end of the item is shown.
    QApplication::processEvents();
    MontreFinItem();
}

} // namespace voliane
