// The general settings dialog and the tip of the day, opened as real widgets on a results
// folder of their own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/crypte.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/texte_qt.h"
#include "pupils/dossier_bilans.h"
#include "pupils/parametres.h"
#include "pupils/site.h"
#include "pupils/ui/astuce.h"
#include "pupils/ui/parametres_generaux.h"
#include "support/ecrans.h"

namespace voliane {
namespace {

using test::Clique;
using test::Controle;

// A check box takes the clicks on its box and its text, not on the rest of its width.
void Coche(QWidget* c) {
    ASSERT_NE(c, nullptr);
    // Clicks six pixels from the left edge at half height, on the box itself. Without a position
    // QTest clicks the centre, which can lie beyond the end of the text.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

// Gives each test a program folder of its own with the default settings already written. The
// helpers read the files and not the widgets, so a test sees what was really saved.
class ParametresGenerauxTest : public ::testing::Test {
  protected:
    // If the defaults cannot be written, the fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(CreeParametresParDefaut()); }
    std::string param() const { return p.dossier.lit("Bilans/param.txt"); }
    // The stored password is encrypted with a key tied to the program folder, so the key has to
    // come from this temporary one.
    std::string motPasse() const {
        return DecrypteTexte(LitParametres().motPasseCrypte, CleMotsDePasse(p.dossier.chemin()));
    }
    // Replaces the whole text of both boxes at once, without key events, so the rules applied at
    // typing play no part.
    void Saisit(Parametres_Generaux& d, const char* mop, const char* confirmation) {
        Controle<QLineEdit>(&d, "Saisie_MotPasse_0")->setText(QString::fromUtf8(mop));
        Controle<QLineEdit>(&d, "Saisie_MotPasse_1")->setText(QString::fromUtf8(confirmation));
    }
    test::ProgrammeTemp p;
};

TEST_F(ParametresGenerauxTest, SavesEveryBoxAndTheSchoolIdentifier) {
    // The default settings do not include the site file. It appears only once the dialog has been
    // built.
    EXPECT_FALSE(FichierExiste(FichierSite()));
    Parametres_Generaux d;
    d.show();
    EXPECT_EQ(d.windowTitle(),
              QString::fromUtf8("Voliane pour apprendre à lire - Paramètres généraux"));
    // Opening starts the site file that the update reminder and the exports read.
    EXPECT_EQ(p.dossier.lit("Bilans/Coordonnees.dat"), "[NOTIFICATION_RMT]\r\n[ANONYME]0000\r\n");
    EXPECT_TRUE(Controle<QCheckBox>(&d, "Coche_Astuce")->isChecked());
    EXPECT_TRUE(Controle<QCheckBox>(&d, "Coche_nie")->isChecked());
    EXPECT_FALSE(Controle<QCheckBox>(&d, "Coche_PleinEcran")->isChecked());
    EXPECT_EQ(Controle<QComboBox>(&d, "Liste_separateurs")->currentText(), "tabulation");

    // The clicks reverse what was checked above: full screen goes from off to on and the tip from
    // on to off, hence [PLEIN_ECRAN]1 and [ASTUCE]0 in the file.
    Coche(Controle(&d, "Coche_PleinEcran"));
    Coche(Controle(&d, "Coche_Astuce"));
    Coche(Controle(&d, "Coche_nag"));
    // The position in the list is what gets saved: choice 2 is written as [SEPARATEUR]2 and read
    // back as a semicolon.
    Controle<QComboBox>(&d, "Liste_separateurs")->setCurrentIndex(2);
    Saisit(d, "Tigre7", "Tigre7");
    auto* anonyme = Controle<QLineEdit>(&d, "Saisie_Anonyme");
    // Emptied first, or the typed characters would be added to the identifier already shown.
    anonyme->clear();
    // Only letters and digits name the export files.
    QTest::keyClicks(anonyme, "E/c.9z");
    EXPECT_EQ(anonyme->text(), "Ec9z");
    // Must exist before the click on "Btn_Ok", so that it catches the message shown by the save.
    test::RecueilMessages m;
    Clique(Controle(&d, "Btn_Ok"));
    ASSERT_EQ(m.messages.size(), 1u);
    // The literal is split because a hexadecimal escape takes in every hex digit after it, and the
    // "e" that follows is one.
    EXPECT_EQ(m.messages[0].texte, "Modifications enregistr\xE9"
                                   "es !");
    EXPECT_FALSE(d.isVisible());
    const std::string t = param();
    // Only the start and the end of the file are compared as text. The encrypted password lies
    // between them and is checked by decrypting it.
    EXPECT_TRUE(CommencePar(t, "[ASTUCE]0\r\n[PLEIN_ECRAN]1\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
                               "[ELV_CREER_GROUPE]0\r\n[MOP]"))
        << t;
    EXPECT_TRUE(FinitPar(t, "\r\n[SEPARATEUR]2\r\n")) << t;
    EXPECT_EQ(motPasse(), "Tigre7");
    EXPECT_EQ(RendSeparateur(), ";");
    EXPECT_EQ(IdentifiantSite(), "Ec9z");

    // Opened again, it shows what was saved.
    Parametres_Generaux encore;
    EXPECT_EQ(Controle<QLineEdit>(&encore, "Saisie_MotPasse_1")->text(), "Tigre7");
    EXPECT_EQ(Controle<QComboBox>(&encore, "Liste_separateurs")->currentIndex(), 2);
    EXPECT_FALSE(Controle<QCheckBox>(&encore, "Coche_Astuce")->isChecked());
    EXPECT_EQ(Controle<QLineEdit>(&encore, "Saisie_Anonyme")->text(), "Ec9z");
}

TEST_F(ParametresGenerauxTest, PasswordChecksAndAnEmptyPasswordOpensTeacherAccess) {
    // An existing password lets the refusals below be told from a save: it must still be there
    // after each one.
    ASSERT_TRUE(EcritMotPasseProfesseur("ancien"));
    {
        Parametres_Generaux d;
        d.show();
        test::RecueilMessages m;
        // A confirmation that differs by case alone is another password.
        Saisit(d, "Lune", "lune");
        Clique(Controle(&d, "Btn_Ok"));
        ASSERT_EQ(m.messages.size(), 1u);
        EXPECT_EQ(m.messages[0].texte, "La confirmation du mot de passe est diff\xE9rente");
        EXPECT_EQ(m.messages[0].icone, Icone::Avertissement);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(motPasse(), "ancien");

        // An identifier of three characters is refused too.
        Saisit(d, "Lune", "Lune");
        // The two passwords now agree, so the short identifier is the only thing left to refuse.
        Controle<QLineEdit>(&d, "Saisie_Anonyme")->setText("AB1");
        Clique(Controle(&d, "Btn_Ok"));
        // The collector keeps its messages through the whole block, so the second refusal brings
        // the count to 2.
        ASSERT_EQ(m.messages.size(), 2u);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(motPasse(), "ancien");

        // Two empty boxes agree with each other, so this is a valid save that removes the
        // password.
        Saisit(d, "", "");
        Controle<QLineEdit>(&d, "Saisie_Anonyme")->setText("0000");
        Clique(Controle(&d, "Btn_Ok"));
        EXPECT_FALSE(d.isVisible());
    }
    // An empty password is stored as an empty value and not as an encrypted empty text.
    EXPECT_TRUE(Contient(param(), "\r\n[MOP]\r\n"));
    EXPECT_EQ(motPasse(), "");

    // "Annuler" writes nothing.
    const std::string avant = param();
    Parametres_Generaux d;
    d.show();
    Coche(Controle(&d, "Coche_PleinEcran"));
    Clique(Controle(&d, "Btn_Fermer"));
    // The whole file is compared, so even a rewrite that kept the ticked box out but changed
    // another line would be noticed.
    EXPECT_EQ(param(), avant);
}

TEST_F(ParametresGenerauxTest, AHandWrittenSeparatorStaysUntilAnotherIsChosen) {
    // The separator is written here as the character itself, while the dialog saves a choice from
    // its list as a number.
    p.dossier.ecrit("Bilans/param.txt", "[ASTUCE]1\r\n[SEPARATEUR]:\r\n[MOP]\r\n");
    test::RecueilMessages m;
    {
        Parametres_Generaux d;
        d.show();
        Coche(Controle(&d, "Coche_PleinEcran"));
        Clique(Controle(&d, "Btn_Ok"));
    }
    EXPECT_EQ(RendSeparateur(), ":");
    // Shows that the save did take place, so the colon above was kept by it and did not survive
    // merely because nothing was written.
    EXPECT_TRUE(LitParametres().pleinEcran);
    Parametres_Generaux d;
    d.show();
    Controle<QComboBox>(&d, "Liste_separateurs")->setCurrentIndex(1);
    Clique(Controle(&d, "Btn_Ok"));
    EXPECT_EQ(RendSeparateur(), ",");
}

class AstuceTest : public ParametresGenerauxTest {
  protected:
    // The random generator is shared by the whole program, so a seed fixed here would otherwise
    // carry over into later tests.
    void TearDown() override { Alea().LibereGraine(); }
};

TEST_F(AstuceTest, FiveTipsStartAnywhereAndCycle) {
    p.dossier.ecrit("Ressources/astuces.txt", "un\r\ndeux\r\n\r\nquatre\r\ncinq\r\n");
    std::vector<int> premiers;
    // The first tip is drawn when the window is built, so the seed is set just before. Forty fixed
    // seeds make the run repeatable and must between them give each of the five numbers.
    for (std::uint64_t graine = 0; graine < 40; ++graine) {
        Alea().FixeGraine(graine);
        frmTip t;
        premiers.push_back(t.Numero());
    }
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(std::find(premiers.begin(), premiers.end(), n), premiers.end()) << n;
    // Counts the draws outside 1 to 5, the number of lines in the file, and expects none.
    EXPECT_EQ(std::count_if(premiers.begin(), premiers.end(), [](int n) { return n < 1 || n > 5; }),
              0);

    frmTip t;
    t.show();
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Voliane pour apprendre à lire - Astuce du jour"));
    std::vector<int> suite{t.Numero()};
    for (int i = 0; i < 5; ++i) {
        Clique(Controle(&t, "Btn_NextTip"));
        suite.push_back(t.Numero());
    }
    // The next number is the last one modulo 5, plus 1: after 3 comes 4, and after 5 comes 0 + 1 =
    // 1.
    for (size_t i = 1; i < suite.size(); ++i)
        EXPECT_EQ(suite[i], suite[i - 1] % 5 + 1);
    // The empty third line is a tip of its own.
    while (t.Numero() != 3)
        Clique(Controle(&t, "Btn_NextTip"));
    EXPECT_EQ(Controle<QLabel>(&t, "lblTipText")->text(), "");
    Clique(Controle(&t, "Btn_NextTip"));
    EXPECT_EQ(Controle<QLabel>(&t, "lblTipText")->text(), "quatre");
}

TEST_F(AstuceTest, TheBoxSwitchesTheTipsOffAtOnceAndTheSettingsBringThemBack) {
    frmTip t;
    t.show();
    // No tips file: said in the window itself.
    EXPECT_EQ(Controle<QLabel>(&t, "lblTipText")->text(),
              QString::fromUtf8("Le fichier des astuces n'a pas été trouvé ! "));
    // Tips are numbered from 1, so 0 means that there is none to show.
    EXPECT_EQ(t.Numero(), 0);
    auto* coche = Controle<QCheckBox>(&t, "Coche_LoadTipsAtStartup");
    EXPECT_TRUE(coche->isChecked());
    // Unticking is written to the settings straight away, with no button to confirm it.
    Coche(coche);
    EXPECT_FALSE(LitParametres().astuce);
    EXPECT_TRUE(Contient(param(), "[ASTUCE]0\r\n"));

    Parametres_Generaux d;
    d.show();
    EXPECT_FALSE(Controle<QCheckBox>(&d, "Coche_Astuce")->isChecked());
    Coche(Controle(&d, "Coche_Astuce"));
    test::RecueilMessages m;
    Clique(Controle(&d, "Btn_Ok"));
    EXPECT_TRUE(LitParametres().astuce);
    // The first window is still open with its old state. Only a newly built one shows the setting
    // saved since.
    frmTip encore;
    EXPECT_TRUE(Controle<QCheckBox>(&encore, "Coche_LoadTipsAtStartup")->isChecked());
}

} // namespace
} // namespace voliane
