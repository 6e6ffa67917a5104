// The teacher menu opened as a real dialog: descriptions, the group number handed to each
// screen, the screens not built yet, the updater and the reset ending the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <deque>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/ui/dossiers_install.h"
#include "app/ui/texte_qt.h"
#include "pupils/dossier_bilans.h"
#include "pupils/ui/parametres_groupe.h"
#include "support/ecrans.h"
#include "teacher/ui/menu_professeur.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::Clique;
using test::Controle;
using test::QuandOuvert;

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.dossier.ecrit("Ressources/libelles.txt",
                        "[menuprof01]R\xE9glages communs\r\n[menuprof09]Mises \xE0 jour\r\n");
        e.termine = [this] { ++termine; };
        e.lanceMiseAJour = [this](const fs::path& programme) {
            lances.push_back(programme);
            return true;
        };
    }
    std::unique_ptr<Menu_Professeur> Ouvre(const std::string& groupe) {
        ChaineEchange() = groupe;
        auto m = std::make_unique<Menu_Professeur>(e);
        m->show();
        return m;
    }
    QPushButton* bouton(QWidget* m, int n) {
        return Controle<QPushButton>(m, ("Btn_Choix_" + std::to_string(n)).c_str());
    }
    test::ProgrammeTemp p;
    EcransProfesseur e;
    int termine = 0;
    std::vector<fs::path> lances;
};

TEST_F(MenuTest, ButtonsShowTheirDescriptionsAndHandTheGroupNumber) {
    std::vector<std::string> vus;
    e.bilanGroupes = [&](QWidget* parent) {
        EXPECT_NE(parent, nullptr);
        vus.push_back("bilan:" + ChaineEchange());
    };
    auto m = Ouvre("03");
    EXPECT_EQ(m->windowTitle(), QString::fromUtf8("Accès Professeur"));
    EXPECT_EQ(m->Groupe(), 3);
    EXPECT_EQ(bouton(m.get(), 9)->text(), QString::fromUtf8("Mise à &Jour"));
    auto* libelle = Controle<QLabel>(m.get(), "etiq_libelle");
    EXPECT_EQ(libelle->text(), "");
    QEvent entre(QEvent::Enter);
    QApplication::sendEvent(bouton(m.get(), 1), &entre);
    EXPECT_EQ(libelle->text(), QString::fromUtf8("Réglages communs"));
    QApplication::sendEvent(bouton(m.get(), 10), &entre);
    EXPECT_EQ(libelle->text(), "") << "\"Retour\" has no description";

    Clique(bouton(m.get(), 3));
    EXPECT_EQ(vus, std::vector<std::string>{"bilan:3"});

    // The group settings open on the menu's group, an existing one.
    int groupe = -2;
    QuandOuvert<Parametres_Groupe>([&](Parametres_Groupe* d) {
        groupe = d->Groupe();
        EXPECT_FALSE(d->Modifie());
        d->reject();
    });
    p.dossier.ecrit("Bilans/00___grp.txt", "[NOM]A\r\n");
    p.dossier.ecrit("Bilans/03___grp.txt", "[NOM]D\r\n");
    Clique(bouton(m.get(), 2));
    EXPECT_EQ(groupe, 3);

    // A screen this build does not have yet says so and changes nothing.
    test::RecueilMessages dits;
    Clique(bouton(m.get(), 4));
    ASSERT_EQ(dits.messages.size(), 1u);
    EXPECT_EQ(dits.messages[0].icone, Icone::Information);
    EXPECT_TRUE(m->isVisible());

    // The installation paths, and the guide of the program folder (missing here).
    bool chemins = false;
    QuandOuvert<DossiersInstall>([&](DossiersInstall* d) {
        chemins = true;
        d->reject();
    });
    Clique(bouton(m.get(), 8));
    EXPECT_TRUE(chemins);
    Clique(bouton(m.get(), 7));
    ASSERT_EQ(dits.messages.size(), 2u);
    EXPECT_EQ(dits.messages[1].texte, "Fichier non trouv\xE9");
    EXPECT_EQ(dits.messages[1].titre, "Probl\xE8me");

    Clique(bouton(m.get(), 10));
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(termine, 0);
}

TEST_F(MenuTest, TheUpdaterStartsAfterTheQuestionAndTheProgramEnds) {
#ifdef _WIN32
    const std::string actuel = "Remontel.exe", nouveau = "RemontelB.exe";
#else
    const std::string actuel = "Remontel", nouveau = "RemontelB";
#endif
    auto m = Ouvre("00");
    {
        test::RecueilMessages non(false);
        Clique(bouton(m.get(), 9));
        EXPECT_TRUE(lances.empty());
        EXPECT_EQ(termine, 0);
    }
    // The new copy alone: nothing is renamed, the launcher is asked anyway and reports.
    p.dossier.ecrit(nouveau, "nouveau");
    test::RecueilMessages oui(true);
    Clique(bouton(m.get(), 9));
    EXPECT_EQ(p.dossier.lit(nouveau), "nouveau");
    EXPECT_FALSE(fs::exists(p.dossier / actuel));
    EXPECT_EQ(lances, std::vector<fs::path>{p.dossier.chemin()});
    EXPECT_EQ(termine, 1);

    // Both: the new copy replaces the updater before it starts.
    p.dossier.ecrit(actuel, "ancien");
    auto encore = Ouvre("00");
    Clique(bouton(encore.get(), 9));
    EXPECT_EQ(p.dossier.lit(actuel), "nouveau");
    EXPECT_FALSE(fs::exists(p.dossier / nouveau));
    EXPECT_EQ(termine, 2);
}

TEST_F(MenuTest, TheNewSchoolYearEndsTheProgramOnlyWhenItErased) {
    p.dossier.ecrit("Bilans/0000_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n[DT]20250101\r\n");
    auto m = Ouvre("00");
    {
        test::RecueilMessages non(false);
        Clique(bouton(m.get(), 6));
        EXPECT_EQ(termine, 0);
        EXPECT_TRUE(m->isVisible());
    }
    test::RecueilMessages oui(true);
    Clique(bouton(m.get(), 6));
    EXPECT_EQ(termine, 1);
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(fs::exists(p.bilans() / "0000_elv.txt"));
    // No upload in this build: the export is announced, nothing more is asked.
    EXPECT_EQ(oui.messages.size(), 4u);
    EXPECT_EQ(ListeFichiers(LesDossiers().documents, "Bilans_VLN4_0000_*.txt").size(), 1u);
}

} // namespace
} // namespace voliane
