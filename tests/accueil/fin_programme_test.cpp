// The program ended while a pupil types a name, by a real second process: told to end
// (a logout, a shutdown) it writes the name first; killed (a power cut) it leaves a
// sign-up mark that blocks no one once the program is started again.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "accueil/programme_test.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "app/ui/fin_signal.h"
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/ecran_son_present_absent.h"
#include "lexicon/base_mots.h"
#include "programme/ui/branchements.h"
#include "pupils/ui/choix_eleve.h"
#include "support/ecrans.h"

extern char** environ;

namespace voliane {
namespace {

namespace fs = std::filesystem;

// Notes that its own quit ran.
class EcranQuiNote : public QDialog {
  public:
    EcranQuiNote(fs::path note, QWidget* parent) : QDialog(parent), note_(std::move(note)) {}
    void reject() override {
        std::ofstream(note_) << "quitte";
        QDialog::reject();
    }

  private:
    fs::path note_;
};

// Utilisateur 1 on the board, in the sound present or absent screen at level 1, one item
// answered; then the program runs until its end.
int SerieEnCours(Choix_Eleve& fenetre) {
    test::QuandOuvert<EcranChoixExercice>([](EcranChoixExercice* tableau) {
        test::Clique(test::Controle(tableau, "Btn_Exercice_1"));
        test::QuandOuvert<EcranSonPresentAbsent>([](EcranSonPresentAbsent* e) {
            test::Clique(test::Controle(e, "Btn_niveau_0"));
            test::Clique(test::Controle(e, "Btn_Present"));
            std::ofstream(std::getenv("VOLIANE_AIDE_PRET")) << "pret";
        });
        test::Clique(test::Controle(tableau, "Btn_Suivant"));
    });
    // The board's loop is the program's until its end.
    test::Clique(test::Controle(&fenetre, "Btn_Travailler"));
    return FinDemandee() ? 0 : 3;
}

// Started again by the tests below with VOLIANE_AIDE_FIN set, this program is the main
// window of a program folder, where a pupil signs up in slot 3 and types a name without
// finishing it; it then waits for its end as the program does.
const struct Programme {
    Programme() {
        const char* dossier = std::getenv("VOLIANE_AIDE_FIN");
        if (!dossier)
            return;
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        int argc = 1;
        char nom[] = "aide";
        char* argv[] = {nom, nullptr};
        QApplication app(argc, argv);
        Dossiers d = DossiersParDefaut(dossier);
        d.documents = fs::path(dossier) / "Documents";
        DefinitDossiers(d);
        ChargeBase();
        Choix_Eleve fenetre;
        TermineSurSignaux([&fenetre] { fenetre.Termine(); });
        if (std::getenv("VOLIANE_AIDE_SERIE")) {
            BrancheEcrans(fenetre);
            fenetre.Actualise();
            fenetre.show();
            std::_Exit(SerieEnCours(fenetre) == 0 ? 0 : 3);
        }
        fenetre.Actualise();
        fenetre.show();
        QTest::mouseClick(fenetre.findChild<QLabel*>("btn_nom_3"), Qt::LeftButton);
        auto* saisie = fenetre.findChild<QLineEdit*>("Saisie_Nom");
        QTest::keyClicks(saisie, "Lea");
        // A screen opened over the window, as the board and its exercise are: its own quit
        // runs before the end, and what it does after is still done.
        const std::string pret = std::getenv("VOLIANE_AIDE_PRET");
        const fs::path quitte = fs::path(pret).parent_path() / "ecran_quitte";
        const fs::path apres = fs::path(pret).parent_path() / "apres_ecran";
        QTimer::singleShot(0, [&] {
            EcranQuiNote ecran(quitte, &fenetre);
            QTimer::singleShot(0, [&] { std::ofstream(pret) << "pret"; });
            ecran.exec();
            std::ofstream(apres) << "enregistre";
        });
        const int r = app.exec();
        std::_Exit(r == 0 ? 0 : 3);
    }
} programme;

class FinDuProgramme : public ::testing::Test {
  protected:
    void SetUp() override { dossier.Prepare(); }

