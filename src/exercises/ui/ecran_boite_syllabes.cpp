/*
 * Runs each word in two stages driven by the same next button: the pupil marks circles and has the
 * count checked, then sees the syllables and moves on. DebutItem picks the stage by asking the
 * game whether the syllables are shown. The marks live in the circles' tags, which Marques counts
 * and AfficheSyllabes reads to place the labels. sousCercle_ then links a circle to its syllable,
 * so that a click on either one has the same effect.
 */
#include "exercises/ui/ecran_boite_syllabes.h"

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

constexpr int kCercleVide = 220, kCercleMarque = 221;
constexpr int kGauchesCercles[BoiteSyllabes::kCercles] = {4440, 5760, 7080, 8400, 9720};
constexpr int kHautCercles = 7560, kCoteCercle = 960, kHautSyllabes = 8760;

} // namespace

EcranBoiteSyllabes::EcranBoiteSyllabes(std::unique_ptr<BoiteSyllabes> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    PlaceTwips(cadre_, 4560, 1440, 6000, 6000);
    photo_ = new PhotoMot(SupportExo());
    photo_->hide();
    for (int c = 0; c < BoiteSyllabes::kCercles; ++c) {
        const std::string nom = "Btn_Rep_" + std::to_string(c);
        BoutonImage* b = BoutonTwips(SupportExo(), nom.c_str(), kCercleVide, kGauchesCercles[c],
                                     kHautCercles, kCoteCercle, kCoteCercle);
        // Its pressed picture is the marked circle: it shows only once toggled.
        b->SetPressionVisible(false);
        b->setCursor(CurseurProgramme(CurseurCrayon));
        connect(b, &QAbstractButton::clicked, this, [this, c] { ClicCercle(c); });
        cercles_.push_back(b);
    }
    for (int i = 0; i < BoiteSyllabes::kCercles; ++i) {
        auto* l = new EtiquetteCliquable(SupportExo());
        l->setObjectName(QString("etiq_syllabe_%1").arg(i));
        PoliceTwips(l, "Arial", 27.75);
        l->setAlignment(Qt::AlignCenter);
        l->hide();
        connect(l, &EtiquetteCliquable::clique, this, [this, i] { ClicSyllabe(i); });
        syllabes_.push_back(l);
    }
    sousCercle_.assign(BoiteSyllabes::kCercles, -1);
}

void EcranBoiteSyllabes::DebutItem() {
    // On the first call no word has been drawn, so a new one starts. Later, hidden syllables mean
    // that the count is still to be checked, and shown ones that the word is finished.
    if (motEnJeu_ && !Jeu().SyllabesMontrees()) {
        VerifieCompte();
        return;
    }
    NouveauMot();
}

void EcranBoiteSyllabes::NouveauMot() {
    const std::string entree = Jeu().NouveauMot();
    motEnJeu_ = true;
    MontreImageMot(photo_, cadre_, entree);
    photo_->show();
    const auto& syllabes = Jeu().Syllabes();
    for (size_t i = 0; i < syllabes_.size(); ++i) {
        EtiquetteCliquable* l = syllabes_[i];
        l->hide();
        l->clear();
        // Labels past the last syllable stay hidden and empty: a word of three syllables leaves
        // labels 3 and 4 blank, whatever the previous word put there.
        if (i >= syllabes.size())
            continue;
        l->setText(VersQt(syllabes[i].texte));
        // The same flag gives the highlight and the pointing cursor here and lets ClicSyllabe
        // accept the click, so what looks clickable is what reacts.
        if (syllabes[i].son)
            Colore(l, CouleurVB(0x00FF7070), Qt::white);
        else
            Colore(l, Qt::white, CouleurVB(0x00808050));
        l->setCursor(syllabes[i].son ? CurseurProgramme(CurseurDoigtPointe) : QCursor());
    }
    sousCercle_.assign(BoiteSyllabes::kCercles, -1);
    for (BoutonImage* c : cercles_)
        c->SetTag(kCercleVide);
    Suivant()->SetTag(100);
    Suivant()->setToolTip(VersQt("V\xE9rifier"));
    DitMot(entree);
    ActualiseScore();
    // No circle is marked yet, so there is nothing to check; ClicCercle opens the button at the
    // first mark.
    BloqueSuivant();
}

int EcranBoiteSyllabes::Marques() const {
    int n = 0;
    for (const BoutonImage* c : cercles_)
        n += c->Tag() == kCercleMarque ? 1 : 0;
    return n;
}

void EcranBoiteSyllabes::ClicCercle(int c) {
    if (!motEnJeu_)
        return;
    if (Jeu().SyllabesMontrees()) {
        // The circle stands for the syllable written under it.
        ClicSyllabe(sousCercle_[static_cast<size_t>(c)]);
        return;
    }
    BoutonImage* b = cercles_[static_cast<size_t>(c)];
    b->SetTag(b->Tag() == kCercleMarque ? kCercleVide : kCercleMarque);
    // Taking the last mark away closes the button again, so a count of zero cannot be submitted
    // from here.
    const bool actif = Marques() > 0;
    Suivant()->setEnabled(actif);
    EtatBouton(Suivant(), actif ? "N" : "G");
}

// Moves on only from a syllable flagged with the sound, once the syllables are shown. The index
// may be -1 or past the end of the word, and it is checked before the list is read.
void EcranBoiteSyllabes::ClicSyllabe(int i) {
    const auto& syllabes = Jeu().Syllabes();
    if (!Jeu().SyllabesMontrees() || i < 0 || i >= static_cast<int>(syllabes.size()) ||
        !syllabes[static_cast<size_t>(i)].son)
        return;
    ClicSuivant();
}

void EcranBoiteSyllabes::VerifieCompte() {
    // A wrong count keeps the same word: the marks are wiped and the word is said again for
    // another try.
    if (!Jeu().VerifieCompte(Marques())) {
        ActualiseScore();
        for (BoutonImage* c : cercles_)
            c->SetTag(kCercleVide);
        DitMot(Jeu().MotCourant());
        return;
    }
    AfficheSyllabes();
    ActualiseScore();
    // Lets the syllables be painted before the end-of-item display starts.
    QApplication::processEvents();
    if (!MontreFinItem())
        Suivant()->setToolTip(VersQt("Suivant"));
}

// Hands out the syllables from left to right to the marked circles, skipping the others. With
// circles 1, 3 and 4 marked and three syllables, sousCercle_ becomes -1, 0, -1, 1, 2. The tags
// must still hold the marks that were just checked.
void EcranBoiteSyllabes::AfficheSyllabes() {
    const auto& syllabes = Jeu().Syllabes();
    size_t i = 0;
    for (int c = 0; c < BoiteSyllabes::kCercles && i < syllabes.size(); ++c) {
        if (cercles_[static_cast<size_t>(c)]->Tag() != kCercleMarque)
            continue;
        EtiquetteCliquable* l = syllabes_[i];
        const double e = EchelleDe(l);
        const int largeur = TwipsDePixels(l->sizeHint().width(), e);
        const int hauteur = TwipsDePixels(l->sizeHint().height(), e);
        // Centred on the circle even when the text is wider: a label of 1200 twips under circle 0
        // starts at 4440 + (960 - 1200) / 2 = 4320.
        PlaceTwips(l, kGauchesCercles[c] + (kCoteCercle - largeur) / 2, kHautSyllabes, largeur,
                   hauteur);
        l->show();
        sousCercle_[static_cast<size_t>(c)] = static_cast<int>(i);
        ++i;
    }
}

} // namespace voliane
