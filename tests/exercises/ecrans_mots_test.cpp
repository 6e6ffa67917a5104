// The whole-word reading screens, opened from the board on a small program folder and
// played with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <map>
#include <set>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "exercises/mots_fixture.h"
#include "exercises/sources_programme.h"
#include "exercises/tableau_fixture.h"
#include "exercises/ui/ecran_associe_image_mot.h"
#include "exercises/ui/ecran_associe_mot_image.h"
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/ecran_memory.h"
#include "exercises/ui/ecran_silhouette_mot.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using test::Clique;
using test::Controle;
using test::QuandOuvert;

// Eight different words, so a text read on a screen points to one word. The tests divide them up
// by item: two items of four pictures, four items of two words, or two deals of four pairs.
const std::vector<std::string> kMots = {"chat",  "lune", "vache", "moto",
                                        "pomme", "sac",  "lit",   "robe"};

// The cast is unchecked, so w must really be a QLabel. DepuisQt gives the program's own byte
// strings, which compare directly with kMots.
std::string Texte(QWidget* w) {
    return DepuisQt(static_cast<QLabel*>(w)->text());
}

// The word of the base entry a picture shows.
std::string MotDeImage(QWidget* photo) {
    // The entry is a line of tab-separated fields with the word first. Without a tab, find gives
    // npos and substr keeps the whole text.
    const std::string e = DepuisQt(photo->property("entree").toString());
    return e.substr(0, e.find('\t'));
}

// Builds the name of a numbered control, as "photo_" and 2 for "photo_2". The temporary string
// lives until Controle returns, so its c_str() stays valid for the search.
QWidget* Nomme(QWidget* ecran, const char* prefixe, int i) {
    return Controle(ecran, (prefixe + std::to_string(i)).c_str());
}

// The word base, the lesson list and the random generator are shared by the whole process, so this
// fixture empties or frees them on both sides of each test.
class EcransMots : public ::testing::Test {
  protected:
    void SetUp() override {
        // The four letters go with the four board slots played below: u with 20, v with 21, w with
        // 22 and x with 23. Each comes back in the expected result line.
        test::PrepareTableau(d, "uvwx");
        LaBase().Vide();
        LaListeMotsLecon().Vide();
        for (const std::string& m : kMots) {
            std::string sgo;
            // Puts a dot between letters but none before the first, so "lit" becomes "l.i.t". Even
            // "chat" is cut letter by letter, as "c.h.a.t", which the box count in SilhouetteMot
            // matches.
            for (size_t i = 0; i < m.size(); ++i)
                sgo += std::string(i ? "." : "") + m[i];
            // The same cut serves for the spelling and the sounds, and the whole word stands as a
            // single syllable in both.
            LaBase().Ajoute(test::Entree(m, sgo, sgo, m, m));
            LaListeMotsLecon().Ajoute("05 " + m);
        }
        // A fixed seed makes the draws repeat from run to run. The tests still read each word from
        // the screen instead of counting on a given order.
        Alea().FixeGraine(5);
    }
    // Without this, the next test in the same process would inherit the fixed seed and these eight
    // words.
    void TearDown() override {
        Alea().LibereGraine();
        LaBase().Vide();
        LaListeMotsLecon().Vide();
    }
    test::DossierTemp d;
};

