// The board and the two exercise screens, driven by clicks on a small program folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/enregistrement.h"
#include "exercises/mots_fixture.h"
#include "exercises/sources_programme.h"
#include "exercises/tableau_fixture.h"
#include "exercises/ui/choix_exercice.h"
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/ecran_ecris_mot.h"
#include "exercises/ui/ecran_son_present_absent.h"
#include "exercises/ui/ecrans.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "support/droits.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using test::Aujourdhui;
using test::Clique;
using test::Controle;
using test::QuandOuvert;

// These ten words make up the whole lesson list, and they are also the table that AvecO checks
// against. A word added here therefore changes both what the exercises can draw and what the tests
// expect as the right answer.
const char* const kAvecO[] = {"moto", "polo",   "lolo",  "domino", "rodeo",
                              "solo", "tomate", "piano", "radio",  "photo"};
// The fixture's words that hold the sound o.
bool AvecO(const std::string& mot) {
    // The answer comes from the table and not from the spelling. The fixture enters "sirop" in the
    // base with the sounds p.a.p.i, so it has to count as a word without the sound o although an o
    // is written in it.
    return std::find(std::begin(kAvecO), std::end(kAvecO), mot) != std::end(kAvecO);
}

// Gives each test a temporary program folder and refills the word base and the lesson list, which
// are shared by the whole program. Tests read the shown word from the screen instead of expecting
// a fixed order, so they hold whatever the draw gives.
class Ecrans : public ::testing::Test {
  protected:
    void SetUp() override {
        test::PrepareTableau(d, "b");
        d.ecrit("Ressources/Descriptif_exercices.txt", "[b]Entendre le son|dans le mot\r\n");
        ListeTriee& base = LaBase();
        ListeTriee& lecon = LaListeMotsLecon();
        base.Vide();
        lecon.Vide();
        for (const char* m : kAvecO) {
            // One letter a grapheme, two letters a syllable.
            const std::string mot = m;
            std::string sgo, syllabes;
            // For "domino" this builds "d.o.m.i.n.o" and "do.mi.no"; for "piano" it gives
            // "pi.an.o". The cuts are mechanical, not real syllables. The same strings then serve
            // for the written and the spoken form.
            for (size_t i = 0; i < mot.size(); ++i) {
                sgo += std::string(i ? "." : "") + mot[i];
                syllabes += std::string(i && i % 2 == 0 ? "." : "") + mot[i];
            }
            base.Ajoute(test::Entree(mot, sgo, sgo, syllabes, syllabes));
            // The leading 05 is the word's rank before any exercise. The checks on the word file
            // count from it: 5 plus a credit of 15 ends in 20.
            lecon.Ajoute("05 " + mot);
        }
        // Words for the base alone, all given the same sounds without o, so that "absent" can be
        // the right answer. They are not put in the lesson list.
        for (const char* m : {"papi", "lapin", "tapis", "sirop", "canard", "midi"})
            base.Ajoute(test::Entree(m, "p.a.p.i", "p.a.p.i", "pa.pi", "pa.pi"));
        // A fixed seed makes the draw the same at each run. TearDown releases it so that it does
        // not reach other tests.
        Alea().FixeGraine(11);
    }
    void TearDown() override {
        // A result that could not be written waits in a shared store. Emptying it keeps a test
        // that stops halfway from leaving its result to the next one.
        LesEnregistrements().Vide();
        Alea().LibereGraine();
        LaBase().Vide();
        LaListeMotsLecon().Vide();
    }
    std::string DerniereLigne() { return test::DerniereLigneBilan(d); }
    test::DossierTemp d;
};

