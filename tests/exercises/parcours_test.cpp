// From the main window to a recorded result: a pupil, a lesson, "Travailler", the board,
// an exercise played to its end, on a small program folder.
#include <gtest/gtest.h>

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
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/ecran_ecris_mot.h"
#include "exercises/ui/ecran_son_present_absent.h"
#include "lexicon/base_mots.h"
#include "programme/ui/branchements.h"
#include "pupils/ui/choix_eleve.h"
#include "pupils/ui/parametres_groupe.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

using test::Aujourdhui;
using test::Clique;
using test::Controle;
using test::QuandOuvert;

// Builds one line of the word base with one grapheme per letter and a syllable break before every
// second letter but the first: "moto" gives "m.o.t.o" and "mo.to". An empty sgp means that the
// sounds are written like the letters.
std::string Ligne(const std::string& mot, const std::string& sgp, const std::string& rang) {
    std::string sgo, syllabes;
    for (size_t i = 0; i < mot.size(); ++i) {
        sgo += std::string(i ? "." : "") + mot[i];
        syllabes += std::string(i && i % 2 == 0 ? "." : "") + mot[i];
    }
    return "[MOT]" + mot + "\t[SGO]" + sgo + "\t[SGP]" + (sgp.empty() ? sgo : sgp) + "\t[SSO]" +
           syllabes + "\t[SSP]" + syllabes + "\t[FIM]" + mot + "\t[DIFF]1\t[RANG]" + rang +
           "\t[NOEC]0\r\n";
}

