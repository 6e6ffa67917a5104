#include "exercises/son_present_absent.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

ParametresExercice Params(const std::string& tscore = "1") {
    return ParametresExercice{tscore, "FMD", "Lucie", "o", "", "o.eau", ""};
}

class SonPresentAbsentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(dossier.chemin()));
        Alea().FixeGraine(42);
    }
    void TearDown() override { Alea().LibereGraine(); }
    // n two-syllable lesson words with the sound, and intruders without it.
    void Remplit(int lecon, int intrus) {
        for (int i = 0; i < lecon; ++i) {
            const std::string m = "mo" + std::string(1, static_cast<char>('a' + i)) + "o";
            lex.AjouteMot(test::Entree(m, "m.o.l.o", "m.o.l.o", "mo.lo", "mo.lo"), true);
        }
        for (int i = 0; i < intrus; ++i) {
            const std::string m = "pa" + std::string(1, static_cast<char>('a' + i)) + "i";
            lex.AjouteMot(test::Entree(m, "p.a.l.i", "p.a.l.i", "pa.li", "pa.li"), false);
        }
    }
    test::DossierTemp dossier;
    test::Lexique lex;
};

TEST_F(SonPresentAbsentTest, TailleDeSerieParNiveau) {
    Remplit(12, 5);
    // A four-syllable lesson word is left out at level 1 only.
    lex.AjouteMot(
        test::Entree("domino", "d.o.m.i.n.o", "d.o.m.i.n.o", "do.mi.no.to", "do.mi.no.to"), true);
    SonPresentAbsent e(lex.Sources(), Params());
    e.niveau = 0;
    e.PrepareListe();
    EXPECT_EQ(e.dernierItem, 9);
    EXPECT_EQ(e.tailleSerie, 10);
    EXPECT_EQ(e.Intrus().Taille(), 10);
    for (const std::string& s : e.Serie())
        EXPECT_NE(s.substr(3), "domino");
    e.niveau = 1;
    e.PrepareListe();
    EXPECT_EQ(e.tailleSerie, 13);
    EXPECT_EQ(e.Intrus().Taille(), 13);
    EXPECT_EQ(e.pas, 5);
    // Intruders never carry the sound.
    for (const std::string& s : e.Intrus())
        EXPECT_EQ(s.substr(3, 2), "pa");
}

TEST_F(SonPresentAbsentTest, LeNiveauUnEcarteLesMotsDifficiles) {
    Remplit(12, 5);
    // Ranked first, so only the level-1 filter keeps them out: four spoken syllables, and
    // a syllable of four sounds holding o.
    lex.AjouteMot(
        test::Entree("domino", "d.o.m.i.n.o", "d.o.m.i.n.o", "do.mi.no.to", "do.mi.no.to", "00"),
        true);
    lex.AjouteMot(test::Entree("trot", "t.r.o.t", "t.r.o.t", "trot", "tRot", "00"), true);
    SonPresentAbsent e(lex.Sources(), Params());
    for (int niveau : {0, 1}) {
        e.niveau = niveau;
        e.PrepareListe();
        std::string mots;
        for (const std::string& s : e.Serie())
            mots += s.substr(3) + " ";
        EXPECT_EQ(Contient(mots, "domino "), niveau == 1) << mots;
        EXPECT_EQ(Contient(mots, "trot "), niveau == 1) << mots;
    }
}

TEST_F(SonPresentAbsentTest, UnMotSurQuatreEnvironEstUnIntrus) {
    // Each item draws an intruder with odds 4 in 10: over 200 seeded series of 10 items the
    // share stays well inside its band, and neither kind is ever missing.
    Remplit(12, 12);
    int intrus = 0, items = 0;
    for (int graine = 1; graine <= 200; ++graine) {
        Alea().FixeGraine(static_cast<std::uint64_t>(graine));
        SonPresentAbsent e(lex.Sources(), Params());
        ASSERT_TRUE(e.ChoisitNiveau(0));
        while (!e.serieFinie) {
            const std::string entree = e.DebutItem();
            const bool present = SonPresentAbsent::SonDansMot(entree, "o");
            intrus += present ? 0 : 1;
            ++items;
            present ? e.RepondPresent() : e.RepondAbsent();
            e.TermineItem();
        }
    }
    EXPECT_EQ(items, 2000);
    EXPECT_GT(intrus, 700);
    EXPECT_LT(intrus, 900);
}

