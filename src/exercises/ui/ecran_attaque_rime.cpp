/*
 * Builds three pictures with an answer button and a row of grapheme labels each, then reuses these
 * widgets from one item to the next. DebutItem resets them and says the words; a press then goes
 * to Repond, which asks the game object for a verdict and turns it into pictures, graphemes and
 * score. The verdict that closes the item also runs FinItem. A button's tag carries state between
 * these steps: it starts as the game's answer picture and becomes the red cross after a wrong
 * pick.
 */
#include "exercises/ui/ecran_attaque_rime.h"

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
#include "lexicon/phonemes.h"

namespace voliane {

namespace {

constexpr int kGauchesCadres[3] = {120, 4680, 9240};
constexpr int kGauchesReponses[3] = {1080, 5760, 10320};
constexpr int kCoteCadre = 4005, kHautCadre = 1320, kHautReponse = 5880, kCoteReponse = 1920;
constexpr int kHautGraphemes = 8505;
// The red cross is also a marker: Repond stores it as the button's tag, and FinItem looks for it
// to tell a wrong pick from a button left alone.
constexpr int kCroixRouge = 341, kCroixGrise = 343;
const QColor kTexte(80, 128, 128);
const QColor kSurligne(112, 112, 255);

} // namespace

EcranAttaqueRime::EcranAttaqueRime(std::unique_ptr<AttaqueRime> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    for (int i = 0; i < 3; ++i) {
        auto* cadre = new QWidget(SupportExo());
        cadre->setObjectName(QString("Cadre_%1").arg(i));
        cadre->hide();
        PlaceTwips(cadre, kGauchesCadres[i], kHautCadre, kCoteCadre, kCoteCadre);
        cadres_[static_cast<size_t>(i)] = cadre;
        auto* photo = new PhotoMot(SupportExo());
        photo->setObjectName(QString("photo_%1").arg(i));
        photo->hide();
        photos_[static_cast<size_t>(i)] = photo;
        const std::string nom = "Btn_Reponse_" + std::to_string(i);
        BoutonImage* b = BoutonTwips(SupportExo(), nom.c_str(), Jeu().ImageReponse(),
                                     kGauchesReponses[i], kHautReponse, kCoteReponse, kCoteReponse);
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, i] { Repond(i); });
        reponses_[static_cast<size_t>(i)] = b;
        for (int j = 0; j < 12; ++j) {
            auto* l = new EtiquetteCliquable(SupportExo());
            l->setObjectName(QString("Etiq_Pho%1_%2").arg(i).arg(j));
            PoliceTwips(l, "Arial", 27.75);
            l->setAlignment(Qt::AlignCenter);
            l->hide();
            connect(l, &EtiquetteCliquable::clique, this, [this, l] {
                // A highlighted grapheme is a second way to move on, but it must obey the same
                // lock as the next button, so its state is tested first.
                if (l->property("surligne").toBool() && Suivant()->isEnabled())
                    ClicSuivant();
            });
            graphemes_[static_cast<size_t>(i)].push_back(l);
        }
    }
}

void EcranAttaqueRime::DebutItem() {
    QWidget* quitter = SupportExo()->findChild<QWidget*>("Btn_Quitter_0");
    QWidget* repeter = SupportExo()->findChild<QWidget*>("Btn_Repeter_0");
    if (!sonDit_) {
        // The lesson's sound once the level is chosen, before the first pictures.
        sonDit_ = true;
        JouePhoneme(Jeu().Parametres().phoneme);
    }
    BloqueSuivant();
    for (size_t i = 0; i < 3; ++i) {
        photos_[i]->clear();
        photos_[i]->hide();
        photos_[i]->setProperty("entree", QString());
        reponses_[i]->setEnabled(true);
        reponses_[i]->hide();
        // Going back to the answer picture also wipes a red cross left by the previous item, which
        // FinItem would otherwise take for a wrong pick in this one.
        reponses_[i]->SetTag(Jeu().ImageReponse());
        for (EtiquetteCliquable* l : graphemes_[i]) {
            l->clear();
            l->hide();
            l->setProperty("surligne", false);
            Colore(l, Qt::white, kTexte);
        }
    }
    // findChild gives null when a button does not exist on this screen, hence the test before use.
    for (QWidget* w : {quitter, repeter})
        if (w)
            w->setEnabled(false);
    const auto entrees = Jeu().DebutItem();
    ActualiseScore();
    // The three words are said in turn, the screen deaf to clicks meanwhile.
    setEnabled(false);
    QApplication::processEvents();
    for (size_t i = 0; i < 3; ++i) {
        MontreImageMot(photos_[i], cadres_[i], entrees[i]);
        photos_[i]->show();
        QApplication::processEvents();
        JoueSon(ResoutChemin(Fn_FichierSonMot(entrees[i])), false);
    }
    // Clicks made during the sounds are still queued. They are delivered here while the screen is
    // disabled, and so lost; enabling it first would let them act.
    QApplication::processEvents();
    setEnabled(true);
    for (BoutonImage* b : reponses_)
        b->show();
    for (QWidget* w : {quitter, repeter})
        if (w)
            w->setEnabled(true);
}