TEST_F(Ecrans, TableauEtSonPresentAbsent) {
    EcranChoixExercice tableau;
    tableau.show();
    EXPECT_EQ(tableau.windowTitle().toStdString(), "Voliane - Choix de l'exercice - (Lucie)");
    // Only the built screens are offered; r (complete the word) needs several graphemes.
    for (int i = 0; i < kNombreSlots; ++i) {
        if (!EcranDisponible(i)) {
            EXPECT_FALSE(tableau.Propose(i)) << i;
        }
    }
    EXPECT_TRUE(tableau.Propose(0)); // the syllable count, first
    EXPECT_TRUE(tableau.Propose(1));
    EXPECT_TRUE(tableau.Propose(16));
    EXPECT_FALSE(tableau.Propose(17));
    EXPECT_EQ(tableau.SlotCourant(), 0);
    // Choosing a slot does not open the screen; the click on Btn_Suivant further down does.
    tableau.ChoisitSlot(1);
    // The path is unbroken: each line meets the next one at its corner.
    for (int k = 0; k < 3; ++k) {
        // Four segments give three joints to check. QRect.intersects is false for rectangles that
        // merely touch, so neighbours have to overlap by at least one twip.
        const Twips a = GeometrieTwips(Controle(&tableau, ("Line1_" + std::to_string(k)).c_str()));
        const Twips b =
            GeometrieTwips(Controle(&tableau, ("Line1_" + std::to_string(k + 1)).c_str()));
        EXPECT_TRUE(QRect(a.gauche, a.haut, a.largeur, a.hauteur)
                        .intersects(QRect(b.gauche, b.haut, b.largeur, b.hauteur)))
            << k;
    }
    EXPECT_EQ(tableau.EtatDe(1).etat, EtatBarre::Conseille);
    EXPECT_EQ(Controle<QLabel>(&tableau, "Etiq_Explication")->text().toStdString(),
              "Entendre le son\ndans le mot");

    std::string resume;
    // The handler has to be set before the click on Btn_Suivant that opens the screen. It plays
    // the exercise during that click, which is why the text gathered in resume can be compared
    // right after it.
    QuandOuvert<EcranSonPresentAbsent>([&](EcranSonPresentAbsent* e) {
        EXPECT_TRUE(Controle(e, "Support_niveau")->isVisible());
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Phon\xC3\xA8me pr\xC3\xA9sent ou absent - (Lucie)");
        // The white title stands on the board's dark blue, not on the white of the labels.
        EXPECT_EQ(e->Titre()->palette().color(QPalette::Window), QColor(0, 0, 128));
        EXPECT_EQ(e->Titre()->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(e->findChild<QWidget*>("Bordure"), nullptr);
        Clique(Controle(e, "Btn_niveau_0"));
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Phon\xC3\xA8me pr\xC3\xA9sent ou absent - (Lucie - Niveau 1)");
        bool faute = false;
        for (int item = 0; item < 10; ++item) {
            const SonPresentAbsent& jeu = e->Logique();
            const bool present = AvecO(test::MotMontre(e));
            auto* bon = Controle(e, present ? "Btn_Present" : "Btn_Absent");
            auto* mauvais = Controle(e, present ? "Btn_Absent" : "Btn_Present");
            // One mistake is made in the series, on the first word. Its score falls to 080, and
            // the right answer that follows brings it to 085, the first value expected in resume.
            if (!faute) {
                Clique(mauvais);
                EXPECT_EQ(jeu.palmiers[0], "080");
                faute = true;
            }
            // On the first word this also shows that a wrong answer does not open the way to the
            // next word.
            EXPECT_FALSE(e->Suivant()->isEnabled());
            Clique(bon);
            if (present) {
                auto* g = Controle<QLabel>(e, "Etiq_Phoneme_1");
                EXPECT_TRUE(g->isVisible());
            }
            resume += jeu.palmiers[static_cast<size_t>(item)] + " ";
            // The next word comes with the arrow, or with either answer, the greyed one too.
            EXPECT_EQ(static_cast<BoutonImage*>(mauvais)->Image(),
                      static_cast<BoutonImage*>(mauvais)->Tag() + 2);
            // The three ways on take turns: words 0, 3, 6 and 9 use the next button, 1, 4 and 7
            // the greyed wrong answer, 2, 5 and 8 the right one.
            QWidget* suite = item == 9 || item % 3 == 0 ? e->Suivant()
                             : item % 3 == 1            ? mauvais
                                                        : bon;
            Clique(suite);
            // After the tenth word no other comes into play: the next button stays in use with
            // another tag, and the first palm tree's place shows the final picture.
            if (item < 9) {
                EXPECT_FALSE(e->Suivant()->isEnabled()); // the next word is in play
            }
        }
        EXPECT_EQ(e->Suivant()->Tag(), 120);
        EXPECT_EQ(e->findChild<QLabel*>("palmier_0")->property("image").toString(), "bilan4.gif");
        Clique(e->Suivant());
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(resume, "085 100 100 100 100 100 100 100 100 100 ");

    const std::string ligne = DerniereLigne();
    // The part from |[TP] on is cut off before the exact comparison and is checked apart against
    // an upper limit. The 5 added to the position is the length of that marker.
    EXPECT_EQ(ligne.substr(0, ligne.find("|[TP]")),
              "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]b|[N]1|[M]10|[J]10|[F]1");
    EXPECT_LE(ValeurEntiere(ligne.substr(ligne.find("|[TP]") + 5)), 5);
    // Every word answered right is credited 5 on top of its rank.
    const std::string faits = d.lit("Bilans/E0103_elv_mf.txt");
    int mots = 0;
    for (const std::string& l : Decoupe(faits, "\r\n"))
        if (!l.empty()) {
            // From rank 05, one, two or three credits of 5 end in 10, 15 or 20. The space in the
            // compared ending makes sure the whole number is matched, so 110 would not pass for
            // 10.
            ++mots;
            EXPECT_TRUE(FinitPar(l, " 10") || FinitPar(l, " 15") || FinitPar(l, " 20")) << l;
        }
    EXPECT_GE(mots, 6);
    EXPECT_EQ(tableau.EtatDe(1).etat, EtatBarre::Reussi);
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&tableau, "Btn_Exercice_1")->toolTip()),
              "Exercice bien r\xE9ussi (95)");
    EXPECT_EQ(Controle(&tableau, "Etiq_Etat_1")->property("couleur").toString(), "#00ff00");
}

