// The main window's rules without the window: requests to the other screens, the service
// code, the update reminder at exit.
#include <gtest/gtest.h>
#include <sodium.h>

#include "accueil/programme_test.h"
#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "pupils/accueil.h"
#include "pupils/empreinte.h"
#include "support/droits.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

// Tests the rules behind the main window by calling an Accueil object directly, with no widgets. A
// test usually writes settings, group or pupil files, calls Actualise to load them, then calls the
// methods that stand for clicks and keys, and checks the state, the files and the messages
// collected. Other screens are lambdas placed in LesEcrans before the call that opens them, and
// requests to them travel through ChaineEchange. The reminder tests pass in the current time,
// which Le builds as local noon on a given day.
std::time_t Le(int jour, int mois, int annee) {
    std::tm t{};
    t.tm_mday = jour;
    // Months count from 0 and years from 1900 in std::tm, so Le(10, 3, 2026) stores 2 and 126.
    t.tm_mon = mois - 1;
    t.tm_year = annee - 1900;
    t.tm_hour = 12;
    // With -1, mktime works out itself whether summer time applies, so March and May dates both
    // stay at noon.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class AccueilTest : public ::testing::Test {
  protected:
    // The fixture's members are built before SetUp runs, so regles exists before the folder is
    // prepared; a test that needs its content loaded calls Actualise afterwards.
    void SetUp() override { programme.Prepare(); }
    ProgrammeTest programme;
    Accueil regles;
    std::vector<std::string> ouverts;
    // Replaces a screen by a recorder that stores its name and the request waiting at that moment:
    // the menu opened with "00" leaves "menu:00". The name is captured by copy because the lambda
    // outlives this call.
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
    // The name is left unconfirmed, with no Enter. The check on 0003_elv.txt below holds because
    // Parametres stores the entry under way.
    regles.ChangeSaisie("Ali");
    regles.Parametres();
    // The tip gets an empty request, the menu the two-digit number of the current group; the
    // comparison also fixes their order.
    EXPECT_EQ(ouverts, (std::vector<std::string>{"astuce:", "menu:00"}));
    EXPECT_EQ(programme.lit("Bilans/0003_elv.txt"), "[_NOM]Ali\r\n[_MOP]\r\n");
    EXPECT_EQ(regles.Place(), 0) << "refreshed: Utilisateur 1 selected again";
    EXPECT_TRUE(ChaineEchange().empty());

    // Actualise is not called after this change, so Parametres itself has to read that the tip is
    // switched off.
    programme.ecrit("Bilans/param.txt", "[ASTUCE]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n");
    ouverts.clear();
    regles.Parametres();
    EXPECT_EQ(ouverts, (std::vector<std::string>{"menu:00"}));
}

TEST_F(AccueilTest, NewGroupOpensItsSettingsWithTheNewGroupRequest) {
    Accueil::Ecrans& e = regles.LesEcrans();
    // Plays the settings screen: notes the request, then writes the file that the rules read on
    // return.
    e.parametresGroupe = [this] {
        ouverts.push_back(ChaineEchange());
        programme.ecrit("Bilans/01___grp.txt", "[NOM]CE1|Mme Roux\r\n[METHODE]ZOZI\r\n");
    };
    regles.Actualise();
    test::RecueilMessages oui(true);
    regles.GroupeSuivant();
    EXPECT_EQ(ouverts, (std::vector<std::string>{"[NOUVEAU]1\r\n[GROUPE]01\r\n"}));
    EXPECT_EQ(regles.Groupe(), 1);
    // The bar in the stored name is shown as a line break.
    EXPECT_EQ(regles.NomGroupe(), "CE1\r\nMme Roux") << "shown again after its settings";
    EXPECT_EQ(regles.Nom(0), "Utilisateur 1");
}