    // The second program, once its pupil has typed the name (or answered an item).
    pid_t Lance(bool serie = false) {
        const fs::path pret = dossier.dossier / "pret";
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back("VOLIANE_AIDE_FIN=" + dossier.dossier.string());
        env.push_back("VOLIANE_AIDE_PRET=" + pret.string());
        if (serie)
            env.push_back("VOLIANE_AIDE_SERIE=1");
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = fs::read_symlink("/proc/self/exe").string();
        char* argv[] = {exe.data(), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        // It is ready once the name is typed; a program that ended before is a failure.
        for (int i = 0; i < 2000 && !fs::exists(pret); ++i) {
            int etat = 0;
            if (::waitpid(pid, &etat, WNOHANG) == pid) {
                ADD_FAILURE() << "the second program ended early";
                return -1;
            }
            QTest::qWait(10);
        }
        EXPECT_TRUE(fs::exists(pret));
        return pid;
    }

    ProgrammeTest dossier;
};

TEST_F(FinDuProgramme, ToldToEndItWritesTheNameBeingTypedAndEnds) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        fs::remove(dossier.dossier / "pret");
        fs::remove(dossier.dossier / "Bilans/0003_elv.txt");
        const pid_t pid = Lance();
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(Contient(dossier.lit("Bilans/0003_elv.txt"), "##occup"));
        ASSERT_EQ(::kill(pid, signal), 0);
        int etat = 0;
        ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
        EXPECT_TRUE(WIFEXITED(etat)) << signal;
        EXPECT_EQ(WEXITSTATUS(etat), 0) << signal;
        EXPECT_EQ(dossier.lit("Bilans/0003_elv.txt"), "[_NOM]Lea\r\n[_MOP]\r\n") << signal;
        // The screen on top left through its own quit, and the code after it ran.
        EXPECT_EQ(dossier.lit("ecran_quitte"), "quitte") << signal;
        EXPECT_EQ(dossier.lit("apres_ecran"), "enregistre") << signal;
        fs::remove(dossier.dossier / "ecran_quitte");
        fs::remove(dossier.dossier / "apres_ecran");
    }
}

TEST_F(FinDuProgramme, ToldToEndDuringASeriesItSavesTheResultSoFar) {
    const pid_t pid = Lance(true);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    EXPECT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
    // One item answered, right or wrong: the line of a level 1 series of slot b.
    const std::string eleve = dossier.lit("Bilans/0000_elv.txt");
    EXPECT_TRUE(Contient(eleve, "|[ID]ZOZIL_001|[EX]b|[N]1|[M]")) << eleve;
    EXPECT_TRUE(Contient(eleve, "|[J]1|[F]0|") || Contient(eleve, "|[J]0|[F]1|")) << eleve;
}

TEST_F(FinDuProgramme, AfterAKillTheSlotBeingSignedUpIsFreeAgain) {
    const pid_t pid = Lance();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    ASSERT_TRUE(Contient(dossier.lit("Bilans/0003_elv.txt"), "[_NOM]##occup\xE9##"));

    // Started again, the program shows the slot free at once, and a pupil is named there.
    ChargeBase();
    Choix_Eleve fenetre;
    fenetre.Actualise();
    fenetre.show();
    auto* place = fenetre.findChild<QLabel*>("btn_nom_3");
    EXPECT_EQ(place->text(), "");
    EXPECT_FALSE(fs::exists(dossier.dossier / "Bilans/0003_elv.txt"));
    QTest::mouseClick(place, Qt::LeftButton);
    auto* saisie = fenetre.findChild<QLineEdit*>("Saisie_Nom");
    ASSERT_TRUE(saisie->isVisible());
    QTest::keyClicks(saisie, "Tom");
    QTest::keyClick(saisie, Qt::Key_Return);
    EXPECT_EQ(dossier.lit("Bilans/0003_elv.txt"), "[_NOM]Tom\r\n[_MOP]\r\n");
    EXPECT_EQ(place->text(), "Tom");
}

} // namespace
} // namespace voliane
