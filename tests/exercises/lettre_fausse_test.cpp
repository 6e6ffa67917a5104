#include "exercises/lettre_fausse.h"

#include <gtest/gtest.h>

#include "app/hasard.h"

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
    for (const char* mot : {"bobo", "zoo", "bd",
                            "x\xE9y\xE0"
                            "a",
                            "taxi"}) {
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
        if (c[k].vraie)
            (c[k].mot == 0 ? fausseLune : fausseBol) = static_cast<int>(k);
    }
    ASSERT_GE(fausseLune, 0);
    ASSERT_GE(fausseBol, 4);
    using R = LettresDuTrio::Reponse;
    const int juste = fausseLune == 0 ? 1 : 0;
    EXPECT_EQ(trio.Clique(juste), R::Faux);
    // A right letter is judged once.
    EXPECT_EQ(trio.Clique(juste), R::Rien);
    EXPECT_EQ(trio.Clique(fausseLune), R::Juste);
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

} // namespace
} // namespace voliane
