/*
 * Checks the exercise in which one letter of each word is swapped for another and must be found.
 * Letters fall into classes and a replacement is drawn from the class of the letter it replaces.
 * LettresDuTrio lays the words of an item out as one row of cells and judges the clicks on them.
 * LettreFausse builds the series on top: a level is chosen first, then DebutItem starts each item,
 * and the clicks drive the score, the credits and the end of the series.
 */
#include "exercises/lettre_fausse.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

TEST(LettreFausse, ClassesDeLettres) {
    struct Cas {
        char lettre;
        int classe;
    } cas[] = {{'a', 0},  {'u', 0},     {'b', 1},     {'q', 1},  {'c', 2},  {'v', 2},
               {'f', 3},  {'t', 3},     {'g', 4},     {'j', 4},  {'w', -1}, {'y', -1},
               {'z', -1}, {'\xE9', -1}, {'\xE7', -1}, {'B', -1}, {'-', -1}};
    for (const Cas& c : cas)
        EXPECT_EQ(ClasseLettreFausse(c.lettre), c.classe) << c.lettre;
    EXPECT_TRUE(ALettreRemplacable("\xE9t\xE9"));
    EXPECT_FALSE(ALettreRemplacable("wxyz"));
    EXPECT_TRUE(ALettreRemplacable("zoo"));
}

TEST(LettreFausse, LaLettreFausseEstUneAutreDeSaClasse) {
    Alea().FixeGraine(3);
    // The fourth word is split in two literals because a is a hexadecimal digit: written together,
    // \xE0a would be read as one escape.
    for (const char* mot : {"bobo", "zoo", "bd",
                            "x\xE9y\xE0"
                            "a",
                            "taxi"}) {
        // The position and the letter are drawn at random, so one draw per word would prove
        // little.
        for (int essai = 0; essai < 200; ++essai) {
            const LettreRemplacee r = TireLettreFausse(mot);
            ASSERT_GE(r.position, 0) << mot;
            const char vraie = mot[r.position];
            EXPECT_NE(r.lettre, vraie) << mot;
            EXPECT_EQ(ClasseLettreFausse(r.lettre), ClasseLettreFausse(vraie)) << mot;
        }
    }
    // Accented letters and w, x, y, z are never replaced.
    EXPECT_EQ(TireLettreFausse("\xE9t\xE9w").position, 1);
    EXPECT_EQ(TireLettreFausse("w\xE9y").position, -1);
    Alea().LibereGraine();
}

TEST(LettreFausse, CliquesDansUnTrio) {
    Alea().FixeGraine(5);
    LettresDuTrio trio({"lune", "bol"});
    const auto& c = trio.Cellules();
    ASSERT_EQ(c.size(), 7u);
    int fausseLune = -1, fausseBol = -1;
    for (size_t k = 0; k < c.size(); ++k) {
        // vraie marks the cell that holds the wrong letter. Cells run on from word to word, so
        // lune takes 0 to 3 and bol takes 4 to 6.
        if (c[k].vraie)
            (c[k].mot == 0 ? fausseLune : fausseBol) = static_cast<int>(k);
    }
    ASSERT_GE(fausseLune, 0);
    ASSERT_GE(fausseBol, 4);
    using R = LettresDuTrio::Reponse;
    // Any cell of lune but the wrong one will do: 0, or 1 when 0 is the wrong one.
    const int juste = fausseLune == 0 ? 1 : 0;
    EXPECT_EQ(trio.Clique(juste), R::Faux);
    // A right letter is judged once.
    EXPECT_EQ(trio.Clique(juste), R::Rien);
    EXPECT_EQ(trio.Clique(fausseLune), R::Juste);
    // Finding the wrong letter puts the original one back on show in its cell.
    EXPECT_EQ(c[fausseLune].montree, "lune"[fausseLune]);
    EXPECT_EQ(c[fausseLune].etat, EtatCellule::Trouvee);
    EXPECT_EQ(c[juste].etat, EtatCellule::Refusee);
    // Once its wrong letter is found, a word's letters no longer answer.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(trio.Clique(k), R::Rien);
    EXPECT_FALSE(trio.Complet());
    EXPECT_EQ(trio.Clique(fausseBol), R::Complet);
    Alea().LibereGraine();
}