// Plays two items of four pictures. For each picture the test reads the expected word from the
// photo, finds the label that bears it and clicks it, with a single wrong click in the whole
// series.
TEST_F(EcransMots, AssocieImageMot) {
    const std::string ligne =
        test::JoueDuTableau<EcranAssocieImageMot>(d, 21, [](EcranAssocieImageMot* e) {
            EXPECT_EQ(DepuisQt(e->Titre()->text()),
                      "Voliane - Trouver le mot qui correspond \xE0 l'image - (Lucie)");
            Clique(Controle(e, "Btn_niveau_0"));
            // Declared outside both loops so that the wrong click happens once in the series,
            // which the final [F]1 depends on.
            bool faute = false;
            for (int item = 0; item < 2; ++item) {
                // Starts empty for each item: the four pictures shown one after the other must be
                // four different words.
                std::set<std::string> vues;
                for (int n = 0; n < 4; ++n) {
                    QWidget* photo = Controle(e, "photo");
                    const std::string mot = MotDeImage(photo);
                    EXPECT_TRUE(vues.insert(mot).second) << mot;
                    // The conditional below picks which variable receives j. The matching label
                    // goes to bon and the others overwrite mauvais in turn, so with bon at 3
                    // mauvais ends at 2.
                    int bon = -1, mauvais = -1;
                    for (int j = 0; j < 4; ++j) {
                        QWidget* l = Nomme(e, "Etiq_nom_", j);
                        EXPECT_TRUE(l->isVisible());
                        (Texte(l) == mot ? bon : mauvais) = j;
                    }
                    // A failed ASSERT returns from the lambda alone. The check of the result line
                    // after it still runs.
                    ASSERT_GE(bon, 0) << mot;
                    // A label whose word is already found is passed over, so the click lands on a
                    // word still in play and counts as a fault.
                    if (!faute && mauvais >= 0 && !e->Logique().Item().Trouve(mauvais)) {
                        Clique(Nomme(e, "Etiq_nom_", mauvais));
                        EXPECT_EQ(
                            Nomme(e, "Etiq_nom_", mauvais)->palette().color(QPalette::WindowText),
                            QColor(255, 0, 0));
                        faute = true;
                    }
                    // Checked before each right click, so the button has to stay disabled until
                    // the fourth word of the item is found.
                    EXPECT_FALSE(e->Suivant()->isEnabled());
                    Clique(Nomme(e, "Etiq_nom_", bon));
                    EXPECT_EQ(Nomme(e, "Etiq_nom_", bon)->palette().color(QPalette::Window),
                              QColor(112, 112, 255));
                }
                EXPECT_TRUE(e->Suivant()->isEnabled());
                // A click on a word goes on, as the button does.
                Clique(item == 0 ? Nomme(e, "Etiq_nom_", 2) : static_cast<QWidget*>(e->Suivant()));
            }
        });
    // Two items of four words give the 8 right answers, and the one red word gives [F]1.
    EXPECT_EQ(ligne, test::LigneAttendue('v', "[N]1|[M]8|[J]8|[F]1"));
}

// Builds the screen directly, without the board, to see what a key press leaves in the exchange
// string when the series is broken off.
TEST_F(EcransMots, AssocieImageMotUneToucheFerme) {
    // The exchange string carries the parameters in and the result out, so it must be filled
    // before the screen is built from it and read again after the screen closes.
    ChaineEchange() = "[NOM]Lucie\r\n[NIVEAUX]FMD\r\n[TSCORE]1\r\n";
    EcranAssocieImageMot e(std::make_unique<AssocieImageMot>(
        SourcesProgramme(), LitParametresExercice(ChaineEchange())));
    e.show();
    Clique(Controle(&e, "Btn_niveau_0"));
    const std::string mot = MotDeImage(Controle(&e, "photo"));
    // Clicks the first label that is not the right word, then stops, so exactly one fault is made
    // and nothing is found.
    for (int j = 0; j < 4; ++j)
        if (Texte(Nomme(&e, "Etiq_nom_", j)) != mot) {
            Clique(Nomme(&e, "Etiq_nom_", j));
            break;
        }
    QTest::keyClick(&e, Qt::Key_A);
    EXPECT_FALSE(e.isVisible());
    // [M] stays at 8 although the series was left on its first picture, while [J]0 and [F]1
    // reflect what was really played.
    EXPECT_EQ(ChaineEchange(), "[N]1|[M]8|[J]0|[F]1");
}