TEST_F(AccueilTest, AGroupWhoseMethodHasNoLessonHandsNoLessonData) {
    programme.ecrit("Bilans/01___grp.txt", "[NOM]Vide\r\n[METHODE]ABSENTE\r\n");
    regles.Actualise();
    // Group 0 must have lesson data first, otherwise the empty fields below would not prove that
    // changing group clears them.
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
    // Captures by reference: changing reponse before a key press changes what the next question
    // returns.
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
    // The length 2 is that of "k7". The lowest cost limits keep the hashing quick; the string
    // produced holds its own salt and parameters, so it is enough to check a code later.
    ASSERT_EQ(crypto_pwhash_str(empreinte, "k7", 2, crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    programme.ecrit("installation.txt", std::string("[code_service]") + empreinte + "\r\n");
    // Three refusals follow: an empty answer, the stored hash itself, and the code in the wrong
    // case. The hash fails because an answer is checked against it, not compared with it.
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
    // A reminder is due from the day after the stored date: on 1 May 2026 "01-05-2026" is still
    // quiet, on 2 May it asks. An empty or malformed date asks nothing but gets a first date. The
    // date written is the next 1 May strictly after today, so 30 April 2026 gives 01-05-2026 and 1
    // May 2026 gives 01-05-2027.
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
            // The field in front checks that writing the date keeps its neighbour.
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
    // A site file that cannot be written keeps its date, and says so.
    programme.ecrit("Bilans/Coordonnees.dat", "[NOTIFICATION_RMT]\r\n");
    fs::permissions(site, fs::perms::owner_read);
    // With the folder closed to writing too, replacing the file by a new one fails as well as
    // writing into it.
    fs::permissions(site.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    test::RecueilMessages recueil;
    {
        // Root ignores permission bits, so the call under test runs in this scope.
        test::SansDroitsRoot droits;
        EXPECT_FALSE(RappelMiseAJourDu(site, Le(10, 3, 2026)));
    }
    fs::permissions(site.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(site, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(programme.lit("Bilans/Coordonnees.dat"), "[NOTIFICATION_RMT]\r\n");
    ASSERT_EQ(recueil.messages.size(), 1u);
    // \xE0 is à in Latin-1: message texts are single-byte strings, not UTF-8.
    EXPECT_TRUE(
        CommencePar(recueil.messages[0].texte,
                    "Impossible d'enregistrer la date du prochain rappel de mise \xE0 jour"));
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
        // Answers no, and its scope ends before the collector that answers yes is created.
        test::RecueilMessages non(false);
        regles.Ferme(Le(1, 3, 2026));
        ASSERT_EQ(non.messages.size(), 1u);
        EXPECT_TRUE(CommencePar(non.messages[0].texte,
                                "Des mises \xE0 jour pour le logiciel ou les exercices sont "
                                "peut-\xEAtre disponibles."));
        // The text names the date that the reminder writes: the 1st of May.
        EXPECT_TRUE(Contient(non.messages[0].texte,
                             "\r\n\r\nCe message de rappel vous est propos\xE9 chaque ann\xE9"
                             "e \xE0 partir du 1er mai.\r\n"));
        EXPECT_TRUE(lances.empty());
    }
    // Refusing still moved the date on, to 01-05-2026, so a past date is written again; otherwise
    // nothing would be due on 1 March 2026.
    programme.ecrit("Bilans/Coordonnees.dat", "[NOTIFICATION_RMT]01-05-2025\r\n");
    test::RecueilMessages oui(true);
    regles.Ferme(Le(1, 3, 2026));
    EXPECT_EQ(lances, std::vector<fs::path>{programme.dossier});
}

} // namespace
} // namespace voliane

namespace voliane {
namespace {

// Group 01 follows a method of its own beside the data pack's, with one lesson file that
// is no lesson.
void MethodeAvecFichierAbime(ProgrammeTest& programme) {
    const fs::path lecons = programme.dossier / "Lecons";
    // Lecons is a link to the data pack here, and read_symlink would throw on a plain folder. The
    // target is read before the link goes.
    const fs::path source = fs::read_symlink(lecons);
    // Removes the link, not the folder it points to, so the files below land in the test's own
    // folder rather than in the pack.
    fs::remove(lecons);
    fs::create_directories(lecons / "ABIM");
    fs::create_directory_symlink(source / "ZOZI", lecons / "ZOZI");
    programme.ecrit("Lecons/ABIM/descriptif.txt", "[TITRE]Essai\r\n");
    programme.ecrit("Lecons/ABIM/L_001.txt", "[TITRE]01 - a\r\n[SCRIPT][GRAPHIE]a\r\n");
    std::string octets;
    // Repeatable bytes: 11, 84, 157, 230, then 303 - 256 = 47. As 73 is odd, 256 steps give each
    // byte value once, so the 600 bytes include zeros, brackets and control characters.
    for (int i = 0; i < 600; ++i)
        octets += static_cast<char>((i * 73 + 11) % 256);
    programme.ecrit("Lecons/ABIM/L_002.txt", octets);
    programme.ecrit("Bilans/01___grp.txt", "[NOM]Essai\r\n[METHODE]ABIM\r\n");
}

} // namespace

TEST_F(AccueilTest, AGarbageLessonFileIsToldOnceAndLeftOut) {
    MethodeAvecFichierAbime(programme);
    regles.Actualise();
    test::RecueilMessages recueil;
    regles.GroupeSuivant();
    ASSERT_EQ(regles.Lecons().Taille(), 1);
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_TRUE(Contient(recueil.messages[0].texte, "Lecons/ABIM/L_002.txt n'est pas une le\xE7on"))
        << recueil.messages[0].texte;
    // Shown again, the group says nothing more.
    regles.GroupePrecedent();
    regles.GroupeSuivant();
    regles.Actualise();
    EXPECT_EQ(recueil.messages.size(), 1u);
}

TEST_F(AccueilTest, AnEmptyOrUnreadableGroupFileIsToldAndTheOtherGroupsStayUsable) {
    programme.ecrit("Bilans/01___grp.txt", "");
    programme.ecrit("Bilans/02___grp.txt", "[NOM]CE1\r\n[METHODE]ZOZI\r\n");
    programme.ecrit("Bilans/03___grp.txt", "[NOM]CE2\r\n[METHODE]ZOZI\r\n");
    // File names join group and place: 0300 is place 0 of group index 3, shown as "Groupe 4".
    programme.ecrit("Bilans/0300_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n[DT]20250101\r\n");
    regles.Actualise();
    test::RecueilMessages recueil;
    regles.GroupeSuivant();
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_TRUE(CommencePar(recueil.messages[0].texte,
                            "Le fichier du groupe 2 est vide ou endommag\xE9 :\r\n" +
                                TexteDe(programme.dossier / "Bilans/01___grp.txt")))
        << recueil.messages[0].texte;
    // The group is shown with its defaults, so its pupils can still work; its file stays.
    EXPECT_EQ(regles.NomGroupe(), "Groupe 2");
    EXPECT_EQ(regles.Methode(), "ZOZI");
    EXPECT_GE(regles.Lecon(), 0);
    EXPECT_EQ(programme.lit("Bilans/01___grp.txt"), "");
    EXPECT_TRUE(regles.SuivantActif());
    regles.GroupeSuivant();
    EXPECT_EQ(regles.NomGroupe(), "CE1");

    // A group file that cannot be read is neither shown blank nor written over.
    const fs::path bilans = programme.dossier / "Bilans";
    // Opens the folder and its files to other users, so that the run without root rights is
    // stopped by 03___grp.txt alone.
    fs::permissions(bilans, fs::perms::all, fs::perm_options::add);
    for (const auto& e : fs::directory_iterator(bilans))
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::others_read | fs::perms::others_write);
    fs::permissions(bilans / "03___grp.txt", fs::perms::none);
    {
        test::SansDroitsRoot droits;
        regles.GroupeSuivant();
    }
    fs::permissions(bilans / "03___grp.txt", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(recueil.messages.size(), 2u);
    EXPECT_TRUE(CommencePar(recueil.messages[1].texte,
                            "Le fichier du groupe 4 ne peut pas \xEAtre lu (Permission refus\xE9"
                            "e) :"))
        << recueil.messages[1].texte;
    EXPECT_EQ(regles.Groupe(), 3);
    EXPECT_EQ(regles.NomGroupe(), "Groupe 4");
    EXPECT_EQ(regles.Nom(0), "Lucie");
    EXPECT_EQ(programme.lit("Bilans/03___grp.txt"), "[NOM]CE2\r\n[METHODE]ZOZI\r\n");
    EXPECT_EQ(programme.lit("Bilans/0300_elv.txt"), "[_NOM]Lucie\r\n[_MOP]\r\n[DT]20250101\r\n");
}

TEST_F(AccueilTest, EscapeGivesUpTheNameBeingTyped) {
    programme.ecrit("Bilans/0001_elv.txt", "[_NOM]Paul\r\n[_MOP]\r\n[DT]20250101\r\n");
    regles.Actualise();
    // A sign-up given up: the slot is free again, nothing written.
    regles.CliqueNom(3);
    ASSERT_TRUE(regles.SaisieVisible());
    regles.ChangeSaisie("Al");
    EXPECT_TRUE(regles.ToucheEchap());
    EXPECT_FALSE(regles.SaisieVisible());
    EXPECT_FALSE(fs::exists(programme.dossier / "Bilans/0003_elv.txt"));
    EXPECT_EQ(regles.Nom(3), "");
    // A renaming given up keeps the name.
    regles.CliqueNom(1);
    regles.Modifier();
    ASSERT_TRUE(regles.SaisieVisible());
    // Emptied before Escape: were the entry stored instead of dropped, the name would be lost.
    regles.ChangeSaisie("");
    regles.ToucheEchap();
    EXPECT_EQ(programme.lit("Bilans/0001_elv.txt"), "[_NOM]Paul\r\n[_MOP]\r\n[DT]20250101\r\n");
    EXPECT_EQ(regles.Nom(1), "Paul");
    EXPECT_TRUE(regles.EstSelectionnee(1));
    EXPECT_FALSE(regles.ToucheEchap()) << "no name is being typed";
    // A name longer than a slot holds is refused whole.
    regles.CliqueNom(4);
    EXPECT_TRUE(regles.ChangeSaisie(std::string(LONGUEUR_NOM, 'a')));
    // A refused change leaves the earlier text in place, so Enter below stores the a's.
    EXPECT_FALSE(regles.ChangeSaisie(std::string(LONGUEUR_NOM + 1, 'b')));
    regles.ToucheEntree();
    EXPECT_EQ(regles.Nom(4), std::string(LONGUEUR_NOM, 'a'));
    // A longer name written by another tool may be shortened, not lengthened.
    programme.ecrit("Bilans/0005_elv.txt", "[_NOM]" + std::string(20, 'c') + "\r\n[_MOP]\r\n");
    regles.CliqueNom(5);
    regles.Modifier();
    ASSERT_EQ(regles.Saisie(), std::string(20, 'c'));
    // The limit here is the length already in the field: from 20 letters, 21 are refused and 19
    // accepted, after which even 20 are refused.
    EXPECT_FALSE(regles.ChangeSaisie(std::string(21, 'c')));
    EXPECT_TRUE(regles.ChangeSaisie(std::string(19, 'c')));
    EXPECT_FALSE(regles.ChangeSaisie(std::string(19, 'd') + "e"));
}

TEST_F(AccueilTest, ASignUpThatCannotBeWrittenIsToldAndTheSlotStaysFree) {
    regles.Actualise();
    const fs::path bilans = programme.dossier / "Bilans";
    fs::permissions(bilans,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    test::RecueilMessages recueil;
    {
        test::SansDroitsRoot droits;
        // The click itself writes the sign-up mark, so the failure shows before a letter is typed
        // and no entry opens.
        regles.CliqueNom(5);
    }
    fs::permissions(bilans, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(regles.SaisieVisible());
    EXPECT_EQ(regles.Nom(5), "");
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_TRUE(CommencePar(recueil.messages[0].texte,
                            "Impossible d'enregistrer l'inscription de l'\xE9l\xE8ve dans le "
                            "fichier :\r\n" +
                                TexteDe(bilans / "0005_elv.txt")))
        << recueil.messages[0].texte;
}

} // namespace voliane
