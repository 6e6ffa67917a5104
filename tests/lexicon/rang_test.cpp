#include "lexicon/rang.h"

#include <gtest/gtest.h>

using voliane::CalculeRang;

namespace {

struct Cas {
    const char* mot;
    const char* sgo;
    const char* sgp;
    const char* sso;
    const char* ssp;
    const char* diff;
    const char* rang;
};

TEST(Rang, ScoresGraphemesSyllablesAndGroups) {
    const Cas cas[] = {
        // eau 6 + one dot + difficulty 1
        {"bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "1", "08"},
        // aR closes a syllable (8), bR is a group (6)
        {"arbre", "a.r.b.r.e", "a.R.b.R.*", "ar.bre", "aR.bR*", "1", "16"},
        // ll 2, the j sound 14
        {"fille", "f.i.ll.e", "f.i.j.*", "fi.lle", "fi.j*", "1", "18"},
        // silent h 2, the ui sound 14, "it" closes the syllable 8
        {"huit", "h.u.i.t", "#.8.i.t", "huit", "8it", "1", "25"},
        // each code counts once per syllable, even when it occurs twice
        {"tata", "t.a.t.a", "t.a.t.a", "ta.ta", "ta.ta", "", "01"},
        // "Ks" never matches a lower-case k
        {"taxi", "t.a.x.i", "t.a.ks.i", "ta.xi", "ta.ksi", "2", "03"},
    };
    for (const auto& c : cas) {
        const auto r = CalculeRang(c.sgo, c.sgp, c.sso, c.ssp, c.diff);
        EXPECT_TRUE(r.ok) << c.mot;
        EXPECT_EQ(r.rang, c.rang) << c.mot;
    }
}

TEST(Rang, ScoreAboveNinetyNineKeepsAllDigits) {
    const auto r = CalculeRang("ain.ain.ain.ain.ain.ain.ain.ain.ain.ain.ain.ain",
                               "5.5.5.5.5.5.5.5.5.5.5.5", "x", "x", "0");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rang, "108");
}

TEST(Rang, RefusesSegmentationsOfDifferentLengths) {
    auto r = CalculeRang("b.a.t.eau", "b.a.to", "ba.teau", "ba.to", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Probl\xE8me : il doit y avoir autant d'\xE9l\xE9ments dans les deux "
                         "d\xE9"
                         "coupages phon\xE9miques.");
    r = CalculeRang("b.a.t.eau", "b.a.t.o", "ba.teau", "bato", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Probl\xE8me : il doit y avoir autant d'\xE9l\xE9ments dans les deux "
                         "d\xE9"
                         "coupages syllabiques.");
}

} // namespace
