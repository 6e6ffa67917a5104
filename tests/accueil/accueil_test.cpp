// The main window's rules without the window: requests to the other screens, the service
// code, the update reminder at exit.
#include <gtest/gtest.h>
#include <sodium.h>

#include "accueil/programme_test.h"
#include "app/dossiers.h"
#include "app/echange.h"
#include "app/texte.h"
#include "pupils/accueil.h"
#include "pupils/empreinte.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

std::time_t Le(int jour, int mois, int annee) {
    std::tm t{};
    t.tm_mday = jour;
    t.tm_mon = mois - 1;
    t.tm_year = annee - 1900;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class AccueilTest : public ::testing::Test {
  protected:
    void SetUp() override { programme.Prepare(); }
    ProgrammeTest programme;
    Accueil regles;
    std::vector<std::string> ouverts;
    void Note(std::function<void()>& ecran, const std::string& nom) {
        ecran = [this, nom] { ouverts.push_back(nom + ":" + ChaineEchange()); };
    }
};

TEST_F(AccueilTest, TeacherAreaShowsTheTipThenTheMenuWithTheGroupAndRefreshes) {
    Accueil::Ecrans& e = regles.LesEcrans();
    Note(e.astuce, "astuce");
    Note(e.menuProfesseur, "menu");
    regles.Actualise();
    regles.CliqueNom(3);
    ASSERT_TRUE(regles.SaisieVisible());
    regles.ChangeSaisie("Ali");
    regles.Parametres();
    EXPECT_EQ(ouverts, (std::vector<std::string>{"astuce:", "menu:00"}));
    EXPECT_EQ(programme.lit("Bilans/0003_elv.txt"), "[_NOM]Ali\r\n[_MOP]\r\n");
    EXPECT_EQ(regles.Place(), 0) << "refreshed: Utilisateur 1 selected again";
    EXPECT_TRUE(ChaineEchange().empty());

    programme.ecrit("Bilans/param.txt", "[ASTUCE]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n");
    ouverts.clear();
    regles.Parametres();
    EXPECT_EQ(ouverts, (std::vector<std::string>{"menu:00"}));
}

TEST_F(AccueilTest, NewGroupOpensItsSettingsWithTheNewGroupRequest) {
    Accueil::Ecrans& e = regles.LesEcrans();
    e.parametresGroupe = [this] {
        ouverts.push_back(ChaineEchange());
        programme.ecrit("Bilans/01___grp.txt", "[NOM]CE1|Mme Roux\r\n[METHODE]ZOZI\r\n");
    };
    regles.Actualise();
    test::RecueilMessages oui(true);
    regles.GroupeSuivant();
    EXPECT_EQ(ouverts, (std::vector<std::string>{"[NOUVEAU]1\r\n[GROUPE]01\r\n"}));
    EXPECT_EQ(regles.Groupe(), 1);
    EXPECT_EQ(regles.NomGroupe(), "CE1\r\nMme Roux") << "shown again after its settings";
    EXPECT_EQ(regles.Nom(0), "Utilisateur 1");
}

TEST_F(AccueilTest, AGroupWhoseMethodHasNoLessonHandsNoLessonData) {
    programme.ecrit("Bilans/01___grp.txt", "[NOM]Vide\r\n[METHODE]ABSENTE\r\n");
    regles.Actualise();
    ASSERT_FALSE(regles.Donnees().phoneme.empty());
    regles.GroupeSuivant();
    EXPECT_EQ(regles.Lecon(), -1);
    EXPECT_TRUE(regles.Donnees().phoneme.empty());
    EXPECT_TRUE(regles.IdentifiantLecon().empty());
    EXPECT_TRUE(regles.TitreMethode().empty());
    EXPECT_TRUE(regles.ImageMethode().empty());
    regles.CliqueNom(0);
    EXPECT_FALSE(regles.TravaillerActif());
}

TEST_F(AccueilTest, F6AsksTheServiceCodeOnlyWhenTheInstallationSetsOne) {
    Accueil::Ecrans& e = regles.LesEcrans();
    std::string reponse;
    int demandes = 0;
    e.demandeTexte = [&](const std::string&) {
        ++demandes;
        return reponse;
    };
    e.estCodeService = [](const std::string& code) { return EstCodeService(code); };
    Note(e.parametresFtp, "ftp");
    regles.Actualise();
    regles.ToucheF6();
    EXPECT_EQ(demandes, 0);

    // The installation holds the code's hash, not the code.
    ASSERT_GE(sodium_init(), 0);
    char empreinte[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(empreinte, "k7", 2, crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    programme.ecrit("installation.txt", std::string("[code_service]") + empreinte + "\r\n");
    reponse = "";
    regles.ToucheF6();
    reponse = empreinte;
    regles.ToucheF6();
    reponse = "K7";
    regles.ToucheF6();
    EXPECT_TRUE(ouverts.empty());
    reponse = "k7";
    regles.ToucheF6();
    EXPECT_EQ(demandes, 4);
    EXPECT_EQ(ouverts, (std::vector<std::string>{"ftp:"}));
}

TEST_F(AccueilTest, UpdateReminderDates) {
    const fs::path site = LesDossiers().bilans / "Coordonnees.dat";
    struct Cas {
        const char* stocke; // nullptr: no site file
        std::time_t maintenant;
        bool demande;
        const char* ecrit; // nullptr: file unchanged
    };
    const Cas cas[] = {
        {nullptr, Le(10, 3, 2026), false, nullptr},
        {"", Le(10, 3, 2026), false, "01-05-2026"},
        {"", Le(30, 4, 2026), false, "01-05-2026"},
        {"", Le(1, 5, 2026), false, "01-05-2027"},
        {"01-05-2025", Le(10, 3, 2026), true, "01-05-2026"},
        {"01-05-2026", Le(2, 5, 2026), true, "01-05-2027"},
        {"01-05-2026", Le(1, 5, 2026), false, nullptr},
        {"01-09-2026", Le(10, 3, 2026), false, nullptr},
        {"n'importe", Le(10, 10, 2026), false, "01-05-2027"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.stocke ? c.stocke : "(no file)");
        fs::remove(site);
        std::string avant;
        if (c.stocke) {
            avant = std::string("[ANONYME]4821\r\n[NOTIFICATION_RMT]") + c.stocke + "\r\n";
            programme.ecrit("Bilans/Coordonnees.dat", avant);
        }
        EXPECT_EQ(RappelMiseAJourDu(site, c.maintenant), c.demande);
        if (!c.stocke) {
            EXPECT_FALSE(fs::exists(site));
        } else if (!c.ecrit) {
            EXPECT_EQ(programme.lit("Bilans/Coordonnees.dat"), avant);
        } else {
            const std::string apres = programme.lit("Bilans/Coordonnees.dat");
            EXPECT_TRUE(CommencePar(apres, std::string("[ANONYME]4821\r\n[NOTIFICATION_RMT]") +
                                               c.ecrit + "\r\n"))
                << apres;
        }
    }
}

TEST_F(AccueilTest, ClosingOffersTheUpdaterWhenTheReminderIsDue) {
    std::vector<fs::path> lances;
    regles.LesEcrans().lanceMiseAJour = [&](const fs::path& p) {
        lances.push_back(p);
        return true;
    };
    regles.Actualise();
    programme.ecrit("Bilans/Coordonnees.dat", "[NOTIFICATION_RMT]01-05-2025\r\n");
    {
        test::RecueilMessages non(false);
        regles.Ferme(Le(1, 3, 2026));
        ASSERT_EQ(non.messages.size(), 1u);
        EXPECT_TRUE(CommencePar(non.messages[0].texte,
                                "Des mises \xE0 jour pour le logiciel ou les exercices sont "
                                "peut-\xEAtre disponibles."));
        EXPECT_TRUE(Contient(non.messages[0].texte, "\r\n\r\nCe message de rappel vous est "
                                                    "propos\xE9 en mars et en septembre de "
                                                    "chaque ann\xE9"
                                                    "e."));
        EXPECT_TRUE(lances.empty());
    }
    programme.ecrit("Bilans/Coordonnees.dat", "[NOTIFICATION_RMT]01-05-2025\r\n");
    test::RecueilMessages oui(true);
    regles.Ferme(Le(1, 3, 2026));
    EXPECT_EQ(lances, std::vector<fs::path>{programme.dossier});
}

} // namespace
} // namespace voliane