void EcranAttaqueRime::Repond(int i) {
    const ReponseRime r = Jeu().Repond(i);
    BoutonImage* b = reponses_[static_cast<size_t>(i)];
    switch (r) {
    case ReponseRime::Rien:
        return;
    case ReponseRime::Suivant:
        ClicSuivant();
        return;
    case ReponseRime::Intrus:
        // The tag must change along with the picture, since FinItem later reads the tag. The other
        // buttons stay live, so the pupil can go on looking.
        b->SetTag(kCroixRouge);
        b->setEnabled(false);
        b->AfficheImage(kCroixRouge);
        ActualiseScore();
        return;
    case ReponseRime::Juste:
    case ReponseRime::Resolu:
        b->SetPressionVisible(false);
        // Counted from the answer picture: the next number shows a word found, and FinItem uses
        // the one after it for a button that was not pressed.
        b->AfficheImage(b->Tag() + 1);
        MontreGraphemes(i);
        ActualiseScore();
        if (r == ReponseRime::Resolu)
            FinItem();
        return;
    }
}

// Settles the buttons whose word was not found: a wrong pick goes from the red cross to the grey
// one, an untouched button takes its tag plus two. Words already found keep the picture Repond
// gave them.
void EcranAttaqueRime::FinItem() {
    for (int i = 0; i < 3; ++i) {
        if (Jeu().VerdictDe(i) == Verdict::Trouve)
            continue;
        BoutonImage* b = reponses_[static_cast<size_t>(i)];
        const bool choisi = b->Tag() == kCroixRouge;
        b->setEnabled(false);
        b->AfficheImage(choisi ? kCroixGrise : b->Tag() + 2);
    }
    MontreFinItem();
}

// Works in two passes, because the row can be centred only once its full width is known: the first
// sets the texts and measures them, the second places them. The game must give at most 12
// graphemes, the number of labels built for each picture.
void EcranAttaqueRime::MontreGraphemes(int i) {
    const auto g = Jeu().Graphemes(i);
    auto& etiquettes = graphemes_[static_cast<size_t>(i)];
    std::vector<int> largeurs;
    int total = 0;
    for (size_t j = 0; j < g.size(); ++j) {
        EtiquetteCliquable* l = etiquettes[j];
        l->setText(VersQt(g[j].first));
        l->setProperty("surligne", g[j].second);
        Colore(l, g[j].second ? kSurligne : QColor(Qt::white), g[j].second ? Qt::white : kTexte);
        l->setCursor(g[j].second ? CurseurProgramme(CurseurDoigtPointe) : QCursor());
        largeurs.push_back(TwipsDePixels(l->sizeHint().width(), EchelleDe(l)));
        total += largeurs.back() + 60;
    }
    if (g.empty())
        return;
    const int hauteur = TwipsDePixels(etiquettes[0]->sizeHint().height(), EchelleDe(etiquettes[0]));
    // With widths 300 and 600 under picture 0, the total is 360 + 660 = 1020, so the row starts at
    // 120 + (4005 - 1020) / 2 = 1612 and the second label at 1972. The gap after the last label is
    // counted too, which puts the row 30 twips left of the exact centre.
    int gauche = kGauchesCadres[i] + (kCoteCadre - total) / 2;
    for (size_t j = 0; j < g.size(); ++j) {
        PlaceTwips(etiquettes[j], gauche, kHautGraphemes, largeurs[j], hauteur);
        etiquettes[j]->show();
        gauche += largeurs[j] + 60;
    }
}

} // namespace voliane