// Drags a word with the mouse and drops it on the centre of cible, through the window as
// the system delivers them, so the pressed label keeps the pointer until the release.
void Glisse(QWidget* mot, QWidget* cible) {
    // A failed ASSERT here leaves Glisse but not its caller, which goes on with its own checks.
    ASSERT_TRUE(mot->isVisible());
    // A widget has a native window only once its top-level window has been created, so the screen
    // must be shown before a drag.
    QWindow* w = mot->window()->windowHandle();
    ASSERT_NE(w, nullptr);
    // Goes through global coordinates because the two widgets may have different parents, while
    // the events need positions in the window.
    const auto dans = [&](QWidget* x, QPoint p) { return w->mapFromGlobal(x->mapToGlobal(p)); };
    const QPoint arrivee = dans(cible, cible->rect().center());
    QTest::mousePress(w, Qt::LeftButton, {}, dans(mot, mot->rect().center()));
    // The pointer first stops 20 pixels left of the goal and 10 above it, then reaches it, so the
    // release comes at the point of the last move.
    QTest::mouseMove(w, arrivee - QPoint(20, 10));
    QTest::mouseMove(w, arrivee);
    QTest::mouseRelease(w, Qt::LeftButton, {}, arrivee);
}

// Plays four items of two words, each dragged to its picture. The first word is also dropped in
// two wrong places to tell a wrong answer from a drop that counts for nothing.
TEST_F(EcransMots, AssocieMotImageGlisser) {
    const std::string ligne =
        test::JoueDuTableau<EcranAssocieMotImage>(d, 22, [](EcranAssocieMotImage* e) {
            Clique(Controle(e, "Btn_niveau_0"));
            for (int item = 0; item < 4; ++item) {
                for (int k = 0; k < 2; ++k) {
                    // The first word still in the band, and its slot.
                    int j = 0;
                    // The loop has no bound and relies on a word still being in the band. That
                    // holds because each turn of k places one of the two.
                    while (!Nomme(e, "Etiqu_nom_", j)->isVisible())
                        ++j;
                    QWidget* mot = Nomme(e, "Etiqu_nom_", j);
                    EXPECT_EQ(mot->cursor().shape(), Qt::BitmapCursor); // the grabbing hand
                    // Noted before any drag, as the reference for checking that a refused word
                    // returns to its exact place.
                    const QPoint place = mot->pos();
                    int slot = 0;
                    // Also without a bound: one of the two pictures must show the word. With two
                    // slots, 1 - slot below is the other picture.
                    while (MotDeImage(Nomme(e, "photo_", slot)) != Texte(mot))
                        ++slot;
                    if (item == 0 && k == 0) {
                        // Dropped on the other picture: a wrong answer, the word back in the band.
                        Glisse(mot, Nomme(e, "photo_", 1 - slot));
                        EXPECT_EQ(e->Logique().fausses, 1);
                        EXPECT_TRUE(mot->isVisible());
                        EXPECT_EQ(mot->pos(), place);
                        // Dropped in the band: nothing.
                        Glisse(mot, Nomme(e, "Etiqu_nom_", 1 - j));
                        // Still 1 after the second drop, so letting go over the other word of the
                        // band is not judged as an answer.
                        EXPECT_EQ(e->Logique().fausses, 1);
                        EXPECT_EQ(mot->pos(), place);
                    }
                    // The right drop, on the picture or on its word box.
                    Glisse(mot, Nomme(e, k == 0 ? "photo_" : "Support_Mot_", slot));
                    // The dragged label is hidden but keeps its text, which is why it can still be
                    // compared with the text of the box.
                    EXPECT_FALSE(mot->isVisible());
                    QWidget* boite = Nomme(e, "Support_Mot_", slot);
                    EXPECT_EQ(Texte(boite), Texte(mot));
                    EXPECT_EQ(boite->palette().color(QPalette::Window), QColor(112, 112, 255));
                }
                EXPECT_TRUE(e->Suivant()->isEnabled());
                // The second item goes on by a click on a filled word box, the others by the
                // button, so both ways are tried.
                Clique(item == 1 ? Nomme(e, "Support_Mot_", 0)
                                 : static_cast<QWidget*>(e->Suivant()));
            }
        });
    EXPECT_EQ(ligne, test::LigneAttendue('w', "[N]1|[M]8|[J]8|[F]1"));
}

