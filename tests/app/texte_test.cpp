/*
 * Checks the text helpers (conversion, comparison, numbers, splitting), the random generator and
 * the sorted list. Program text is held in Windows-1252, written here with hex escapes, while the
 * plain accented literals are UTF-8. The order checked for CompareTexte is also the one the
 * ListeTriee indexes rely on. The generator is held to the exact numbers of the standard library.
 * Each test builds its own objects, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/hasard.h"
#include "app/liste_triee.h"
#include "app/texte.h"

using namespace voliane;

TEST(Cp1252, AllerRetourUtf8) {
    // The literal is cut after \xC7 because a hex escape swallows each hex digit that follows:
    // "\xC7a" would be read as one escape too large for a char.
    const std::string cp = "\xE9l\xE8ve \x9C"
                           "uf \x80 \xC7"
                           "a";
    EXPECT_EQ(Cp1252VersUtf8(cp), "élève œuf € Ça");
    bool ok = false;
    EXPECT_EQ(Utf8VersCp1252("élève œuf € Ça", &ok), cp);
    EXPECT_TRUE(ok);
    // A character with no Windows-1252 code is dropped and reported through ok, while the rest of
    // the text is still converted.
    EXPECT_EQ(Utf8VersCp1252("a☃b", &ok), "ab");
    EXPECT_FALSE(ok);
}

TEST(CompareTexte, TriIgnorantCasseEtAccents) {
    std::vector<std::string> mots = {"\xE9l\xE9phant",
                                     "Zoo",
                                     "abeille",
                                     "Ecole",
                                     "\xE9"
                                     "cole",
                                     "ecole",
                                     "pate",
                                     "p\xE2te",
                                     "Pate",
                                     "z\xE8"
                                     "bre"};
    // Letters decide first; case and accents only break ties, capital first, then the accented
    // form: Ecole, ecole, école. As std::sort is not stable, the comparison must settle these ties
    // itself for the result to be predictable.
    std::sort(mots.begin(), mots.end(), MoinsTexte());
    const std::vector<std::string> attendu = {"abeille",
                                              "Ecole",
                                              "ecole",
                                              "\xE9"
                                              "cole",
                                              "\xE9l\xE9phant",
                                              "Pate",
                                              "pate",
                                              "p\xE2te",
                                              "z\xE8"
                                              "bre",
                                              "Zoo"};
    EXPECT_EQ(mots, attendu);
    // The same orders past a long common start (compared 8 bytes at a time).
    const std::string debut = " 48% - soit 14.5 points sur 30 possibles - ";
    // debut is 43 bytes long, so the words start at the fourth byte of the sixth group of 8, and
    // the difference falls inside a group instead of on its edge.
    for (size_t i = 0; i + 1 < attendu.size(); ++i) {
        EXPECT_LT(CompareTexte(debut + attendu[i], debut + attendu[i + 1]), 0) << attendu[i];
        EXPECT_GT(CompareTexte(debut + attendu[i + 1] + "x", debut + attendu[i]), 0);
    }
    EXPECT_EQ(CompareTexte(debut + "Zoo", debut + "Zoo"), 0);
    EXPECT_TRUE(EgalSansCasse("\xC9"
                              "COLE",
                              "\xE9"
                              "cole"));
    // Equality ignores case but not accents, even though accents weigh little in the sort order.
    EXPECT_FALSE(EgalSansCasse("p\xE2te", "pate"));
    EXPECT_TRUE(CommenceParSansCasse("Bateau\t[SGO]", "bateau\t"));
}

TEST(ValeurNombre, NombreEnTete) {
    EXPECT_EQ(ValeurNombre("12abc"), 12);
    EXPECT_EQ(ValeurNombre("  -3"), -3);
    EXPECT_DOUBLE_EQ(ValeurNombre("2.5x"), 2.5);
    // No number at the start gives 0, so a caller cannot tell an empty text from a real zero.
    EXPECT_EQ(ValeurNombre(""), 0);
    EXPECT_EQ(ValeurNombre("abc"), 0);
    EXPECT_EQ(DeuxChiffres(7), "07");
}

TEST(Decoupe, Pieces) {
    EXPECT_EQ(Decoupe("b.a..t", "."), (std::vector<std::string>{"b", "a", "", "t"}));
    // An empty text still gives one empty piece, so the result has a first element here; two
    // separators in a row also keep the empty piece between them.
    EXPECT_EQ(Decoupe("", "."), (std::vector<std::string>{""}));
    EXPECT_EQ(Remplace("a\tb\t", "\t", "\r\n"), "a\r\nb\r\n");
}

TEST(Hasard, ArrondiEtTirage) {
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(ArrondiPair(2.5), 2);
    EXPECT_EQ(ArrondiPair(3.5), 4);
    EXPECT_EQ(ArrondiPair(-0.5), 0);
    EXPECT_EQ(ArrondiPair(2.6), 3);
    Hasard h;
    h.FixeGraine(42);
    const double premier = h.Suivant();
    // Goes back to the start of the sequence of the current seed, so the next draw equals the
    // first one.
    h.ReInitialise();
    EXPECT_EQ(h.Suivant(), premier);
    for (int i = 0; i < 1000; ++i) {
        int t = h.Tirage(5);
        ASSERT_GE(t, 0);
        ASSERT_LE(t, 4);
    }
    EXPECT_EQ(h.Tirage(1), 0);
    // Uniforme gives the ends their full share, where Tirage halves it.
    int vus[5] = {};
    for (int i = 0; i < 5000; ++i)
        ++vus[h.Uniforme(5)];
    for (int v : vus) {
        // 5000 draws over 5 values give about 1000 each. If the two ends had half the share of the
        // others, they would get about 625 and the middle values 1250, both outside these limits.
        EXPECT_GT(v, 850);
        EXPECT_LT(v, 1150);
    }
    EXPECT_EQ(h.Uniforme(1), 0);
}

// Files compiled with a seed must stay the same: the engine gives std::mt19937_64's numbers,
// across several renewals of its state and after a re-seed in the middle of a block.
TEST(Hasard, MemesNombresQueMt19937_64) {
    for (const std::uint64_t graine :
         {std::uint64_t{0}, std::uint64_t{5489}, std::uint64_t{20261220}, ~std::uint64_t{0}}) {
        // The state of this engine holds 312 numbers, so 2000 draws use six full blocks and 128
        // numbers of a seventh: the re-seed below comes in mid-block. For the largest seed, graine
        // + 1 wraps to 0, which is well defined for unsigned numbers.
        Mt64 moteur(graine);
        std::mt19937_64 attendu(graine);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(moteur(), attendu()) << graine << " " << i;
        moteur.seed(graine + 1);
        attendu.seed(graine + 1);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(moteur(), attendu()) << graine + 1 << " " << i;
    }
    Hasard h;
    h.FixeGraine(42);
    std::mt19937_64 attendu(42);
    for (int i = 0; i < 1000; ++i) {
        // The factor rounds to the double just below 1, so a draw rounded up to 1.0 still ends
        // under 1. The comparison is exact: Suivant must reproduce this calculation to the last
        // bit.
        const double r = std::generate_canonical<double, 53>(attendu) * (1.0 - 1e-16);
        ASSERT_EQ(h.Suivant(), r) << i;
    }
}

TEST(ListeTriee, TriDoublonsEtRecherches) {
    ListeTriee l;
    for (const char* m : {"lent 12", "le 03", "Le 05", "bateau", "Bateau", "balle", "\xE9t\xE9"})
        l.Ajoute(m);
    EXPECT_EQ(l.Taille(), 7);
    EXPECT_EQ(l[0], "balle");
    EXPECT_EQ(l.CherchePrefixe("BAT"), 1);
    // The second argument is the index after which the search starts: from 1 it finds bateau at 2,
    // and from 2 nothing is left, hence -1.
    EXPECT_EQ(l.CherchePrefixe("bat", 1), 2);
    EXPECT_EQ(l.CherchePrefixe("bat", 2), -1);
    EXPECT_EQ(l.ChercheExact("bat"), -1);
    EXPECT_EQ(l.ChercheExact("bateau", 1), 2);
    // The sorted list is balle, Bateau, bateau, été, le 03, Le 05, lent 12. The space in the
    // prefix keeps "lent 12" out.
    EXPECT_EQ(l.CherchePrefixe("le "), l.ChercheExact("le 03"));
    EXPECT_EQ(l.CherchePrefixe("et"), -1); // été keeps its accents
    EXPECT_GE(l.CherchePrefixe("\xC9T"), 0);
    // A duplicate is kept beside its twin, after it.
    EXPECT_EQ(l.Ajoute("balle"), 1);
    EXPECT_EQ(l.ChercheExact("BALLE"), 0);
    EXPECT_EQ(l.ChercheExact("balle", 0), 1);
    l.Retire(0);
    l.Retire(0);
    // An index outside the list is ignored: 8 entries less the two "balle" leave 6.
    l.Retire(99);
    EXPECT_EQ(l.Taille(), 6);
    EXPECT_EQ(l[0].substr(0, 3), "Bat");
    ListeTriee bloc;
    bloc.AjouteTous({"z", "a", "M", "m"});
    // A second batch is merged into the entries already there, not added after them.
    bloc.AjouteTous({"b", "N"});
    EXPECT_EQ(bloc.Entrees(), (std::vector<std::string>{"a", "b", "M", "m", "N", "z"}));
}
