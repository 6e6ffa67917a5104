#include "exercises/syllabes_melangees.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/melange_pieces.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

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

namespace voliane {
namespace {

TEST(SyllabesMelangees, SerieParItemsEtJauge) {
    test::DossierTemp dossier;
    DefinitDossiers(DossiersParDefaut(dossier.chemin()));
    Alea().FixeGraine(8);
    test::Lexique lex;
    auto ajoute = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const std::string s = std::string(1, static_cast<char>('a' + lex.base.Taille()));
            lex.AjouteMot(test::Entree("pa" + s + "i", "p.a." + s + ".i", "p.a." + s + ".i",
                                       "pa." + s + "i", "pa." + s + "i"),
                          true);
        }
    };
    SyllabesMelangees e(lex.Sources(), ParametresExercice{"0", "FMD", "Lucie", "o", "", "", ""});
    ajoute(3);
    EXPECT_EQ(e.MotsDuNiveau(1), -1); // fewer than four words for an item of level 2
    ajoute(7);
    EXPECT_EQ(e.MotsDuNiveau(1), 8); // ten words: two items of four
    EXPECT_EQ(e.MotsDuNiveau(2), 6);
    EXPECT_EQ(e.MotsDuNiveau(0), 8);
    e.niveau = 0;
    e.PrepareListe();
    EXPECT_EQ(e.pas, 1309); // the gauge grows once per item: (5355 - 120) / 4
    e.NouvelItem();
    ASSERT_EQ(e.NombreMots(), 2);
    // Labels are numbered in word order: the first word's two, then the second's.
    auto etiquettes = [](int rangee) { return std::vector<int>{2 * rangee, 2 * rangee + 1}; };
    EXPECT_EQ(e.Examine(0, etiquettes(0)), ExamenRangee::Resolu);
    EXPECT_FALSE(e.FinItem());
    EXPECT_EQ(e.hauteurCurseur, 0);
    EXPECT_EQ(e.Examine(1, etiquettes(1)), ExamenRangee::Resolu);
    EXPECT_TRUE(e.FinItem());
    EXPECT_FALSE(e.FinItem()); // once
    EXPECT_EQ(e.hauteurCurseur, 1309);
    EXPECT_EQ(lex.credits[SerieExercice::MotDe(e.Mot(0))], 12);
    EXPECT_EQ(e.Resultat(), "[N]1|[M]8|[J]2|[F]0");
    Alea().LibereGraine();
}

} // namespace
} // namespace voliane