// Plays two deals of eight cards. The words are read while the cards lie face up, then the pairs
// are picked from that record, with two wrong pairs in the first deal.
TEST_F(EcransMots, MemoryUneSerie) {
    const std::string ligne = test::JoueDuTableau<EcranMemory>(d, 23, [](EcranMemory* e) {
        // A short delay lets a wrong pair turn back well within the 2000 ms that the waits below
        // allow.
        e->FixeDelaiErreur(20);
        Clique(Controle(e, "Btn_niveau_0"));
        for (int donne = 0; donne < 2; ++donne) {
            // Face up: picture cards by their picture, word cards by their word.
            std::map<std::string, int> images, mots;
            // One index names the same card in photo_, Etiqu_nom_ and Cadre_. The cards must be
            // read now, since the first click turns them over and hides the word labels that tell
            // the two kinds apart.
            for (int i = 0; i < 8; ++i) {
                QWidget* nom = Nomme(e, "Etiqu_nom_", i);
                if (nom->isVisible())
                    mots[Texte(nom)] = i;
                else
                    images[MotDeImage(Nomme(e, "photo_", i))] = i;
            }
            // The maps are keyed by word, so two cards of the same kind with the same word would
            // collapse into one entry and show up as a size below 4.
            ASSERT_EQ(images.size(), 4u);
            ASSERT_EQ(mots.size(), 4u);
            for (const auto& [mot, i] : images)
                ASSERT_EQ(mots.count(mot), 1u) << mot;
            // A click on a card turns them all face down.
            Clique(Nomme(e, "photo_", donne == 0 ? 0 : 3));
            EXPECT_FALSE(e->Suivant()->isEnabled());
            for (int i = 0; i < 8; ++i)
                EXPECT_FALSE(Nomme(e, "Etiqu_nom_", i)->isVisible());
            // The map is sorted by word, so its first two keys are two different words. The
            // picture of one with the word of the other is sure to be a wrong pair.
            auto it = images.begin();
            if (donne == 0) {
                // A wrong pair stays face up, then turns back after its delay.
                const std::string a = it->first, b = std::next(it)->first;
                Clique(Nomme(e, "photo_", images[a]));
                Clique(Nomme(e, "photo_", mots[b]));
                EXPECT_EQ(e->Logique().fausses, 1);
                EXPECT_EQ(e->Logique().palmiers[0], "080");
                EXPECT_TRUE(Nomme(e, "Etiqu_nom_", mots[b])->isVisible());
                // Meanwhile the other cards take no click.
                Clique(Nomme(e, "photo_", mots[a]));
                EXPECT_FALSE(Nomme(e, "Etiqu_nom_", mots[a])->isVisible());
                // Runs the event loop until the pair turns back. The next click has to wait for
                // this, since the cards take none while a wrong pair is showing.
                QTRY_VERIFY_WITH_TIMEOUT(!Nomme(e, "Etiqu_nom_", mots[b])->isVisible(), 2000);
                // The same card twice is a wrong pair too.
                Clique(Nomme(e, "photo_", mots[a]));
                // The same card through its other control: the first click fell on its photo, this
                // one on the word label that has just appeared.
                Clique(Nomme(e, "Etiqu_nom_", mots[a]));
                EXPECT_EQ(e->Logique().fausses, 2);
                QTRY_VERIFY_WITH_TIMEOUT(!Nomme(e, "Etiqu_nom_", mots[a])->isVisible(), 2000);
            }
            // Here the word card comes first and the picture second, the reverse of the wrong pair
            // above, so both orders are tried.
            for (const auto& [mot, i] : images) {
                Clique(Nomme(e, "photo_", mots[mot]));
                Clique(Nomme(e, "photo_", i));
                // The pair leaves the table.
                EXPECT_FALSE(Nomme(e, "photo_", i)->isVisible());
                EXPECT_FALSE(Nomme(e, "Cadre_", mots[mot])->isVisible());
            }
            // The first deal is expected to end at "100" as well, although it stood at "080" after
            // its first wrong pair.
            EXPECT_EQ(e->Logique().palmiers[static_cast<size_t>(donne)], "100");
            EXPECT_TRUE(e->Suivant()->isEnabled());
            Clique(e->Suivant());
        }
    });
    // Two deals of four pairs make 8. Both faults come from the first deal: the mismatched pair
    // and the card clicked twice.
    EXPECT_EQ(ligne, test::LigneAttendue('x', "[N]1|[M]8|[J]8|[F]2"));
}

