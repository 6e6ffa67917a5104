#include "exercises/syllabe_intruse.h"

#include <gtest/gtest.h>

#include <set>

#include "app/hasard.h"
#include "app/texte.h"
#include "exercises/mots_fixture.h"

namespace voliane {
namespace {

TEST(SyllabeIntruse, TirageDansLaListe) {
    const auto& liste = SyllabesIntruses();
    ASSERT_EQ(liste.size(), 104u);
    EXPECT_EQ(liste.front(), "ba");
    EXPECT_EQ(liste.back(), "vou");
    Alea().FixeGraine(11);
    std::set<std::string> vues;
    for (int i = 0; i < 5000; ++i)
        vues.insert(SyllabeAuHasard());
    // The last syllable is never drawn, every other one can be.
    EXPECT_EQ(vues.count("vou"), 0u);
    EXPECT_EQ(vues.size(), 102u); // 103 syllables drawable, "nau" twice
    Alea().LibereGraine();
}

TEST(SyllabeIntruse, JamaisPremiereNiEgaleAUneVoisine) {
    // Words whose syllables are in the list, so the draws often meet a neighbour.
    const std::vector<std::vector<std::string>> mots = {
        {"ba", "ba"}, {"pa", "pi", "pa"}, {"ma", "ma", "ma", "ma"}, {"to", "ma", "te"}, {"vo", "vou"}};
    for (const auto& syllabes : mots) {
        std::set<size_t> places;
        for (int graine = 0; graine < 300; ++graine) {
            Alea().FixeGraine(static_cast<std::uint64_t>(graine));
            const std::vector<BoiteSyllabe> b = PlaceSyllabes(syllabes);
            ASSERT_EQ(b.size(), syllabes.size() + 1);
            size_t intruse = 0;
            std::vector<std::string> reste;
            for (size_t i = 0; i < b.size(); ++i) {
                if (b[i].intruse)
                    intruse = i;
                else
                    reste.push_back(b[i].texte);
            }
            ASSERT_EQ(reste, syllabes);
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

TEST(SyllabeIntruse, MotsAdmisParNiveau) {
    using test::Entree;
    struct Cas {
        std::string entree;
        bool niveaux[3];
    } cas[] = {
        {Entree("papa", "p.a.p.a", "p.a.p.a", "pa.pa", "pa.pa"), {true, false, false}},
        {Entree("tomate", "t.o.m.a.t.e", "t.o.m.a.t.*", "to.ma.te", "to.ma.t*"), {true, true, false}},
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