TEST_F(Ecrans, TableauEtEcrisMot) {
    EcranChoixExercice tableau;
    tableau.show();
    tableau.ChoisitSlot(16);
    std::string mots;
    QuandOuvert<EcranEcrisMot>([&](EcranEcrisMot* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(), "Voliane - Dict\xC3\xA9"
                                                    "e de mots - (Lucie)");
        EXPECT_EQ(e->Titre()->palette().color(QPalette::Window), QColor(0, 0, 128));
        EXPECT_NE(e->findChild<QWidget*>("Bordure"), nullptr); // its thin fixed border
        Clique(Controle(e, "Btn_niveau_0"));
        const EcrisMot& jeu = e->Logique();
        EXPECT_EQ(jeu.tailleSerie, 6);
        bool faute = false;
        for (int item = 0; item < 6; ++item) {
            const std::string mot = test::MotMontre(e);
            mots += mot + " ";
            auto* nom = Controle<QLabel>(e, "Etiqu_nom");
            // The word starts as one dash for each letter, so its length shows before any letter
            // is found.
            EXPECT_EQ(nom->text().toStdString(), std::string(mot.size(), '-'));
            if (!faute) {
                // A letter of the level's set that the word lacks, typed on the keyboard.
                for (char c : std::string("adeilmnoprstu"))
                    if (mot.find(c) == std::string::npos) {
                        // The first letter of the set that the word lacks is typed: "a" for
                        // "moto", but "e" for "radio", which holds both a and d. The break keeps
                        // it to a single mistake.
                        QTest::keyClick(e, c);
                        break;
                    }
                EXPECT_EQ(jeu.fausses, 1);
                faute = true;
            }
            std::string vues;
            for (char c : mot) {
                // One click fills in each place of a letter, so a repeated letter is clicked once:
                // "moto" takes three clicks, m, o and t.
                if (vues.find(c) != std::string::npos)
                    continue;
                vues += c;
                // The letter labels are numbered by their place in kLettresClavier, so the
                // position found there gives the name of the label to click.
                Clique(Controle(
                    e, ("Etiq_Lettre_" + std::to_string(kLettresClavier.find(c))).c_str()));
            }
            EXPECT_EQ(nom->text().toStdString(), mot);
            EXPECT_TRUE(e->Suivant()->isEnabled());
            Clique(e->Suivant());
        }
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    const std::string ligne = DerniereLigne();
    const auto& lignes = ligne;
    // J counts each distinct letter chosen once per word.
    int justes = 0;
    // The expected count is worked out from the words played: "moto" adds 3 and "tomate" adds 5.
    // An empty piece after the last space adds nothing, and the mistyped letter counts under F,
    // not here.
    for (const std::string& m : Decoupe(mots, " ")) {
        std::string vues;
        for (char c : m)
            if (vues.find(c) == std::string::npos)
                vues += c;
        justes += static_cast<int>(vues.size());
    }
    EXPECT_EQ(lignes.substr(0, lignes.find("|[TP]")), "[DT]" + Aujourdhui() +
                                                          "|[ID]ZOZIL_001|[EX]q|[N]1|[M]6|[J]" +
                                                          std::to_string(justes) + "|[F]1");
    // Five words credited 15 on top of their rank; the last of the series gets nothing.
    int credites = 0;
    for (const std::string& l : Decoupe(d.lit("Bilans/E0103_elv_mf.txt"), "\r\n"))
        if (!l.empty()) {
            ++credites;
            EXPECT_TRUE(FinitPar(l, " 20")) << l;
        }
    EXPECT_EQ(credites, 5);
    EXPECT_EQ(tableau.EtatDe(16).etat, EtatBarre::Reussi);
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&tableau, "Btn_Exercice_16")->toolTip()),
              "Exercice bien r\xE9ussi (100)");
}

