// The syllable count: which words it takes, and a series counted to its end.
#include "exercises/boite_syllabes.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

class BoiteSyllabesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(dossier.chemin()));
        Alea().FixeGraine(3);
    }
    void TearDown() override { Alea().LibereGraine(); }
    BoiteSyllabes Jeu() {
        return BoiteSyllabes(lex.Sources(), {"1", "FMD", "Lucie", "o", "", "o", ""});
    }
    test::DossierTemp dossier;
    test::Lexique lex;
};

TEST_F(BoiteSyllabesTest, MotsRetenus) {
    struct Cas {
        std::string entree;
        bool retenu;
    };
    const Cas cas[] = {
        {test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true},
        {test::Entree("domino", "d.o.m.i.n.o", "d.o.m.i.n.o", "do.mi.no", "do.mi.no"), true},
        // Five syllables fill the five circles; six do not fit.
        {test::Entree("hippopotamo", "h", "p.o", "hi.ppo.po.ta.mo", "i.po.po.ta.mo"), true},
        {test::Entree("rhinoceroso", "r", "o", "rhi.no.c\xE9.ro.so.so", "Ri.no.se.Ro.so.so"), false},
        // A spoken final e: written ta.ble, heard as one syllable.
        {test::Entree("table", "t.a.b.l.e", "t.a.b.l.*", "ta.ble", "ta.bl*"), false},
        {test::Entree("tomate", "t.o.m.a.t.e", "t.o.m.a.t.*", "to.ma.te", "to.ma.t*"), false},
        // A silent last letter.
        {test::Entree("robot", "r.o.b.o.t", "R.o.b.o.#", "ro.bot", "Ro.bo"), false},
        // Written and spoken counts differ.
        {test::Entree("poteau", "p.o.t.eau", "p.o.t.o", "po.teau", "po.to.o"), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(BoiteSyllabes::Candidat(c.entree), c.retenu) << c.entree;
}

TEST_F(BoiteSyllabesTest, MonosyllabeUneFoisSurDix) {
    lex.AjouteMot(test::Entree("pot", "p.o.t", "p.o.#", "pot", "po"), true); // silent: never
    lex.AjouteMot(test::Entree("bol", "b.o.l", "b.o.l", "bol", "bol"), true);
    lex.AjouteMot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true);
    int avecBol = 0;
    for (int graine = 1; graine <= 200; ++graine) {
        Alea().FixeGraine(static_cast<std::uint64_t>(graine));
        BoiteSyllabes e = Jeu();
        e.PrepareListe();
        ASSERT_GE(e.tailleSerie, 1);
        avecBol += e.tailleSerie == 2 ? 1 : 0;
    }
    // One series in ten, give or take the draw.
    EXPECT_GT(avecBol, 5);
    EXPECT_LT(avecBol, 40);
}

TEST_F(BoiteSyllabesTest, SerieCompteeJusquAuBout) {
    for (const char* m : {"moto", "polo", "lolo"})
        lex.AjouteMot(test::Entree(m, "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true);
    lex.AjouteMot(test::Entree("papillon", "p.a.p.i.ll.on", "p.a.p.i.j.\xA7", "pa.pi.llon",
                               "pa.pi.j\xA7"),
                  true);
    BoiteSyllabes e = Jeu();
    ASSERT_TRUE(e.ChoisitNiveau(2));
    EXPECT_EQ(e.tailleSerie, 4);
    EXPECT_EQ(e.pas, 15);
    bool faute = false;
    while (!e.serieFinie) {
        const std::string entree = e.NouveauMot();
        const bool papillon = entree.rfind("papillon", 0) == 0;
        const int syllabes = papillon ? 3 : 2;
        ASSERT_EQ(static_cast<int>(e.Syllabes().size()), syllabes);
        if (papillon) {
            // The sound o is heard in no syllable of papillon.
            for (const SyllabeComptee& s : e.Syllabes())
                EXPECT_FALSE(s.son) << s.texte;
            EXPECT_EQ(e.Syllabes()[2].texte, "llon");
        } else {
            EXPECT_TRUE(e.Syllabes()[0].son);
        }
        if (!faute) {
            // A wrong count, then none marked: two wrong answers, the item still open.
            EXPECT_FALSE(e.VerifieCompte(syllabes + 1));
            EXPECT_FALSE(e.VerifieCompte(0));
            EXPECT_FALSE(e.SyllabesMontrees());
            EXPECT_EQ(e.palmiers[static_cast<size_t>(e.item)], "020");
            faute = true;
        }
        EXPECT_TRUE(e.VerifieCompte(syllabes));
        EXPECT_TRUE(e.SyllabesMontrees());
    }
    EXPECT_EQ(e.palmiers[0], "035");
    EXPECT_EQ(e.palmiers[3], "100");
    EXPECT_EQ(e.Resultat(), "[N]3|[M]4|[J]4|[F]2");
    EXPECT_EQ(lex.credits["papillon"], 5);
    EXPECT_EQ(lex.credits["moto"], 5);
}

} // namespace
} // namespace voliane
