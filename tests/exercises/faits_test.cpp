/*
 * Checks a sorted list of word scores, held as lines such as "chat 13": points are credited,
 * scores are looked up by word, and the list is loaded from and saved to a file. The list is
 * passed in or, without that argument, is the shared one from ListeFaits(). Tests that touch files
 * first redirect the folders through Bilans.
 */
#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "exercises/faits.h"
#include "support/fixtures.h"

using namespace voliane;

namespace {

// The folders are global, so the previous ones are kept in avant and put back by the destructor
// body, which runs before dossier is destroyed.
struct Bilans {
    Bilans() : avant(LesDossiers()) {
        Dossiers d = DossiersParDefaut(dossier.chemin());
        std::filesystem::create_directories(d.bilans);
        DefinitDossiers(d);
    }
    ~Bilans() { DefinitDossiers(avant); }
    test::DossierTemp dossier;
    Dossiers avant;
};

} // namespace

TEST(Faits, CreditsEtPlafond) {
    ListeTriee h;
    // A new word starts at its rank plus the points, 3 + 10 = 13. Once it is listed the rank no
    // longer counts: 13 + 10 = 23.
    CrediteMotFait("chat\t[RANG]03\t[SGO]ch.a.t", 10, h);
    EXPECT_EQ(h.Entrees(), std::vector<std::string>{"chat 13"});
    CrediteMotFait("chat\t[RANG]03\t[SGO]ch.a.t", 10, h);
    EXPECT_EQ(h.Entrees(), std::vector<std::string>{"chat 23"});

    h.Ajoute("lapin 95");
    CrediteMotFait("lapin\t[RANG]12", 10, h);
    EXPECT_EQ(h[h.ChercheExact("lapin 99")], "lapin 99");
    CrediteMotFait("lapin\t[RANG]12", 10, h);
    EXPECT_GE(h.ChercheExact("lapin 99"), 0);

    // No rank: the points alone; a rank already near the top stops at 99.
    CrediteMotFait("zoo", 4, h);
    CrediteMotFait("ours\t[RANG]97", 5, h);
    CrediteMotFait("", 5, h);
    EXPECT_EQ(h.Entrees(), (std::vector<std::string>{"chat 23", "lapin 99", "ours 99", "zoo 04"}));
}

TEST(Faits, RechercheSansCasseEtParMotEntier) {
    ListeTriee h;
    h.Ajoute("lent 12");
    h.Ajoute("Paris 30");
    // The match ignores case and keeps the stored spelling and score: 30 + 5 gives Paris 35.
    CrediteMotFait("paris\t[RANG]01", 5, h);
    CrediteMotFait("le\t[RANG]02", 1, h);
    EXPECT_EQ(h.Entrees(), (std::vector<std::string>{"le 03", "lent 12", "Paris 35"}));

    EXPECT_EQ(ScoreMotFait("07 chat", h), "07 chat");
    h.Ajoute("chat 42");
    EXPECT_EQ(ScoreMotFait("07 chat", h), "42 chat");
    EXPECT_EQ(ScoreMotFait("07 CHAT", h), "42 chat");
    EXPECT_EQ(ScoreMotFait("01 len", h), "01 len");
    EXPECT_EQ(ScoreMotFait("05 le", h), "03 le");
    EXPECT_EQ(h[ChercheMotFait("lent", h)], "lent 12");

    // A word with a space is a word up to the score, not up to its first space.
    h.Ajoute("pomme de terre 20");
    CrediteMotFait("pomme\t[RANG]05", 1, h);
    EXPECT_GE(h.ChercheExact("pomme 06"), 0);
    EXPECT_EQ(ScoreMotFait("01 pomme de terre", h), "20 pomme de terre");
}

TEST(Faits, ChargeEtSauve) {
    Bilans b;
    ListeTriee h;
    h.Ajoute("ancien 50");
    ChargeFaits("0103", h);
    EXPECT_TRUE(h.EstVide());
    CrediteMotFait("\xE9t\xE9\t[RANG]10", 2, h);
    CrediteMotFait("bateau\t[RANG]01", 2, h);
    ASSERT_TRUE(SauveFaits("0103", h));
    EXPECT_EQ(b.dossier.lit("Bilans/E0103_elv_mf.txt"), "bateau 03\r\n\xE9t\xE9 12\r\n");

    // A blank line, a bare line feed and a missing final line break are all accepted, and the file
    // need not be sorted.
    b.dossier.ecrit("Bilans/E0104_elv_mf.txt", "zebre 10\r\n\r\nAbeille 02\nchat 07");
    ChargeFaits("0104", h);
    EXPECT_EQ(h.Entrees(), (std::vector<std::string>{"Abeille 02", "chat 07", "zebre 10"}));

    EXPECT_FALSE(SauveFaits("../x", h));
    ChargeFaits("../x", h);
    EXPECT_TRUE(h.EstVide());
}

TEST(Faits, ListeDuTableau) {
    Bilans b;
    ListeFaits().Ajoute("x 01");
    ChargeFaits("0000");
    EXPECT_TRUE(ListeFaits().EstVide());
    CrediteMotFait("chat\t[RANG]03", 10);
    EXPECT_EQ(ScoreMotFait("03 chat"), "13 chat");
    ASSERT_TRUE(SauveFaits("0000"));
    EXPECT_EQ(b.dossier.lit("Bilans/E0000_elv_mf.txt"), "chat 13\r\n");
    // The shared list outlives this test, so it is emptied for the next one.
    ListeFaits().Vide();
}