TEST_F(Ecrans, QuitterSansRepondreNEcritRien) {
    const std::string avant = d.lit("Bilans/0103_elv.txt");
    EcranChoixExercice tableau;
    tableau.show();
    tableau.ChoisitSlot(1);
    // Btn_Quitter_1 is clicked here before a level is chosen; once a level is being played, the
    // tests quit with Btn_Quitter_0.
    QuandOuvert<EcranSonPresentAbsent>(
        [&](EcranSonPresentAbsent* e) { Clique(Controle(e, "Btn_Quitter_1")); });
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(d.lit("Bilans/0103_elv.txt"), avant);
    EXPECT_EQ(tableau.EtatDe(1).etat, EtatBarre::Conseille);
    EXPECT_TRUE(std::filesystem::exists(d / "Bilans" / "E0103_elv_mf.txt"));

    // One wrong answer, then quit: 0 right, 1 wrong, with the level and series size.
    QuandOuvert<EcranSonPresentAbsent>([&](EcranSonPresentAbsent* e) {
        Clique(Controle(e, "Btn_niveau_1"));
        const bool present = AvecO(test::MotMontre(e));
        Clique(Controle(e, present ? "Btn_Absent" : "Btn_Present"));
        Clique(Controle(e, "Btn_Quitter_0"));
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    const std::string ligne = DerniereLigne();
    // The level button numbered 1 is recorded as level 2, since the buttons count from 0. M holds
    // the full series of 10 although one word was tried.
    EXPECT_EQ(ligne.substr(0, ligne.find("|[TP]")),
              "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]b|[N]2|[M]10|[J]0|[F]1");
    EXPECT_EQ(tableau.EtatDe(1).etat, EtatBarre::AReprendre);
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&tableau, "Btn_Exercice_1")->toolTip()),
              "Exercice \xE0 reprendre (8)");
}

TEST_F(Ecrans, NiveauxEtManqueDeMots) {
    test::RecueilMessages messages;
    // The base keeps its ten words with o. Emptying the lesson list alone is enough to leave the
    // exercise short of words at the level chosen below.
    LaListeMotsLecon().Vide();
    // The screen is opened without the board, so the test writes the exchange string itself.
    // NIVEAUX has one letter a level: the X in first place greys button 0, the D in third place
    // leaves button 2 usable.
    ChaineEchange() = "[PHONEME]o\r\n[NOM]Lucie\r\n[NIVEAUX]XXD\r\n[TSCORE]0\r\n";
    EcranEcrisMot e(
        std::make_unique<EcrisMot>(SourcesProgramme(), LitParametresExercice(ChaineEchange())));
    e.show();
    EXPECT_EQ(ChaineEchange(), ""); // the set-up empties it
    EXPECT_FALSE(Controle(&e, "Btn_niveau_0")->isEnabled());
    EXPECT_EQ(Controle<BoutonImage>(&e, "Btn_niveau_0")->Image(), 172);
    EXPECT_TRUE(Controle(&e, "Btn_niveau_2")->isEnabled());
    EXPECT_FALSE(Controle(&e, "Jauge")->isHidden());
    EXPECT_TRUE(Controle(&e, "Support_Bilan")->isHidden());
    QuandOuvert<EcranEcrisMot>(
        [&](EcranEcrisMot* ecran) { Clique(Controle(ecran, "Btn_niveau_2")); });
    // exec returns once the screen has closed, which it must do by itself after the message, as
    // the handler clicks nothing but the level.
    e.exec();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "Il n'y a pas suffisamment de mots pour r\xE9"
                                          "aliser cet exercice.\r\nChoisissez-en un autre.");
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(ChaineEchange(), "");
}