// Plays four items, each with two rows of boxes for two words. The right row is found from the
// hidden word labels, and the wrong one is clicked once, in the first item.
TEST_F(EcransMots, SilhouetteMot) {
    const std::string ligne =
        test::JoueDuTableau<EcranSilhouetteMot>(d, 20, [](EcranSilhouetteMot* e) {
            // A hex escape swallows any hex digits that follow it. The t after \xEE and the space
            // after \xE0 end it here.
            EXPECT_EQ(DepuisQt(e->Titre()->text()),
                      "Voliane - Reconna\xEEtre le mot \xE0 sa silhouette - (Lucie)");
            Clique(Controle(e, "Btn_niveau_0"));
            bool faute = false;
            for (int item = 0; item < 4; ++item) {
                const std::string mot = MotDeImage(Controle(e, "photo"));
                EXPECT_EQ(Texte(Controle(e, "etiq_aide")), mot);
                EXPECT_TRUE(Controle(e, "etiq_aide")->isVisible());
                int bon = -1, mauvais = -1;
                for (int r = 0; r < 2; ++r) {
                    // A hidden QLabel still gives its text, so the test can tell the rows apart
                    // before either word is revealed.
                    EXPECT_FALSE(Nomme(e, "etiq_mot_", r)->isVisible());
                    (Texte(Nomme(e, "etiq_mot_", r)) == mot ? bon : mauvais) = r;
                }
                ASSERT_GE(bon, 0);
                ASSERT_GE(mauvais, 0);
                // One box a letter for these words.
                const std::string prefixe = "Let" + std::to_string(bon) + "_";
                // Boxes count from 0, so "chat" in row 0 shows Let0_3 and hides Let0_4.
                EXPECT_TRUE(
                    Nomme(e, prefixe.c_str(), static_cast<int>(mot.size()) - 1)->isVisible());
                EXPECT_FALSE(Nomme(e, prefixe.c_str(), static_cast<int>(mot.size()))->isVisible());
                if (!faute) {
                    const std::string p = "Let" + std::to_string(mauvais) + "_";
                    Clique(Nomme(e, p.c_str(), 0));
                    EXPECT_TRUE(Nomme(e, "etiq_mot_", mauvais)->isVisible());
                    EXPECT_EQ(Nomme(e, "etiq_mot_", mauvais)->palette().color(QPalette::WindowText),
                              QColor(255, 0, 0));
                    // Just the last digit of the image number is compared: 3 on the refused row, 1
                    // on the chosen one further down.
                    EXPECT_EQ(static_cast<BoutonImage*>(Nomme(e, p.c_str(), 0))->Image() % 10, 3);
                    faute = true;
                }
                // Clicks the second box where the wrong row was clicked on its first, so an answer
                // does not depend on one given box. Every word has at least three letters.
                Clique(Nomme(e, prefixe.c_str(), 1));
                EXPECT_EQ(static_cast<BoutonImage*>(Nomme(e, prefixe.c_str(), 1))->Image() % 10, 1);
                // The right choice also hides the word that the wrong click had revealed.
                EXPECT_FALSE(Nomme(e, "etiq_mot_", mauvais)->isVisible());
                EXPECT_TRUE(e->Suivant()->isEnabled());
                // A click on the chosen row's boxes goes on.
                Clique(item == 2 ? Nomme(e, prefixe.c_str(), 0)
                                 : static_cast<QWidget*>(e->Suivant()));
            }
        });
    EXPECT_EQ(ligne, test::LigneAttendue('u', "[N]1|[M]4|[J]4|[F]1"));
}

} // namespace
} // namespace voliane
