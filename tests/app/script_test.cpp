#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "app/script.h"
#include "app/texte.h"
#include "support/fixtures.h"

using namespace voliane;

TEST(LitCle, ValeursEtCles) {
    struct Cas {
        const char* cle;
        std::string texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"[NOM]", "[NOM]  Lucie  ", "Lucie"},
        {"[NOM]", "[_NOM]Lucie\r\n", ""},
        {"[NOM]", "[AGE]6\r\n[NOM]Paul\r\n[NOM]Zoé\r\n", "Paul"},
        {"[nom]", "[NOM]Paul\r\n", ""},
        {"[NOM]", "", ""},
        {"[NOM]", "[NOM]\r\n[AGE]6", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitCle(c.cle, c.texte), c.attendu) << c.texte;
}

TEST(LitCle, CleMalFormeeSignaleeEtPoursuit) {
    test::RecueilMessages recueil;
    EXPECT_EQ(LitCle("NOM", "NOMx\r\n"), "x");
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_EQ(recueil.messages[0].titre, "D\xE9"
                                         "bogage programme.");
    EXPECT_EQ(recueil.messages[0].texte,
              "Attention : Erreur dans la Cl\xE9 NOM\r\nLe programme va n\xE9"
              "anmoins continuer.");
}

TEST(LitCleTab, ChampsSepares) {
    EXPECT_EQ(LitCleTab("[SGO]", "[MOT]bateau\t[SGO]b.a.t.eau\t[FIM]bateau"), "b.a.t.eau");
    EXPECT_EQ(LitCleTab("[RANG]", "[MOT]bateau\t[SGO]b.a.t.eau"), "");
}

TEST(EcritCle, RemplaceOuAjoute) {
    EXPECT_EQ(EcritCle("[ASTUCE]", "[PLEIN_ECRAN]0\r\n", "1"), "[PLEIN_ECRAN]0\r\n[ASTUCE]1\r\n");
    EXPECT_EQ(EcritCle("[A]", "[A]1\r\n[B]2\r\n[A]3\r\n", "9"), "[A]9\r\n[B]2\r\n[A]3\r\n");
    EXPECT_EQ(EcritCle("[A]", "[A]1", "22"), "[A]22\r\n");
    EXPECT_EQ(EcritCle("[A]", "", "x"), "\r\n[A]x\r\n");
}

TEST(FichierTexte, OctetsEcritsEtRelus) {
    test::DossierTemp d;
    const auto f = d / "param.txt";
    ASSERT_TRUE(SauveTexte(f, "[NOM]Z\xE9lie"));
    EXPECT_EQ(d.lit("param.txt"), "[NOM]Z\xE9lie\r\n");
    EXPECT_EQ(ChargeTexte(f), "[NOM]Z\xE9lie\r\n");
    // A text that already ends with CR LF leaves an empty last line, which no lookup sees.
    ASSERT_TRUE(SauveTexte(f, ChargeTexte(f)));
    EXPECT_EQ(d.lit("param.txt"), "[NOM]Z\xE9lie\r\n\r\n");
    EXPECT_EQ(ChargeTexte(f), "[NOM]Z\xE9lie\r\n\r\n");
    EXPECT_EQ(LitCleFichier("[NOM]", f), "Z\xE9lie");
    EXPECT_EQ(ChargeTexte(d / "absent.txt"), "");
    // Bare LF line ends (a file edited elsewhere) read as CR LF lines.
    d.ecrit("lf.txt", "[A]1\n[B]2");
    EXPECT_EQ(ChargeTexte(d / "lf.txt"), "[A]1\r\n[B]2\r\n");
}

TEST(FichierTexte, EchecEnCoursLaisseLAncienFichier) {
    test::DossierTemp d;
    const auto f = d / "groupe.txt";
    ASSERT_TRUE(SauveTexte(f, "[NOM]ancien"));
    // A folder that cannot be written makes the save fail half way: the old file stays whole.
    std::filesystem::permissions(d.chemin(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    if (geteuid() != 0) {
        EXPECT_FALSE(SauveTexte(f, "[NOM]nouveau"));
        EXPECT_EQ(d.lit("groupe.txt"), "[NOM]ancien\r\n");
    }
    std::filesystem::permissions(d.chemin(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // A write cut off half way (the disk is full): the old file stays whole. The file size
    // limit makes the write fail after its first bytes, for root too.
    {
        struct rlimit avant {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = avant;
        limite.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        const bool ecrit = SauveTexte(f, "[NOM]" + std::string(100000, 'x'));
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(d.lit("groupe.txt"), "[NOM]ancien\r\n");
    }
    // Saving onto a path that is a folder fails and leaves the folder alone.
    std::filesystem::create_directory(d / "dossier");
    EXPECT_FALSE(SauveTexte(d / "dossier", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(d / "dossier"));
    // No temporary file is left behind.
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(d.chemin()))
        n += e.is_regular_file();
    EXPECT_EQ(n, 1);
}

TEST(ValeurSure, RetireCeQuiCasseUnEnregistrement) {
    EXPECT_EQ(ValeurSure("x[LECON]abc"), "xLECONabc");
    EXPECT_EQ(ValeurSure("a|b\tc\r\nd"), "abcd");
    EXPECT_EQ(ValeurSure("Zo\xE9"), "Zo\xE9");
}