class Parcours : public ::testing::Test {
  protected:
    // The order matters: the folders are set first, then the files are written, and only then is
    // the base loaded and the window built on them.
    void SetUp() override {
        Dossiers dossiers = DossiersParDefaut(d.chemin());
        dossiers.documents = d / "Documents";
        DefinitDossiers(dossiers);
        fs::create_directories(dossiers.bilans);
        fs::create_directories(dossiers.documents);
        fs::create_directories(dossiers.rmt);
        std::string liste;
        // Exercise slots go by letter from a, so slot 1 is b and slot 16 is q, the two the
        // lesson's [EXERCICES] field lists.
        for (char c = 'a'; c <= 'x'; ++c)
            liste += std::string(1, c) + " - Exercice " + c + "\r\n";
        d.ecrit("Ressources/Liste_Exercices.txt", liste);
        d.ecrit("Ressources/Descriptif_exercices.txt", "[b]Entendre le son\r\n");
        std::string base;
        for (const char* m :
             {"moto", "polo", "lolo", "dodo", "rodeo", "solo", "tomate", "piano", "radio", "photo"})
            base += Ligne(m, "", "04");
        // These words all get the sounds of "papi", whatever their spelling. That keeps the sound
        // "o" out of "sirop" although the letter is there.
        for (const char* m : {"papi", "lapin", "tapis", "sirop", "canard", "midi"})
            base += Ligne(m, "p.a.p.i", "06");
        d.ecrit("Bases/base_mots.csv", base);
        d.ecrit("Lecons/ZOZI/descriptif.txt", "[TITRE]Petite m\xE9thode\r\n");
        d.ecrit("Lecons/ZOZI/L_001.txt",
                "[TITRE]01 - Le son o\r\n[SCRIPT][PHONEME]o|[GRAPHEMES]o|[POSITION]111\r\n"
                "[EXERCICES]bq\r\n");
        std::string groupe =
            "[NOM]Groupe 1\r\n[METHODE]ZOZI\r\n[TSCORE]1\r\n[MOT_PASSE_ELEVE]0\r\n";
        // Leaves the three levels open for each slot; the group settings test below narrows slot
        // b.
        for (char c = 'a'; c <= 'x'; ++c)
            groupe += std::string("[") + c + "]FMD\r\n";
        d.ecrit("Bilans/00___grp.txt", groupe);
        d.ecrit("Bilans/0000_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
        // A fixed seed makes the words drawn the same at each run. The generator is shared by the
        // whole program, so TearDown has to release it.
        Alea().FixeGraine(5);
        ChargeBase();
        fenetre = std::make_unique<Choix_Eleve>();
        BrancheEcrans(*fenetre);
        fenetre->Actualise();
        fenetre->show();
    }
    void TearDown() override {
        Alea().LibereGraine();
        // The window goes before the base is emptied, so no screen outlives the words it was
        // opened on.
        fenetre.reset();
        LaBase().Vide();
    }
    std::string DerniereLigne() {
        // The file ends with a line break, so the last piece of the split is empty and the last
        // written line is the one before it. Fewer than two pieces give an empty string.
        const auto lignes = Decoupe(d.lit("Bilans/0000_elv.txt"), "\r\n");
        return lignes.size() >= 2 ? lignes[lignes.size() - 2] : "";
    }
    // Selects the pupil, clicks "Travailler", runs f on the board, then leaves it.
    void SurLeTableau(std::function<void(EcranChoixExercice*)> f) {
        Clique(Controle(fenetre.get(), "btn_nom_0"));
        bool vu = false;
        // Registered before the click that opens the board. The callback holds references to vu
        // and f, so it has to run before this function returns; the check after the click relies
        // on this too.
        QuandOuvert<EcranChoixExercice>([&](EcranChoixExercice* t) {
            vu = true;
            f(t);
            Clique(Controle(t, "Btn_Quitter"));
        });
        Clique(Controle(fenetre.get(), "Btn_Travailler"));
        EXPECT_TRUE(vu);
    }
    // Declared before the window so that it is destroyed after it: the folder must still exist
    // while the window closes.
    test::DossierTemp d;
    std::unique_ptr<Choix_Eleve> fenetre;
};

TEST_F(Parcours, SonPresentAbsentDepuisLaFenetrePrincipale) {
    SurLeTableau([&](EcranChoixExercice* t) {
        EXPECT_TRUE(t->Propose(1));
        EXPECT_EQ(t->EtatDe(1).etat, EtatBarre::Conseille);
        Clique(Controle(t, "Btn_Exercice_1"));
        // Choosing the slot does not start the exercise; "Btn_Suivant" does, further down. The
        // player must be in place before that click.
        QuandOuvert<EcranSonPresentAbsent>([](EcranSonPresentAbsent* e) {
            Clique(Controle(e, "Btn_niveau_0"));
            bool faute = false;
            // One pass answers one word. The tag 120 on the next button ends the series, and the
            // click after the loop leaves the screen.
            while (e->Suivant()->Tag() != 120) {
                // The fixture's words without the sound are the six below.
                const bool present =
                    !Contient("papi lapin tapis sirop canard midi", test::MotMontre(e));
                // One deliberate mistake, on the first word only. The word stays on screen after
                // it, so the right button is then clicked for the same word: ten right answers and
                // one wrong.
                if (!faute) {
                    Clique(Controle(e, present ? "Btn_Absent" : "Btn_Present"));
                    faute = true;
                }
                Clique(Controle(e, present ? "Btn_Present" : "Btn_Absent"));
                Clique(e->Suivant());
            }
            Clique(e->Suivant());
        });
        Clique(Controle(t, "Btn_Suivant"));
        EXPECT_EQ(t->EtatDe(1).etat, EtatBarre::Reussi);
        EXPECT_EQ(DepuisQt(Controle(t, "Btn_Exercice_1")->toolTip()),
                  "Exercice bien r\xE9ussi (95)");
        EXPECT_EQ(Controle(t, "Etiq_Etat_1")->property("couleur").toString(), "#00ff00");
    });
    const std::string ligne = DerniereLigne();
    // The comparison stops before [TP], so what follows it is left out. [N]1 is the level opened
    // with "Btn_niveau_0".
    EXPECT_EQ(ligne.substr(0, ligne.find("|[TP]")),
              "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]b|[N]1|[M]10|[J]10|[F]1");
    // Each right answer credits its word 5 on top of its rank (04 for the lesson's words,
    // 06 for the intruders): ten right answers, 50 points in all.
    long points = 0;
    for (const std::string& l : Decoupe(d.lit("Bilans/E0000_elv_mf.txt"), "\r\n")) {
        // The piece after the last line break is empty and has no word to read.
        if (l.empty())
            continue;
        const std::string mot = l.substr(0, l.find(' '));
        const long rang = Contient("papi lapin tapis sirop canard midi", mot) ? 6 : 4;
        // Each line is a word, a space and its total. "moto 9" gives 9 - 4 = 5 points, and "papi
        // 11" gives 11 - 6 = 5.
        points += ValeurEntiere(l.substr(l.find(' ') + 1)) - rang;
    }
    EXPECT_EQ(points, 50);
}

TEST_F(Parcours, EcrisMotDepuisLaFenetrePrincipale) {
    std::vector<std::string> mots;
    SurLeTableau([&](EcranChoixExercice* t) {
        EXPECT_TRUE(t->Propose(16));
        Clique(Controle(t, "Btn_Exercice_16"));
        QuandOuvert<EcranEcrisMot>([&](EcranEcrisMot* e) {
            Clique(Controle(e, "Btn_niveau_0"));
            bool faute = false;
            while (e->Suivant()->Tag() != 120) {
                // Noted once per pass, so each pass must finish its word, or the count of six
                // below fails.
                const std::string mot = test::MotMontre(e);
                mots.push_back(mot);
                if (!faute) {
                    // Types the first of these letters that the word lacks: "a" for "moto", but
                    // "e" for "radio", which has both "a" and "d". One such key gives the single
                    // fault of the result.
                    for (char c : std::string("adeilmnoprstu"))
                        if (mot.find(c) == std::string::npos) {
                            QTest::keyClick(e, c);
                            break;
                        }
                    faute = true;
                }
                // A letter already written is skipped: "moto" takes "m", "o" and "t", and the
                // second "o" needs no key of its own.
                for (char c : mot)
                    if (e->Logique().Ecrit().find(c) == std::string::npos)
                        QTest::keyClick(e, c);
                QTest::keyClick(e, Qt::Key_Return);
            }
            Clique(e->Suivant());
        });
        Clique(Controle(t, "Btn_Suivant"));
        EXPECT_EQ(t->EtatDe(16).etat, EtatBarre::Reussi);
        EXPECT_EQ(DepuisQt(Controle(t, "Btn_Exercice_16")->toolTip()),
                  "Exercice bien r\xE9ussi (100)");
    });
    // Must hold before going on: the code below takes the last word and the range before it, which
    // an empty list does not have.
    ASSERT_EQ(mots.size(), 6u);
    int justes = 0;
    // Counts the different letters of each word, since a repeated letter is one right answer:
    // "moto" adds 3 and "tomate" 5.
    for (const std::string& m : mots) {
        std::string vues;
        for (char c : m)
            if (vues.find(c) == std::string::npos)
                vues += c;
        justes += static_cast<int>(vues.size());
    }
    const std::string ligne = DerniereLigne();
    EXPECT_EQ(ligne.substr(0, ligne.find("|[TP]")), "[DT]" + Aujourdhui() +
                                                        "|[ID]ZOZIL_001|[EX]q|[N]1|[M]6|[J]" +
                                                        std::to_string(justes) + "|[F]1");
    // The five first words are credited 15 on top of their rank 04; the last gets nothing.
    std::string attendu;
    std::vector<std::string> credites(mots.begin(), mots.end() - 1);
    const std::string faits = d.lit("Bilans/E0000_elv_mf.txt");
    // 4 + 15 = 19. The line break in the searched text keeps a longer number from matching.
    for (const std::string& m : credites)
        EXPECT_TRUE(Contient(faits, m + " 19\r\n")) << m;
    EXPECT_FALSE(Contient(faits, mots.back() + " "));
}

TEST_F(Parcours, LeMasqueDesParametresDuGroupeAtteintLEcranDExercice) {
    // Only the middle level of slot b, ticked in the group settings.
    ChaineEchange() = "[NOUVEAU]0\r\n[GROUPE]00\r\n";
    {
        // The block destroys the settings window before the board opens, so the mask can reach the
        // exercise only through what was saved.
        Parametres_Groupe reglages;
        reglages.show();
        // The boxes start ticked, as the group file has FMD: a click on the first and one on the
        // last turn it into XMX.
        Clique(Controle(&reglages, "Coche_F_1"));
        Clique(Controle(&reglages, "Coche_D_1"));
        Clique(Controle(&reglages, "Btn_Enregistrer"));
    }
    // The line breaks on both sides make the match a whole line of the group file.
    EXPECT_TRUE(Contient(d.lit("Bilans/00___grp.txt"), "\r\n[b]XMX\r\n"));
    SurLeTableau([&](EcranChoixExercice* t) {
        Clique(Controle(t, "Btn_Exercice_1"));
        bool vu = false;
        QuandOuvert<EcranExercice>([&](EcranExercice* e) {
            vu = true;
            EXPECT_FALSE(Controle(e, "Btn_niveau_0")->isEnabled());
            EXPECT_TRUE(Controle(e, "Btn_niveau_1")->isEnabled());
            EXPECT_FALSE(Controle(e, "Btn_niveau_2")->isEnabled());
            // Closes the exercise without playing it, so that the board gets control back and can
            // be left.
            e->reject();
        });
        Clique(Controle(t, "Btn_Suivant"));
        EXPECT_TRUE(vu);
    });
}

} // namespace
} // namespace voliane
