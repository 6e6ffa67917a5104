/*
 * Says a word, shows its picture and asks whether the lesson's sound is in it. Both buttons end in
 * Repond: a wrong answer leaves the item open, a right one marks the buttons, shows the graphemes
 * if the sound is present and ends the item. DebutItem undoes all these marks for the next word.
 */
#include "exercises/ui/ecran_son_present_absent.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {
const QColor kSurligne(112, 112, 255);
}

EcranSonPresentAbsent::EcranSonPresentAbsent(std::unique_ptr<SonPresentAbsent> jeu,
                                             QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    photo_ = new PhotoMot(SupportExo());
    absent_ = BoutonTwips(SupportExo(), "Btn_Absent", 310, 4410, 6920, 1920, 1920);
    present_ = BoutonTwips(SupportExo(), "Btn_Present", 300, 6930, 6920, 1920, 1920);
    for (BoutonImage* b : {absent_, present_})
        b->hide();
    connect(present_, &QAbstractButton::clicked, this, [this] { Repond(true); });
    connect(absent_, &QAbstractButton::clicked, this, [this] { Repond(false); });
    // The labels are made once and MontreGraphemes takes them by index, so a word may have twelve
    // graphemes at most.
    for (int i = 0; i < 12; ++i) {
        auto* l = new EtiquetteCliquable(SupportExo());
        l->setObjectName(QString("Etiq_Phoneme_%1").arg(i));
        PoliceTwips(l, "Arial", 36);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(CurseurProgramme(CurseurDoigtPointe));
        l->hide();
        connect(l, &EtiquetteCliquable::clique, this, [this, l] {
            // Read at the time of the click: only a grapheme highlighted for the current item
            // leads on.
            if (l->property("surligne").toBool())
                ClicSuivant();
        });
        graphemes_.push_back(l);
    }
    // cadre top = top of Btn_Quitter(0); the answers 200 twips below it, the graphemes
    // 200 twips below the answers.
    PlaceTwips(cadre_, 3675, 720, 6000, 6000);
}

void EcranSonPresentAbsent::DebutItem() {
    BloqueSuivant();
    photo_->clear();
    for (QLabel* l : graphemes_) {
        l->hide();
        Colore(l, QColor(208, 240, 255), QColor(80, 128, 128));
        l->setProperty("surligne", false);
    }
    const std::string entree = Jeu().DebutItem();
    MontreImageMot(photo_, cadre_, entree);
    DitMot(entree);
    ActualiseScore();
    for (BoutonImage* b : {absent_, present_}) {
        b->setEnabled(true);
        // Restores what Repond took from the button that was not chosen.
        b->SetPressionVisible(true);
        EtatBouton(b, "N");
        b->show();
    }
}

void EcranSonPresentAbsent::Repond(bool present) {
    // Comes before the test on the solved item; otherwise no answer button could lead to the next
    // word.
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    // A click queued while the solved item is still being shown.
    if (Jeu().ItemResolu())
        return;
    const bool juste = present ? Jeu().RepondPresent() : Jeu().RepondAbsent();
    ActualiseScore();
    // Shows the score at once, but may also deliver a waiting click, which enters Repond again.
    // After a right answer the ItemResolu test turns it away.
    QApplication::processEvents();
    // Nothing has changed on the buttons, so the pupil can answer again.
    if (!juste)
        return;
    BoutonImage* choisi = present ? present_ : absent_;
    BoutonImage* autre = present ? absent_ : present_;
    EtatBouton(choisi, "V");
    // The other answer only looks greyed: a child who clicks it once the item is solved
    // goes on to the next word, as with the chosen one.
    autre->SetPressionVisible(false);
    EtatBouton(autre, "G");
    if (present)
        MontreGraphemes();
    QApplication::processEvents();
    TermineItem();
}

void EcranSonPresentAbsent::MontreGraphemes() {
    const auto g = Jeu().Graphemes();
    int total = 0;
    // The row's left edge depends on its total width, so the widths are kept for a second pass.
    std::vector<int> largeurs;
    for (size_t i = 0; i < g.size(); ++i) {
        QLabel* l = graphemes_[i];
        l->setText(VersQt(g[i].texte));
        l->setProperty("surligne", g[i].sonDeLaLecon);
        if (g[i].sonDeLaLecon)
            Colore(l, kSurligne, Qt::white);
        else
            Colore(l, Qt::white, QColor(80, 128, 128));
        // Each label counts with a gap of 60 twips. Widths of 600, 900 and 600 give a total of
        // 2280, and the row starts at 3675 + (6000 − 2280) / 2 = 5535.
        const int largeur = TwipsDePixels(l->sizeHint().width(), EchelleDe(l)) + 60;
        largeurs.push_back(largeur - 60);
        total += largeur;
    }
    const int hauteur = TwipsDePixels(graphemes_[0]->sizeHint().height(), EchelleDe(graphemes_[0]));
    // A row wider than the 6000 twips of the frame gives a negative half and overflows on both
    // sides.
    int gauche = 3675 + (6000 - total) / 2;
    for (size_t i = 0; i < g.size(); ++i) {
        PlaceTwips(graphemes_[i], gauche, 9040, largeurs[i], hauteur);
        graphemes_[i]->show();
        gauche += largeurs[i] + 60;
    }
}

} // namespace voliane