TEST_F(SonPresentAbsentTest, LesMoinsPratiquesDAbord) {
    Remplit(12, 3);
    lex.faits["moao"] = 90;
    lex.faits["mobo"] = 2;
    SonPresentAbsent e(lex.Sources(), Params());
    e.PrepareListe();
    EXPECT_EQ(e.Serie()[0], "02 mobo");
    for (const std::string& s : e.Serie())
        EXPECT_NE(s, "90 moao");
}

TEST_F(SonPresentAbsentTest, TirageDesIntrusBorne) {
    Remplit(4, 0);
    // Every intruder candidate carries the sound or is excluded: the draw must end.
    lex.AjouteMot(test::Entree("roti", "r.o.t.i", "r.o.t.i", "ro.ti", "ro.ti"), false);
    lex.AjouteMot(test::Entree("lapin", "l.a.p.in", "l.a.p.5", "la.pin", "la.p5", "04", "1"),
                  false);
    SonPresentAbsent e(lex.Sources(), Params());
    test::RecueilMessages messages;
    EXPECT_FALSE(e.ChoisitNiveau(0));
    EXPECT_EQ(e.dernierItem, -1);
    // One usable intruder is enough: it is drawn again as often as needed. Its rank, short
    // in the base, still takes two characters before the word.
    lex.AjouteMot(test::Entree("papi", "p.a.p.i", "p.a.p.i", "pa.pi", "pa.pi", "5"), false);
    SonPresentAbsent f(lex.Sources(), Params());
    ASSERT_TRUE(f.ChoisitNiveau(0));
    EXPECT_EQ(f.tailleSerie, 4);
    for (const std::string& s : f.Intrus())
        EXPECT_EQ(s, "05 papi");
}

TEST_F(SonPresentAbsentTest, UneSerieJoueeJusquAuBout) {
    Remplit(10, 6);
    SonPresentAbsent e(lex.Sources(), Params());
    ASSERT_TRUE(e.ChoisitNiveau(0));
    bool premiereFaute = true;
    while (!e.serieFinie) {
        const std::string entree = e.DebutItem();
        ASSERT_FALSE(entree.empty());
        EXPECT_EQ(e.palmiers[static_cast<size_t>(e.item)], "100");
        const bool present = SonPresentAbsent::SonDansMot(entree, "o");
        if (premiereFaute && present) {
            // Absent, then present, on a lesson word: one wrong, one right, palm tree 85.
            EXPECT_FALSE(e.RepondAbsent());
            EXPECT_TRUE(e.RepondPresent());
            EXPECT_EQ(e.palmiers[static_cast<size_t>(e.item)], "085");
            EXPECT_EQ(e.imagesPalmiers[static_cast<size_t>(e.item)], "bilan4.gif");
            const auto g = e.Graphemes();
            ASSERT_EQ(g.size(), 4u);
            EXPECT_TRUE(g[1].sonDeLaLecon);
            EXPECT_FALSE(g[0].sonDeLaLecon);
            premiereFaute = false;
        } else {
            EXPECT_TRUE(present ? e.RepondPresent() : e.RepondAbsent());
        }
        EXPECT_TRUE(e.ItemResolu());
        e.TermineItem();
    }
    EXPECT_EQ(e.item, 10);
    EXPECT_EQ(e.Resultat(), "[N]1|[M]10|[J]10|[F]1");
    int credits = 0;
    for (auto& [mot, p] : lex.credits)
        credits += p;
    EXPECT_EQ(credits, 50); // 5 per right answer, intruders as well
}

TEST_F(SonPresentAbsentTest, GraphemeADeuxSons) {
    // "x" sounds ks in one segment: the word holds s, but x is not highlighted for s.
    lex.AjouteMot(test::Entree("taxi", "t.a.x.i", "t.a.ks.i", "ta.xi", "ta.ksi"), true);
    EXPECT_TRUE(SonPresentAbsent::SonDansMot(lex.base[0], "s"));
    EXPECT_TRUE(SonPresentAbsent::SonDansMot(lex.base[0], "k"));
    EXPECT_FALSE(SonPresentAbsent::SonDansMot(lex.base[0], "o"));
}

} // namespace
} // namespace voliane
