/*
 * Checks how groups and pupils are kept as text files in the results folder, where names start
 * with a two-digit group number and, for pupils, a two-digit slot. Creating, renaming, moving and
 * deleting are checked through the exact bytes left on disk. A slot being signed up holds a mark
 * instead of a name, and an Inscription object keeps that mark alive; releasing it or letting it
 * age frees the slot at the next listing. Tests work in a ProgrammeTemp, which must be made before
 * any path is asked for, since paths are built from the folders it sets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>

#include "app/fichiers.h"
#include "app/script.h"
#include "app/verrou.h"
#include "pupils/dossier_bilans.h"
#include "pupils/eleves.h"
#include "pupils/groupes.h"
#include "support/droits.h"

using namespace voliane;

namespace {

// Sets the access and modification times alike, which lets a test age a file without waiting. A
// failed assertion leaves only this helper, not the test that called it.
void dateFichier(const std::filesystem::path& f, std::time_t t) {
    utimbuf u{t, t};
    ASSERT_EQ(::utime(f.c_str(), &u), 0);
}

} // namespace

TEST(Groupes, GroupeParDefautOctetPourOctet) {
    test::ProgrammeTemp p;
    ASSERT_FALSE(GroupeExiste(2));
    ASSERT_TRUE(CreeGroupeParDefaut(2));
    // Numbers start at 0 on disk and at 1 in the default name, so group 2 becomes "Groupe 3".
    std::string attendu = "[NOM]Groupe 3\r\n[METHODE]ZOZI\r\n[TSCORE]1\r\n[MOT_PASSE_ELEVE]0\r\n";
    // One line for each of the 24 letters from a to x; the letter y, asked for below, has none and
    // gives an empty text.
    for (char c = 'a'; c <= 'x'; ++c)
        attendu += std::string("[") + c + "]FMD\r\n";
    EXPECT_EQ(p.dossier.lit("Bilans/02___grp.txt"), attendu);
    // A new group comes with a first pupil in slot 0.
    EXPECT_EQ(p.dossier.lit("Bilans/0200_elv.txt"), "[_NOM]Utilisateur 1\r\n[_MOP]\r\n");
    EXPECT_EQ(ChargeNomsEleves(2)[0], "Utilisateur 1");

    const Groupe g = ChargeGroupe(2);
    EXPECT_EQ(g.nom, "Groupe 3");
    EXPECT_EQ(g.methode, "ZOZI");
    EXPECT_EQ(g.tscore, "1");
    EXPECT_FALSE(g.motPasseEleve);
    EXPECT_EQ(g.Niveaux('x'), "FMD");
    EXPECT_EQ(g.Niveaux('y'), "");
}

TEST(Groupes, CreerNeDetruitRien) {
    test::ProgrammeTemp p;
    p.dossier.ecrit("Bilans/0100_elv.txt",
                    "[_NOM]Lucie\r\n[_MOP]\r\n[DT]20240101|[ID]ZOZIL_001\r\n");
    // The group file is missing but slot 0 is already taken: the default pupil must not overwrite
    // it.
    ASSERT_TRUE(CreeGroupeParDefaut(1));
    EXPECT_EQ(p.dossier.lit("Bilans/0100_elv.txt"),
              "[_NOM]Lucie\r\n[_MOP]\r\n[DT]20240101|[ID]ZOZIL_001\r\n");
    ModifieFichierGroupe(1, [](std::string& t) {
        t = EcritCle("[NOM]", t, "CP|matin");
        return true;
    });
    // On an existing group the call succeeds and leaves the changed name alone.
    ASSERT_TRUE(CreeGroupeParDefaut(1));
    EXPECT_EQ(ChargeGroupe(1).nom, "CP|matin");
}

TEST(Groupes, ListeEnOrdreDesNumeros) {
    test::ProgrammeTemp p;
    p.dossier.ecrit("Bilans/05___grp.txt", "[NOM]CE1\r\n");
    p.dossier.ecrit("Bilans/00___grp.txt", "[NOM]CP\r\n");
    p.dossier.ecrit("Bilans/99___grp.txt", "[METHODE]ZOZI\r\n");
    // Order follows the file numbers, but gaps close up: CE1 has number 5 and position 1, so a
    // position is not a group number. A group without a name keeps its place as an empty text.
    EXPECT_EQ(ListeGroupes(), (std::vector<std::string>{"CP", "CE1", ""}));
}

TEST(Groupes, SuppressionDecaleLesGroupesSuivants) {
    test::ProgrammeTemp p;
    // Each group gets its settings, a pupil and that pupil's facts file, with its number in the
    // contents so that a moved file can be recognised.
    for (int g = 0; g < 3; ++g) {
        const std::string gg = "0" + std::to_string(g);
        p.dossier.ecrit("Bilans/" + gg + "___grp.txt", "[NOM]G" + gg + "\r\n");
        p.dossier.ecrit("Bilans/" + gg + "04_elv.txt", "[_NOM]E" + gg + "\r\n[_MOP]\r\n");
        p.dossier.ecrit("Bilans/E" + gg + "04_elv_mf.txt", "chat 1" + gg + "\r\n");
    }
    // Group 2 takes number 1 and all three kinds of file must follow, or pupils would end up in
    // another group.
    SupprimeGroupe(1);
    EXPECT_EQ(ListeGroupes(), (std::vector<std::string>{"G00", "G02"}));
    EXPECT_EQ(NomEleve(FichierEleve(1, 4)), "E02");
    EXPECT_EQ(p.dossier.lit("Bilans/E0104_elv_mf.txt"), "chat 102\r\n");
    // Nothing may remain under the old number, or the group would appear twice.
    EXPECT_FALSE(FichierExiste(p.bilans() / "02___grp.txt"));
    EXPECT_FALSE(FichierExiste(p.bilans() / "0204_elv.txt"));
    EXPECT_FALSE(FichierExiste(p.bilans() / "E0204_elv_mf.txt"));

    // Both groups exist, so neither may overwrite the other on the way. The pupils change number
    // along with the settings.
    ASSERT_TRUE(EchangeGroupes(0, 1));
    EXPECT_EQ(ListeGroupes(), (std::vector<std::string>{"G02", "G00"}));
    EXPECT_EQ(NomEleve(FichierEleve(0, 4)), "E02");
    EXPECT_EQ(NomEleve(FichierEleve(1, 4)), "E00");
}

TEST(Groupes, EffacerLesMotsDePasseCompteCeuxQuiEnAvaient) {
    test::ProgrammeTemp p;
    p.dossier.ecrit("Bilans/0300_elv.txt", "[_NOM]A\r\n[_MOP]3F2A\r\n[DT]1\r\n");
    p.dossier.ecrit("Bilans/0301_elv.txt", "[_NOM]B\r\n[_MOP]\r\n");
    p.dossier.ecrit("Bilans/0331_elv.txt", "[_NOM]C\r\n[_MOP]00AA\r\n");
    // Slots 0 and 31 had a password; slot 1 had an empty one and is not counted. A second call
    // therefore finds 0.
    EXPECT_EQ(EffaceMotsPasseGroupe(3), 2);
    EXPECT_EQ(p.dossier.lit("Bilans/0300_elv.txt"), "[_NOM]A\r\n[_MOP]\r\n[DT]1\r\n");
    EXPECT_EQ(EffaceMotsPasseGroupe(3), 0);
}

TEST(Eleves, NomsDesPlacesEtMarqueInscription) {
    test::ProgrammeTemp p;
    const std::time_t maintenant = std::time(nullptr);
    p.dossier.ecrit("Bilans/0400_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
    // Marks held by a running program: 23 hours old it is a pupil still typing; at 25 hours
    // the slot is abandoned.
    Inscription tenue7, tenue8;
    ASSERT_TRUE(InscritPlace(FichierEleve(4, 7), &tenue7));
    ASSERT_TRUE(InscritPlace(FichierEleve(4, 8), &tenue8));
    // The dates are set after the sign-ups, because writing the mark gives the file a fresh date.
    dateFichier(p.bilans() / "0407_elv.txt", maintenant - 23 * 3600);
    dateFichier(p.bilans() / "0408_elv.txt", maintenant - 25 * 3600);
    // A mark that no running program holds (its program was killed while the name was
    // typed) blocks no one, however fresh.
    p.dossier.ecrit("Bilans/0409_elv.txt", "[_NOM]##occup\xE9##\r\n[_MOP]\r\n");
    // An old pupil keeps the slot whatever the file's age.
    dateFichier(p.bilans() / "0400_elv.txt", maintenant - 400 * 24 * 3600);

    // The current time is passed in, so that the ages are measured from the same instant as the
    // dates set above.
    const auto noms = ChargeNomsEleves(4, maintenant);
    EXPECT_EQ(noms[0], "Lucie");
    // A live mark is returned as the name, which shows the slot as taken.
    EXPECT_EQ(noms[7], "##occup\xE9##");
    EXPECT_EQ(noms[8], "");
    EXPECT_EQ(noms[9], "");
    EXPECT_EQ(noms[31], "");
    EXPECT_TRUE(FichierExiste(p.bilans() / "0407_elv.txt"));
    // Listing is not a plain read: it deletes the files of abandoned marks.
    EXPECT_FALSE(FichierExiste(p.bilans() / "0408_elv.txt"));
    EXPECT_FALSE(FichierExiste(p.bilans() / "0409_elv.txt"));
    EXPECT_TRUE(FichierExiste(p.bilans() / "0400_elv.txt"));
    // Once its program lets it go, the mark frees the slot too.
    tenue7.Libere();
    // The file is still 23 hours old, so only the release can have freed it.
    EXPECT_EQ(ChargeNomsEleves(4, maintenant)[7], "");
}

TEST(Eleves, InscriptionNePrendQuUnePlaceLibre) {
    test::ProgrammeTemp p;
    const auto f = FichierEleve(0, 3);
    Inscription tenue;
    ASSERT_TRUE(InscritPlace(f, &tenue));
    EXPECT_TRUE(tenue.Tenue());
    EXPECT_EQ(p.dossier.lit("Bilans/0003_elv.txt"), "[_NOM]##occup\xE9##\r\n[_MOP]\r\n");
    // Another program cannot take a slot being signed up…
    EXPECT_FALSE(InscritPlace(f));
    // …but takes over a mark whose program went away.
    tenue.Libere();
    Inscription autre;
    EXPECT_TRUE(InscritPlace(f, &autre));
    ASSERT_TRUE(EcritEleve(f, "Zo\xE9", ""));
    // The file now holds a real name, so letting go of the sign-up no longer frees the slot.
    autre.Libere();
    EXPECT_FALSE(InscritPlace(f));
    EXPECT_EQ(NomEleve(f), "Zo\xE9");
}

TEST(Eleves, RenommerGardeChaqueResultat) {
    test::ProgrammeTemp p;
    // The blank line between the results must survive too: a rewrite replaces the header and
    // copies the rest as it stands.
    const std::string resultats =
        "[DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187\r\n"
        "\r\n"
        "[DT]20240316|[ID]CPTML_013|[EX]a|[N]1|[M]5|[J]5|[F]0|[TP]40\r\n";
    p.dossier.ecrit("Bilans/0102_elv.txt", "[_NOM]Lucie\r\n[_MOP]ABCDEF\r\n" + resultats);
    const auto f = FichierEleve(1, 2);
    ASSERT_TRUE(EcritEleve(f, "Lucile", "0011"));
    EXPECT_EQ(p.dossier.lit("Bilans/0102_elv.txt"), "[_NOM]Lucile\r\n[_MOP]0011\r\n" + resultats);
    ASSERT_TRUE(EcritMotPasseEleve(f, ""));
    EXPECT_EQ(p.dossier.lit("Bilans/0102_elv.txt"), "[_NOM]Lucile\r\n[_MOP]\r\n" + resultats);
    // The last result line of the file decides, here the one of 20240316.
    EXPECT_EQ(DerniereLecon(f), "CPTML_013");
    EXPECT_TRUE(AUnResultat(f));

    // A pupil file that does not exist yet starts from an empty header.
    ASSERT_TRUE(EcritEleve(FichierEleve(1, 3), "Paul", ""));
    EXPECT_EQ(p.dossier.lit("Bilans/0103_elv.txt"), "[_NOM]Paul\r\n[_MOP]\r\n");
    EXPECT_EQ(DerniereLecon(FichierEleve(1, 3)), "");
    EXPECT_FALSE(AUnResultat(FichierEleve(1, 3)));
    EXPECT_EQ(DerniereLecon(FichierEleve(1, 9)), "");

    // An empty name frees the slot with its file: the next pupil signed up there starts
    // without the previous one's results.
    for (const char* vide : {"", "   ", "[]|"}) {
        ASSERT_TRUE(EcritEleve(f, "Lucile", "0011"));
        ASSERT_TRUE(AUnResultat(f));
        EXPECT_TRUE(EcritEleve(f, vide, "0011")) << vide;
        EXPECT_FALSE(std::filesystem::exists(f)) << vide;
        // Works only because the file is gone: a slot with a real name would be refused.
        ASSERT_TRUE(InscritPlace(f));
        ASSERT_TRUE(EcritEleve(f, "Tom", ""));
        EXPECT_FALSE(AUnResultat(f));
        EXPECT_EQ(p.dossier.lit("Bilans/0102_elv.txt"), "[_NOM]Tom\r\n[_MOP]\r\n");
        // Puts the results back, so that the next empty name also has something to lose.
        p.dossier.ecrit("Bilans/0102_elv.txt", "[_NOM]Lucie\r\n[_MOP]ABCDEF\r\n" + resultats);
    }
}

TEST(Eleves, UnNomNePeutPasAjouterDeCle) {
    test::ProgrammeTemp p;
    const auto f = FichierEleve(0, 1);
    p.dossier.ecrit("Bilans/0001_elv.txt",
                    "[_NOM]Lucie\r\n[_MOP]AA\r\n[DT]20240101|[ID]ZOZIL_001\r\n");
    // Brackets, bars, tabs and line ends could each pass for structure in the file. The second
    // name tries to slip in a whole result line, which DerniereLecon would then return in place of
    // ZOZIL_001.
    for (const char* nom : {"x[LECON]abc", "x]\r\n[DT]2099|[ID]FAUX", "a|[ID]b\tc\n[_MOP]"}) {
        ASSERT_TRUE(EcritEleve(f, nom, "AA"));
        const std::string t = ChargeTexte(f);
        EXPECT_EQ(LitCle("[_MOP]", t), "AA") << nom;
        EXPECT_EQ(DerniereLecon(f), "ZOZIL_001") << nom;
        // The search skips the bracket at position 0, which opens [_NOM]. The next one must open
        // [_MOP], which proves that the name brought none.
        EXPECT_EQ(t.find('[', 1), t.find("[_MOP]")) << nom;
    }
    // What remains of the third name once its bars, brackets, tab and line end are removed.
    EXPECT_EQ(NomEleve(f), "aIDbc_MOP");
    ASSERT_TRUE(EcritEleve(f, "x[LECON]abc", ""));
    EXPECT_EQ(NomEleve(f), "xLECONabc");
    // Group names follow a looser rule: the bar stays, while brackets and line ends go.
    EXPECT_EQ(NomGroupeSur("CP|[METHODE]M001\r\n"), "CP|METHODEM001");
}

TEST(Eleves, SupprimerEffaceLeFichier) {
    test::ProgrammeTemp p;
    const auto f = FichierEleve(0, 5);
    ASSERT_TRUE(EcritEleve(f, "Tom", ""));
    ASSERT_TRUE(SupprimeEleve(f));
    EXPECT_FALSE(FichierExiste(f));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(SupprimeEleve(f));
    EXPECT_EQ(ChargeNomsEleves(0)[5], "");
}

TEST(Eleves, IdentifiantsEtNomsDeFichiers) {
    test::ProgrammeTemp p;
    EXPECT_EQ(IdentifiantEleve(1, 3), "0103");
    EXPECT_EQ(FichierEleve(1, 3), p.bilans() / "0103_elv.txt");
    EXPECT_EQ(FichierFaits("0103"), p.bilans() / "E0103_elv_mf.txt");
    // An identifier is exactly four digits. Anything else gives an empty path, so a text such as
    // "../x" never becomes part of a file name.
    for (const char* id : {"", "010", "01031", "../x", "01a3"}) {
        EXPECT_TRUE(FichierEleve(id).empty()) << id;
        EXPECT_TRUE(FichierFaits(id).empty()) << id;
    }
    // Group 100 would need a third digit, and slots run from 0 to 31.
    EXPECT_TRUE(FichierEleve(100, 0).empty());
    EXPECT_TRUE(FichierEleve(0, 32).empty());
}

TEST(Eleves, LeVerrouResteSurUnFichierQuAucuneRecritureNeRemplace) {
    test::ProgrammeTemp p;
    const auto f = FichierEleve(0, 1);
    ASSERT_TRUE(EcritEleve(f, "Paul", ""));
    const auto verrou = FichierVerrou(f);
    EXPECT_EQ(verrou, p.bilans() / ".0001_elv.txt.verrou");
    ASSERT_TRUE(std::filesystem::exists(verrou));
    // The inode tells whether the lock is still the same file. If a rewrite replaced it, one
    // program could hold a lock on the old file while another locked the new one.
    struct stat avant {};
    ASSERT_EQ(::stat(verrou.c_str(), &avant), 0);
    for (const char* nom : {"Paule", "Paulette", "Paul"})
        ASSERT_TRUE(EcritEleve(f, nom, ""));
    struct stat apres {};
    ASSERT_EQ(::stat(verrou.c_str(), &apres), 0);
    EXPECT_EQ(apres.st_ino, avant.st_ino) << "rewrites rename over the pupil file, not the lock";
    {
        // Succeeds only if the writes above have let go of their locks.
        VerrouFichier tenu(f);
        EXPECT_TRUE(tenu.Tenu());
    }
    // Where no lock file can be made, the file itself is locked.
    std::filesystem::remove(verrou);
    std::filesystem::permissions(p.bilans(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    {
        test::SansDroitsRoot droits;
        VerrouFichier tenu(f);
        EXPECT_TRUE(tenu.Tenu());
    }
    std::filesystem::permissions(p.bilans(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // Confirms that the lock was held without a lock file, so it was the pupil file that served.
    EXPECT_FALSE(std::filesystem::exists(verrou));
}
