/*
 * Exercises the stray syllable at four depths: the raw draw from the fixed list, its placement
 * among a word's syllables, the words admitted at each level, and a whole series played by clicks.
 * The series test joins these steps: it fills a small lexicon, has the list prepared, then finds
 * the marked box in each of an item's three words. Tests that draw fix the seed of the shared
 * generator returned by Alea() and release it at the end, so that draws repeat from run to run and
 * later tests do not inherit the seed.
 */
#include "exercises/syllabe_intruse.h"

#include <gtest/gtest.h>

#include <set>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

TEST(SyllabeIntruse, TirageDansLaListe) {
    const auto& liste = SyllabesIntruses();
    ASSERT_EQ(liste.size(), 104u);
    EXPECT_EQ(liste.front(), "ba");
    EXPECT_EQ(liste.back(), "vou");
    Alea().FixeGraine(11);
    std::set<std::string> vues;
    // With 103 drawable entries, 5000 even draws give each about 48 chances, so a syllable absent
    // from the set points to the range of the draw rather than to bad luck.
    for (int i = 0; i < 5000; ++i)
        vues.insert(SyllabeAuHasard());
    // The last syllable is never drawn, every other one can be.
    EXPECT_EQ(vues.count("vou"), 0u);
    EXPECT_EQ(vues.size(), 102u); // 103 syllables drawable, "nau" twice
    Alea().LibereGraine();
}

TEST(SyllabeIntruse, JamaisPremiereNiEgaleAUneVoisine) {
    // Words whose syllables are in the list, so the draws often meet a neighbour.
    const std::vector<std::vector<std::string>> mots = {{"ba", "ba"},
                                                        {"pa", "pi", "pa"},
                                                        {"ma", "ma", "ma", "ma"},
                                                        {"to", "ma", "te"},
                                                        {"vo", "vou"}};
    for (const auto& syllabes : mots) {
        std::set<size_t> places;
        for (int graine = 0; graine < 300; ++graine) {
            Alea().FixeGraine(static_cast<std::uint64_t>(graine));
            const std::vector<BoiteSyllabe> b = PlaceSyllabes(syllabes);
            ASSERT_EQ(b.size(), syllabes.size() + 1);
            size_t intruse = 0;
            // What remains without the marked box must be the word itself, in order. As the size
            // is already known to be one more than the word's, this also proves that exactly one
            // box is marked: with none, reste would be one too long, with two, one too short.
            std::vector<std::string> reste;
            for (size_t i = 0; i < b.size(); ++i) {
                if (b[i].intruse)
                    intruse = i;
                else
                    reste.push_back(b[i].texte);
            }
            ASSERT_EQ(reste, syllabes);
            // The stray syllable must not open the word. This check also protects the index
            // intruse - 1 below, which would wrap around on an unsigned zero.
            ASSERT_GT(intruse, 0u);
            places.insert(intruse);
            EXPECT_FALSE(EgalSansCasse(b[intruse].texte, b[intruse - 1].texte)) << graine;
            if (intruse + 1 < b.size()) {
                EXPECT_FALSE(EgalSansCasse(b[intruse].texte, b[intruse + 1].texte)) << graine;
            }
        }
        // Between two syllables or after the last, every place occurs.
        EXPECT_EQ(places.size(), syllabes.size()) << syllabes[0];
    }
    Alea().LibereGraine();
}

