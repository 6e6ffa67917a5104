/*
 * Shows a picture beside a grid of letters in which the pupil clicks those of the hidden word. The
 * constructor builds the drawn lines and a full pool of cells once; each item then places the
 * cells it needs and hides the others. A click goes through CliqueCase to the game, which judges
 * it, and ActualiseCases colours the cells again from the game's state. While the Suivant button
 * is enabled, a click on a cell or on the written word goes on to the next item instead.
 */
#include "exercises/ui/ecran_mot_cache.h"

#include <QApplication>
#include <QLabel>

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

// The drawn grid: 10 × 10 squares of 840 twips from (4935, 525), whatever the level.
constexpr int kGrilleGauche = 4935, kGrilleHaut = 525, kPasGrille = 840, kCarres = 10;

} // namespace

EcranMot_Cache::EcranMot_Cache(std::unique_ptr<Mot_Cache> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    QWidget* exo = SupportExo();
    cadre_ = CadrePhoto(exo, 420, 2835, 4005, 4005);
    photo_ = new PhotoMot(exo);
    photo_->hide();
    nom_ = new EtiquetteCliquable(exo);
    nom_->setObjectName("Etiq_nom");
    PoliceTwips(nom_, "Arial", 36);
    nom_->setAlignment(Qt::AlignCenter);
    PlaceTwips(nom_, 0, 7035, 4695, 900);
    connect(nom_, &EtiquetteCliquable::clique, this, [this] {
        if (Suivant()->isEnabled())
            ClicSuivant();
    });
    const QColor trait = CouleurVB(0x00808050);
    // Eleven lines each way close ten squares. The 15 twips added to the length are one line's
    // thickness: 10 × 840 + 15 = 8415, so the bottom right corner is filled.
    for (int i = 0; i <= kCarres; ++i) {
        auto* h = new QWidget(exo);
        h->setObjectName(QString("Line1_%1").arg(i));
        Colore(h, trait);
        PlaceTwips(h, kGrilleGauche, kGrilleHaut + i * kPasGrille, kCarres * kPasGrille + 15, 15);
        auto* v = new QWidget(exo);
        v->setObjectName(QString("Line2_%1").arg(i));
        Colore(v, trait);
        PlaceTwips(v, kGrilleGauche + i * kPasGrille, kGrilleHaut, 15, kCarres * kPasGrille + 15);
    }
    // Created after the lines, so the cells lie above them. The handler keeps k, which is also the
    // letter's index in the game's grid.
    for (int k = 0; k < kCarres * kCarres; ++k) {
        auto* c = new EtiquetteCliquable(exo);
        c->setObjectName(QString("lettre_%1").arg(k));
        PoliceTwips(c, "Arial", 36);
        c->setAlignment(Qt::AlignCenter);
        c->setCursor(CurseurProgramme(CurseurCrayon));
        c->hide();
        connect(c, &EtiquetteCliquable::clique, this, [this, k] { CliqueCase(k); });
        cases_.push_back(c);
    }
}

void EcranMot_Cache::DebutItem() {
    BloqueSuivant();
    const std::string entree = Jeu().DebutItem();
    MontreImageMot(photo_, cadre_, entree);
    MetInfobullePhoto(photo_);
    photo_->show();
    nom_->setText(Jeu().MotEcrit() ? VersQt(Jeu().Mot()) : QString());
    ColoreSelon(nom_, Teinte::Jugee);
    // The 8 × 8 letters of level 1 sit in the middle of the drawn grid.
    const int n = Jeu().Cases().Grille().taille;
    // With n = 8, s = 1: cell 10 is column 2, row 1 of the letters, drawn in column 3, row 2, at
    // left 4935 + 3 × 840 + 30 = 7485 and top 525 + 2 × 840 + 30 = 2235.
    const int s = n < kCarres ? (kCarres - n) / 2 : 0;
    for (int k = 0; k < kCarres * kCarres; ++k) {
        EtiquetteCliquable* c = cases_[static_cast<size_t>(k)];
        // The rows are n cells long, not kCarres, so a small grid uses the first n × n cells of
        // the pool.
        c->setVisible(k < n * n);
        if (k < n * n)
            PlaceTwips(c, kGrilleGauche + (s + k % n) * kPasGrille + 30,
                       kGrilleHaut + (s + k / n) * kPasGrille + 30, 810, 810);
    }
    ActualiseCases();
    ActualiseScore();
    if (Jeu().DitLeMot())
        DitMot(entree);
}

void EcranMot_Cache::ActualiseCases() {
    const CasesMotCache& cases = Jeu().Cases();
    const std::string& lettres = cases.Grille().lettres;
    const bool complet = cases.Complet();
    for (size_t k = 0; k < lettres.size() && k < cases_.size(); ++k) {
        EtiquetteCliquable* c = cases_[k];
        // Takes one byte as one letter, so index k means the same thing in the string, in the game
        // and in cases_.
        c->setText(VersQt(lettres.substr(k, 1)));
        switch (cases.Etat(static_cast<int>(k))) {
        case EtatCase::Cliquable:
            ColoreSelon(c, Teinte::AChoisir);
            break;
        case EtatCase::Fausse:
            // Clicked wrong: still clickable until the word is found.
            ColoreSelon(c, complet ? Teinte::Refusee : Teinte::RefuseeSurPale);
            break;
        case EtatCase::Trouvee:
            ColoreSelon(c, Teinte::Trouvee);
            break;
        case EtatCase::Eteinte:
            ColoreSelon(c, Teinte::Jugee);
            break;
        }
    }
    if (complet && Jeu().MotEcrit())
        ColoreSelon(nom_, Teinte::Trouvee);
}

void EcranMot_Cache::CliqueCase(int k) {
    // Tested before the game is asked, so any cell leads on once the item is over.
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    const CasesMotCache::Reponse r = Jeu().Clique(k);
    if (r == CasesMotCache::Reponse::Rien)
        return;
    ActualiseCases();
    ActualiseScore();
    // Lets the last colours and the score reach the screen before the end of the item is shown.
    QApplication::processEvents();
    if (r == CasesMotCache::Reponse::Complet)
        MontreFinItem();
}

} // namespace voliane
