#include "exercises/syllabes_melangees.h"

#include <gtest/gtest.h>

#include "app/hasard.h"
#include "exercises/melange_pieces.h"
#include "exercises/mots_fixture.h"

namespace voliane {
namespace {

TEST(SyllabesMelangees, RangeesExaminees) {
    Alea().FixeGraine(4);
    RangeesSyllabes r;
    // Labels: 0 pa, 1 pa, 2 pi, 3 llon.
    r.Debute({"papa", "papillon"}, {{"pa", "pa"}, {"pa", "pi", "llon"}});
    ASSERT_EQ(r.Syllabes().size(), 5u);
    // The right length in a wrong order, or too short: nothing.
    EXPECT_EQ(r.Examine(1, {3, 2}), ExamenRangee::Rien);
    EXPECT_EQ(r.Examine(1, {4, 3, 2}), ExamenRangee::Rien);
    // Longer than the word: sent back.
    EXPECT_EQ(r.Examine(0, {0, 1, 2}), ExamenRangee::Deborde);
    // The same syllable text belongs to both words: either label solves either row.
    EXPECT_EQ(r.Examine(1, {0, 3, 4}), ExamenRangee::Resolu);
    EXPECT_TRUE(r.RangeeResolue(1));
    EXPECT_TRUE(r.EtiquettePlacee(0));
    EXPECT_FALSE(r.Fini());
    EXPECT_EQ(r.Examine(1, {1, 2}), ExamenRangee::Rien); // a solved row takes nothing more
    EXPECT_EQ(r.Examine(0, {2, 1}), ExamenRangee::Resolu);
    EXPECT_TRUE(r.Fini());
    Alea().LibereGraine();
}

TEST(SyllabesMelangees, LaBandeNeMontreAucunMotEnOrdre) {
    const std::vector<std::string> mots = {"tomate", "lapin", "moto", "sapin"};
    const std::vector<std::vector<std::string>> syllabes = {
        {"to", "ma", "te"}, {"la", "pin"}, {"mo", "to"}, {"sa", "pin"}};
    for (int graine = 0; graine < 200; ++graine) {
        Alea().FixeGraine(static_cast<std::uint64_t>(graine));
        RangeesSyllabes r;
        r.Debute(mots, syllabes);
        EXPECT_EQ(MotsLisibles(r.Syllabes(), r.Bande(), mots), 0) << graine;
    }
    Alea().LibereGraine();
}

TEST(SyllabesMelangees, MotsAdmisParNiveau) {
    using test::Entree;
    struct Cas {
        std::string entree;
        bool niveaux[3];
    } cas[] = {
        {Entree("lapin", "l.a.p.in", "l.a.p.5", "la.pin", "la.p5"), {true, true, true}},
        {Entree("lait", "l.ai.t", "l.E.#", "lait", "lE"), {false, false, false}},
        {Entree("souris", "s.ou.r.i.s", "s.u.R.i.#", "sou.ris", "su.Ri"), {false, true, true}},
        // Five syllables: six such words would need more than the 25 labels.
        {Entree("abcde", "a.b.c.d.e", "a.b.c.d.e", "a.b.c.d.e", "a.b.c.d.e"), {true, true, false}},
        // Eleven graphemes: from level 2.
        {Entree("abcdefghijk", "a.b.c.d.e.f.g.h.i.j.k", "a.b.c.d.e.f.g.h.i.j.k", "abcdef.ghijk",
                "abcdef.ghijk"),
         {false, true, true}},
        {Entree("Paris", "P.a.r.i.s", "p.a.R.i.#", "pa.ris", "pa.Ri"), {false, false, false}},
    };
    for (const Cas& c : cas)
        for (int L = 0; L < 3; ++L)
            EXPECT_EQ(MotPourMelange(c.entree, L, "a"), c.niveaux[L])
                << c.entree.substr(0, c.entree.find('\t')) << " L=" << L;
}

} // namespace
} // namespace voliane