TEST_F(Ecrans, LaJaugeMonteAuMotEcrit) {
    ChaineEchange() = "[PHONEME]o\r\n[NOM]Lucie\r\n[NIVEAUX]FMD\r\n[TSCORE]0\r\n";
    EcranEcrisMot e(
        std::make_unique<EcrisMot>(SourcesProgramme(), LitParametresExercice(ChaineEchange())));
    e.show();
    Clique(Controle(&e, "Btn_niveau_0"));
    const EcrisMot& jeu = e.Logique();
    ASSERT_EQ(jeu.tailleSerie, 6);
    // The division gives 872.5 and the expected step is 872, so a change of rounding that yields
    // 873 would fail here.
    EXPECT_EQ(jeu.pas, 872); // (5355 - 120) / 6, rounded
    QWidget* curseur = Controle(&e, "Curseur");
    const std::string mot = jeu.Mot();
    QTest::keyClick(&e, mot[0]);
    EXPECT_TRUE(curseur->isHidden()); // the gauge grows only when the word is written
    // Ecrit is read again before each key, so letters already filled in are skipped. For "moto"
    // the m is typed above, then o and t; the last o is already there.
    for (char c : mot)
        if (jeu.Ecrit().find(c) == std::string::npos)
            QTest::keyClick(&e, c);
    ASSERT_TRUE(jeu.MotComplet());
    EXPECT_FALSE(curseur->isHidden());
    const Twips j = GeometrieTwips(Controle(&e, "Jauge"));
    const Twips c = GeometrieTwips(curseur);
    EXPECT_EQ(c.hauteur, 872);
    EXPECT_EQ(c.bas(), j.bas() - 60);
    EXPECT_EQ(c.gauche + c.largeur / 2, j.gauche + j.largeur / 2);
    e.close();
    // The result is left in the exchange string when the screen closes. M is still the series of 6
    // though one word was written, and J can be read from the logic because the screen object
    // still exists.
    EXPECT_EQ(ChaineEchange(), "[N]1|[M]6|[J]" + std::to_string(jeu.justes) + "|[F]0");
}

TEST_F(Ecrans, LesCasesConseilleesClignotent) {
    EcranChoixExercice tableau;
    tableau.show();
    QWidget* conseillee = Controle(&tableau, "Etiq_Etat_1");
    QWidget* autre = Controle(&tableau, "Etiq_Etat_16");
    const QString avant = conseillee->property("couleur").toString();
    EXPECT_EQ(avant, "#508080");
    // qWait keeps handling events while it waits, so the colour can change. It has to end while
    // the second colour is showing, so a new blinking pace would mean a new delay.
    QTest::qWait(650);
    EXPECT_EQ(conseillee->property("couleur").toString(), "#d0f0ff");
    EXPECT_EQ(autre->property("couleur").toString(), "#ffffff");
}

// One wrong answer, then quit: a result to record.
void UneFauteEtQuitter() {
    // This sets the handler and returns; the caller must then click Btn_Suivant to open the
    // screen. As the handler runs after the return, it must not capture local variables of this
    // function by reference.
    QuandOuvert<EcranSonPresentAbsent>([](EcranSonPresentAbsent* e) {
        Clique(Controle(e, "Btn_niveau_0"));
        Clique(Controle(e, AvecO(test::MotMontre(e)) ? "Btn_Absent" : "Btn_Present"));
        Clique(Controle(e, "Btn_Quitter_0"));
    });
}