// The upper limit follows from the extra box each word receives: 3 * (6 + 1) = 21 just fits, while
// 3 * (7 + 1) = 24 does not.
TEST(SyllabeIntruse, MotsAdmisParNiveau) {
    using test::Entree;
    struct Cas {
        std::string entree;
        // Indexed from 0, whereas the remarks in these tests count levels from 1: niveaux[1] is
        // level 2.
        bool niveaux[3];
    } cas[] = {
        {Entree("papa", "p.a.p.a", "p.a.p.a", "pa.pa", "pa.pa"), {true, false, false}},
        {Entree("tomate", "t.o.m.a.t.e", "t.o.m.a.t.*", "to.ma.te", "to.ma.t*"),
         {true, true, false}},
        {Entree("chocolat", "ch.o.c.o.l.a.t", "S.o.k.o.l.a.#", "cho.co.lat", "So.ko.la"),
         {false, true, false}},
        {Entree("lait", "l.ai.t", "l.E.#", "lait", "lE"), {false, false, false}},
        // Seven syllables: three such words would not fit in the 21 boxes.
        {Entree("abcdefg", "a.b.c.d.e.f.g", "a.b.c.d.e.f.g", "a.b.c.d.e.f.g", "a.b.c.d.e.f.g"),
         {false, false, false}},
        {Entree("abcdef", "a.b.c.d.e.f", "a.b.c.d.e.f", "a.b.c.d.e.f", "a.b.c.d.e.f"),
         {true, true, true}},
    };
    for (const Cas& c : cas)
        for (int L = 0; L < 3; ++L)
            EXPECT_EQ(MotPourIntruse(c.entree, L), c.niveaux[L])
                << c.entree.substr(0, c.entree.find('\t')) << " L=" << L;
}

} // namespace
} // namespace voliane

namespace voliane {
namespace {

// The series is built while the lexicon is still empty and is questioned after each batch of
// words, so it has to read its sources at call time and not keep a copy from construction.
TEST(SyllabeIntruse, SerieParTroisEtCredits) {
    test::DossierTemp dossier;
    DefinitDossiers(DossiersParDefaut(dossier.chemin()));
    Alea().FixeGraine(6);
    test::Lexique lex;
    auto ajoute = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // The letter comes from the current size of the base, so words stay distinct across
            // batches: toa and tob first, then toc to tog.
            const std::string m = std::string("to") + static_cast<char>('a' + lex.base.Taille());
            lex.AjouteMot(test::Entree(m, "t.o." + m.substr(2), "t.o." + m.substr(2),
                                       "to." + m.substr(2), "to." + m.substr(2)),
                          true);
        }
    };
    SyllabeIntruse e(lex.Sources(), ParametresExercice{"0", "FMD", "Lucie", "", "", "", ""});
    ajoute(2);
    EXPECT_EQ(e.MotsDuNiveau(0), -1); // fewer than three words
    ajoute(5);
    EXPECT_EQ(e.MotsDuNiveau(0), 6); // seven words: two items of three
    ajoute(10);
    // Seventeen words could fill five items of three, but the series stops at four items, hence 12
    // and not 15.
    EXPECT_EQ(e.MotsDuNiveau(0), 12);
    EXPECT_EQ(e.MotsDuNiveau(1), -1); // two syllables: too short from level 2
    e.niveau = 0;
    e.PrepareListe();
    EXPECT_EQ(e.pas, 436); // (5355 - 120) / 12 odd syllables
    for (int item = 0; item <= e.dernierItem; ++item) {
        e.NouvelItem();
        ASSERT_EQ(e.NombreMots(), 3);
        for (int k = 0; k < 3; ++k) {
            // Only the marked box is clicked, once per word: three clicks finish the item, and the
            // final result keeps [F]0.
            for (size_t j = 0; j < e.Boites(k).size(); ++j) {
                if (e.Boites(k)[j].intruse) {
                    EXPECT_EQ(e.Clique(k, static_cast<int>(j)), ClicBoite::Intruse);
                }
            }
        }
        EXPECT_TRUE(e.ItemFini());
        // Each word of every item but the last is credited 8 once the item is done.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lex.credits[SerieExercice::MotDe(e.Mot(k))], item < e.dernierItem ? 8 : 0);
    }
    EXPECT_TRUE(e.serieFinie);
    EXPECT_EQ(e.Resultat(), "[N]1|[M]12|[J]12|[F]0");
    Alea().LibereGraine();
}

} // namespace
} // namespace voliane
