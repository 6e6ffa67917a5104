// The sound at the end or at the start: the word lists, their balance and an item played.
#include "exercises/attaque_rime.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

class AttaqueRimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(dossier.chemin()));
        Alea().FixeGraine(8);
    }
    void TearDown() override { Alea().LibereGraine(); }
    ParametresExercice Params(const std::string& son, const std::string& mode) {
        return {"1", "FMD", "Lucie", son, mode, "", ""};
    }
    test::DossierTemp dossier;
    test::Lexique lex;
};

TEST_F(AttaqueRimeTest, PlaceDuSon) {
    struct Cas {
        std::string entree;
        std::string son;
        int mode;
        bool aLaPlace;
    };
    const Cas cas[] = {
        // A silent last letter: the last sound is still a.
        {test::Entree("chat", "ch.a.t", "S.a.#", "chat", "Sa"), "a", 0, true},
        {test::Entree("chat", "ch.a.t", "S.a.#", "chat", "Sa"), "S", 1, true},
        {test::Entree("lit", "l.i.t", "l.i.#", "lit", "li"), "a", 0, false},
        // A silent first letter: hibou starts with i.
        {test::Entree("hibou", "h.i.b.ou", "#.i.b.u", "hi.bou", "i.bu"), "i", 1, true},
        // A spoken final e leaves the word out of the rime, not of the onset.
        {test::Entree("table", "t.a.b.l.e", "t.a.b.l.*", "ta.ble", "ta.bl*"), "l", 0, false},
        {test::Entree("table", "t.a.b.l.e", "t.a.b.l.*", "ta.ble", "ta.bl*"), "t", 1, true},
        // The sound twice, or a word the listening exercises leave out: never used.
        {test::Entree("papa", "p.a.p.a", "p.a.p.a", "pa.pa", "pa.pa"), "a", 0, false},
        {test::Entree("ara", "a.r.a", "a.R.a", "a.ra", "a.Ra", "05", "1"), "a", 0, false},
        {test::Entree("chat", "ch.a.t", "S.a.#", "chat", "Sa"), "#", 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SonALaPlace(c.entree, c.son, c.mode), c.aLaPlace) << c.entree << " " << c.mode;
}

TEST_F(AttaqueRimeTest, ListesEquilibrees) {
    // Seven words ending with a (one of them a one-syllable word), five not ending with it,
    // and two left out.
    for (const char* m : {"chat", "sofa", "radja", "cobra", "koala", "panda", "puma"})
        lex.AjouteMot(test::Entree(m, "x.a", "k.a", m, "ka"), true);
    for (const char* m : {"lit", "lune", "nid", "mur", "ours"})
        lex.AjouteMot(test::Entree(m, "l.i", "l.i", m, "li"), true);
    lex.AjouteMot(test::Entree("papa", "p.a.p.a", "p.a.p.a", "pa.pa", "pa.pa"), true);
    lex.AjouteMot(test::Entree("table", "t.a.b.l.e", "t.a.b.l.*", "ta.ble", "ta.bl*"), true);
    MotsRime mots;
    EXPECT_EQ(Fn_Charge_MotsRime(lex.Sources(), "a", 0, 0, mots), 2);
    EXPECT_EQ(mots.sons.Taille(), 6);
    ASSERT_EQ(mots.intrus.size(), 3u);
    // The intruders keep the lesson's order.
    EXPECT_EQ(mots.intrus[0], "05 lit");
    EXPECT_EQ(mots.intrus[2], "05 mur");
    // At the start, no word begins with a: the screen cannot run, nor the board offer it.
    EXPECT_EQ(Fn_Charge_MotsRime(lex.Sources(), "a", 1, 0, mots), -1);
    EXPECT_TRUE(mots.intrus.empty());
    EXPECT_TRUE(AttaqueRime::Proposee(lex.Sources(), Params("a", "0")));
    EXPECT_FALSE(AttaqueRime::Proposee(lex.Sources(), Params("a", "1")));
    EXPECT_FALSE(AttaqueRime::Proposee(lex.Sources(), Params("", "0")));
}

TEST_F(AttaqueRimeTest, ItemAvecIntrusChoisi) {
    for (const char* m : {"chat", "sofa", "cobra", "puma"})
        lex.AjouteMot(test::Entree(m, "x.a", "k.a", m, "ka"), true);
    for (const char* m : {"lit", "nid"})
        lex.AjouteMot(test::Entree(m, "l.i", "l.i", m, "li"), true);
    AttaqueRime e(lex.Sources(), Params("a", "0"));
    EXPECT_EQ(e.Titre(), "Voliane - Son pr\xE9sent en rime - (Lucie)");
    EXPECT_EQ(e.ImageReponse(), 320);
    ASSERT_TRUE(e.ChoisitNiveau(0));
    EXPECT_EQ(e.dernierItem, 1);
    EXPECT_EQ(e.tailleSerie, 4);
    EXPECT_EQ(e.pas, 8);
    const auto entrees = e.DebutItem();
    int intrus = -1;
    for (int i = 0; i < 3; ++i)
        if (entrees[static_cast<size_t>(i)].rfind("lit", 0) == 0 ||
            entrees[static_cast<size_t>(i)].rfind("nid", 0) == 0)
            intrus = i;
    ASSERT_GE(intrus, 0);
    EXPECT_EQ(e.VerdictDe(intrus), Verdict::Intrus);
    const int a = (intrus + 1) % 3, b = (intrus + 2) % 3;
    EXPECT_EQ(e.Repond(intrus), ReponseRime::Intrus);
    EXPECT_EQ(e.Repond(intrus), ReponseRime::Rien); // once per item
    EXPECT_EQ(e.Repond(a), ReponseRime::Juste);
    EXPECT_EQ(e.Repond(a), ReponseRime::Rien); // already found
    EXPECT_TRUE(lex.credits.empty());          // credited when the item ends
    EXPECT_EQ(e.Repond(b), ReponseRime::Resolu);
    EXPECT_EQ(e.palmiers[0], "083");
    EXPECT_EQ(e.imagesPalmiers[0], "bilan4.gif");
    EXPECT_EQ(e.Repond(intrus), ReponseRime::Suivant);
    int credits = 0;
    for (auto& [mot, p] : lex.credits)
        credits += p;
    EXPECT_EQ(credits, 10);
    EXPECT_EQ(e.Resultat(), "[N]1|[M]4|[J]2|[F]1");
    // The second item: both words found, the palm tree capped at 100.
    e.DebutItem();
    for (int i = 0; i < 3; ++i)
        if (e.VerdictDe(i) == Verdict::Juste)
            e.Repond(i);
    EXPECT_EQ(e.palmiers[1], "100");
    EXPECT_TRUE(e.serieFinie);
    EXPECT_EQ(e.Resultat(), "[N]1|[M]4|[J]4|[F]1");
}

} // namespace
} // namespace voliane