TEST_F(Ecrans, UnResultatQuiNePeutEtreEcritEstGardeEtReessaye) {
    namespace fs = std::filesystem;
    const std::string avant = d.lit("Bilans/0103_elv.txt");
    // The exchange string is copied before the first board uses it, so that a second board can be
    // opened later from the same data.
    const std::string blocTableau = ChaineEchange();
    const fs::path bilans = d / "Bilans";
    {
        test::RecueilMessages messages;
        EcranChoixExercice tableau;
        tableau.show();
        tableau.ChoisitSlot(1);
        {
            // A read-only results folder, its files read-only too.
            test::SansDroitsRoot sansDroits;
            // Both rights matter: a read-only file could still be replaced in a writable folder,
            // and a writable file could still be changed in a read-only one. The folder keeps its
            // exec right so that the files in it can be reached.
            fs::permissions(bilans / "0103_elv.txt", fs::perms::owner_read);
            fs::permissions(bilans, fs::perms::owner_read | fs::perms::owner_exec);
            UneFauteEtQuitter();
            Clique(Controle(&tableau, "Btn_Suivant"));
            // The rights come back before the first ASSERT, which would leave the test at once and
            // the folder locked.
            fs::permissions(bilans, fs::perms::owner_all);
            fs::permissions(bilans / "0103_elv.txt",
                            fs::perms::owner_read | fs::perms::owner_write);
        }
        ASSERT_EQ(messages.messages.size(), 1u);
        const std::string& texte = messages.messages[0].texte;
        EXPECT_TRUE(Contient(texte, "0103_elv.txt")) << texte;
        EXPECT_TRUE(Contient(texte, "E0103_elv_mf.txt")) << texte;
        // One result is waiting although the message names two files: results are counted, not
        // files.
        EXPECT_EQ(LesEnregistrements().ResultatsEnAttente(), 1);
        EXPECT_EQ(d.lit("Bilans/0103_elv.txt"), avant);
        // The folder is writable again: Escape leaves the board as its quit button does,
        // and what waited is written then.
        QTest::keyClick(&tableau, Qt::Key_Escape);
        EXPECT_FALSE(tableau.isVisible());
        EXPECT_EQ(LesEnregistrements().ResultatsEnAttente(), 0);
        // Still the one message from the first failure: the late write succeeds without telling
        // the pupil anything more.
        EXPECT_EQ(messages.messages.size(), 1u);
    }
    const std::string ligne = DerniereLigne();
    EXPECT_EQ(ligne.substr(0, ligne.find("|[TP]")),
              "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]b|[N]1|[M]10|[J]0|[F]1");
    EXPECT_TRUE(fs::exists(bilans / "E0103_elv_mf.txt"));

    // A pupil file replaced by a folder: kept, then written at the next exercise's save.
    fs::remove(bilans / "0103_elv.txt");
    // A folder under the file's name cannot be opened for writing as a file, whatever the rights
    // of the account, so this failure needs no change of permissions.
    fs::create_directory(bilans / "0103_elv.txt");
    test::RecueilMessages messages;
    ChaineEchange() = blocTableau;
    EcranChoixExercice tableau;
    tableau.show();
    tableau.ChoisitSlot(1);
    UneFauteEtQuitter();
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(LesEnregistrements().ResultatsEnAttente(), 1);
    EXPECT_EQ(messages.messages.size(), 1u);
    fs::remove(bilans / "0103_elv.txt");
    d.ecrit("Bilans/0103_elv.txt", avant);
    // Leaving without an answer adds no result of its own, so the line found afterwards can only
    // be the one that was waiting.
    QuandOuvert<EcranSonPresentAbsent>(
        [](EcranSonPresentAbsent* e) { Clique(Controle(e, "Btn_Quitter_1")); });
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(LesEnregistrements().ResultatsEnAttente(), 0);
    // The old text must still stand at the start, which shows that the late result was added after
    // it and did not replace it.
    EXPECT_EQ(d.lit("Bilans/0103_elv.txt").substr(0, avant.size()), avant);
    EXPECT_TRUE(Contient(d.lit("Bilans/0103_elv.txt"), "|[EX]b|[N]1|[M]10|[J]0|[F]1|"));
}

} // namespace
} // namespace voliane