class LettreFausseSerie : public test::SerieDeMots<6> {
  protected:
    void Ajoute(const std::string& mot, const std::string& sgp = "") {
        lex.AjouteMot(test::Entree(mot, "x", sgp.empty() ? "x" : sgp, "x", "x"), true);
    }
};

TEST_F(LettreFausseSerie, SeriesParTrois) {
    for (const char* m :
         {"lune", "bol", "rat", "pomme", "tapis", "lit", "mur", "robe", "vache", "sac", "cube"})
        Ajoute(m);
    Ajoute("wxyz");             // no replaceable letter
    Ajoute("hibou", "#.i.b.u"); // a silent letter: levels 2 and 3 only
    Ajoute("photographes");     // 12 letters: level 3
    Ajoute("photographies");    // 13: three of them would not fit the cells
    LettreFausse l(lex.Sources(), {"1", "FMD", "Lucie", "o", "", "", ""});
    // Eleven candidates at level 1: nine words in three items.
    EXPECT_EQ(l.MotsDuNiveau(0), 9);
    // Words are used in whole threes and items are numbered from 0, so 9 words end at item 2.
    // Level 2 adds hibou, for 12 candidates; level 3 adds photographes, and of those 13 only 12
    // are kept.
    EXPECT_EQ(l.dernierItem, 2);
    EXPECT_EQ(l.MotsDuNiveau(1), 12);
    EXPECT_EQ(l.MotsDuNiveau(2), 12);
    for (const std::string& e : l.Serie()) {
        // The word starts after a prefix of three characters.
        EXPECT_NE(e.substr(3), "wxyz");
        EXPECT_NE(e.substr(3), "photographies");
    }
    // Fewer than three candidates: too few words.
    test::Lexique petit;
    petit.AjouteMot(test::Entree("lune", "x", "x", "x", "x"), true);
    petit.AjouteMot(test::Entree("bol", "x", "x", "x", "x"), true);
    LettreFausse p(petit.Sources(), {"1", "FMD", "Lucie", "o", "", "", ""});
    EXPECT_EQ(p.MotsDuNiveau(0), -1);
}

TEST_F(LettreFausseSerie, UnItemEtSesCredits) {
    for (const char* m : {"lune", "bol", "rat", "pomme", "tapis", "lit"})
        Ajoute(m);
    LettreFausse l(lex.Sources(), {"1", "FMD", "Lucie", "o", "", "", ""});
    ASSERT_TRUE(l.ChoisitNiveau(0));
    std::vector<std::string> credites;
    for (int item = 0; item < 2; ++item) {
        const auto entrees = l.DebutItem();
        ASSERT_EQ(entrees.size(), 3u);
        const auto& c = l.Lettres().Cellules();
        if (item == 0) {
            const int juste = c[0].vraie ? 1 : 0;
            EXPECT_EQ(l.Clique(juste), LettresDuTrio::Reponse::Faux);
            // The fault comes before the finds so that the limit is tested from a lowered score:
            // 80 + 30 would make 110.
            EXPECT_EQ(l.palmiers[0], "080");
        }
        for (size_t k = 0; k < c.size(); ++k) {
            if (c[k].vraie)
                l.Clique(static_cast<int>(k));
        }
        if (item == 0) {
            EXPECT_EQ(l.palmiers[0], "100"); // three steps of 10, limited to 100
            for (const std::string& e : entrees)
                credites.push_back(SerieExercice::MotDe(e));
        }
    }
    EXPECT_TRUE(l.serieFinie);
    // Level index 0 is reported as 1. Each of the six words gave one right answer, and the one
    // fault is the wrong click in the first item.
    EXPECT_EQ(l.Resultat(), "[N]1|[M]6|[J]6|[F]1");
    // The first item's words get 8, the last item's nothing.
    EXPECT_EQ(lex.credits.size(), 3u);
    for (const std::string& m : credites)
        EXPECT_EQ(lex.credits[m], 8) << m;
}

} // namespace
} // namespace voliane
