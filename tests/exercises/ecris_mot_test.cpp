#include "exercises/ecris_mot.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

class EcrisMotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(dossier.chemin()));
        Alea().FixeGraine(3);
    }
    void TearDown() override { Alea().LibereGraine(); }
    EcrisMot Cree(const std::string& tscore = "1", const std::string& phoneme = "o") {
        return EcrisMot(lex.Sources(),
                        ParametresExercice{tscore, "FMD", "Lucie", phoneme, "", "o.eau", ""});
    }
    int Touche(char c) { return static_cast<int>(kLettresClavier.find(c)); }
    test::DossierTemp dossier;
    test::Lexique lex;
};

TEST(Clavier, TroisRangeesDecalees) {
    ASSERT_EQ(kLettresClavier.size(), 32u);
    const auto p = PlaceClavier(5040, 5100, 6965, 570, 1035);
    ASSERT_EQ(p.size(), 32u);
    EXPECT_EQ(p[0], std::make_pair(4590, 6965));
    EXPECT_EQ(p[1], std::make_pair(4590 + 600, 6965));
    EXPECT_EQ(p[10].second, 6965);
    // The second row starts half a key plus 30 twips right of the first.
    EXPECT_EQ(p[11], std::make_pair(4590 + 285 + 30, 6965 + 1065));
    EXPECT_EQ(p[22], std::make_pair(p[11].first + 285 + 30, 6965 + 2130));
    EXPECT_EQ(p[31].second, 6965 + 2130);
}

TEST_F(EcrisMotTest, FiltresParNiveau) {
    lex.AjouteMot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true);
    lex.AjouteMot(test::Entree("eau", "eau", "o", "eau", "o"), true); // one syllable
    lex.AjouteMot(
        test::Entree("chocolat", "ch.o.c.o.l.a.t", "S.o.k.o.l.a.#", "cho.co.lat", "So.ko.la"),
        true); // 8 letters, a silent grapheme
    lex.AjouteMot(test::Entree("trottinette", "t.r.o.tt.i.n.e.tt.e", "t.r.o.t.i.n.E.t.#",
                               "trot.ti.net.te", "tro.ti.nEt"),
                  true); // 11 letters
    lex.AjouteMot(test::Entree("bonbon", "b.on.b.on", "b.§.b.§", "bon.bon", "b§.b§"), true);
    lex.AjouteMot(test::Entree("tronco", "t.r.o.n.c.o", "t.r.o.n.k.o", "tron.co", "tron.ko"),
                  true); // the sound in a syllable of four codes
    EcrisMot e = Cree();
    auto mots = [&](int niveau) {
        e.niveau = niveau;
        e.PrepareListe();
        std::string r;
        for (const std::string& m : e.Aide())
            r += m + " ";
        return r;
    };
    EXPECT_EQ(mots(0), "bonbon moto ");
    EXPECT_EQ(mots(1), "bonbon chocolat moto tronco ");
    EXPECT_EQ(mots(2), "bonbon chocolat moto tronco trottinette ");
    EXPECT_EQ(e.PalmiersDeSerie(), 10);
    EXPECT_EQ(e.imagesPalmiers[9], kPalmierVide);
    EXPECT_EQ(e.pas, 8);
}

TEST_F(EcrisMotTest, LettresActives) {
    EcrisMot e = Cree();
    e.niveau = 0;
    EXPECT_EQ(e.LettresActives(), "adeilmnoprstu");
    EcrisMot g(lex.Sources(), ParametresExercice{"1", "FMD", "L", "", "", "", "ch.ph/f"});
    g.niveau = 0;
    EXPECT_EQ(g.LettresActives(), "acdehilmnoprstu");
    // At level 3 every key is active, also when the lesson writes its sound with a letter
    // that has no key.
    for (const char* graphemes : {"o.eau", "a.\xE0.\xE2"}) {
        EcrisMot n3(lex.Sources(), ParametresExercice{"1", "FMD", "L", "a", "", graphemes, ""});
        n3.niveau = 2;
        const std::string actives = n3.LettresActives();
        for (char c : kLettresClavier)
            EXPECT_NE(actives.find(c), std::string::npos) << graphemes << " " << c;
    }
}

TEST_F(EcrisMotTest, UnMotEcrit) {
    lex.AjouteMot(test::Entree("pomme", "p.o.mm.e", "p.o.m.#", "pom.me", "pOm"), true);
    lex.AjouteMot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true);
    EcrisMot e = Cree();
    ASSERT_TRUE(e.ChoisitNiveau(1));
    EXPECT_EQ(e.niveau, 1);
    EXPECT_EQ(e.tailleSerie, 2);
    // Draw until pomme comes first, so the test covers the double letter.
    const std::string entree = e.DebutMot();
    EXPECT_EQ(e.Ecrit(), ""); // level 2: the word is never shown before it is hidden
    EXPECT_EQ(e.ChoisitTouche(Touche('a')), Choix::Rien); // keys wait for the masks
    e.MasquesEnPlace();
    EXPECT_EQ(e.Ecrit(), std::string(e.Mot().size(), '-'));
    for (int k = 0; k < 9; ++k)
        EXPECT_TRUE(e.Masque(k));
    EXPECT_EQ(e.ToucheDuCaractere('M'), -1); // case counts
    EXPECT_EQ(e.ToucheDuCaractere('\xE9'), Touche('\xE9'));
    EXPECT_FALSE(e.AideActive());

    // A wrong letter with every mask shown adds none and enables the help.
    EXPECT_EQ(e.ChoisitTouche(Touche('x')), Choix::Faux);
    EXPECT_EQ(e.Touche(Touche('x')), EtatTouche::Fausse);
    EXPECT_EQ(e.ChoisitTouche(Touche('x')), Choix::Rien);
    EXPECT_TRUE(e.AideActive());
    EXPECT_EQ(e.palmiers[0], "076");
    // One choice of a repeated letter fills both places and counts one right answer.
    EXPECT_EQ(e.ChoisitTouche(Touche('m')), Choix::Juste);
    EXPECT_FALSE(e.AideActive());
    EXPECT_EQ(e.justes, 1);
    int montres = 0;
    for (int k = 0; k < 9; ++k)
        montres += e.Masque(k);
    EXPECT_EQ(montres, 7);
    EXPECT_EQ(e.palmiers[0], "084");
    std::string reste;
    for (char c : e.Mot())
        if (c != 'm' && reste.find(c) == std::string::npos)
            reste += c;
    for (size_t i = 0; i + 1 < reste.size(); ++i)
        EXPECT_EQ(e.ChoisitTouche(Touche(reste[i])), Choix::Juste);
    EXPECT_EQ(e.ChoisitTouche(Touche(reste.back())), Choix::Complet);
    EXPECT_EQ(e.Ecrit(), e.Mot());
    for (int k = 0; k < 9; ++k)
        EXPECT_FALSE(e.Masque(k));
    EXPECT_EQ(e.ChoisitTouche(Touche('m')), Choix::Suivant);
    // So does a key still active: the word is done, nothing is judged any more.
    EXPECT_EQ(e.ChoisitTouche(Touche('a')), Choix::Suivant);
    EXPECT_EQ(e.ChoisitTouche(Touche('x')), Choix::Rien);
    EXPECT_EQ(e.fausses, 1);
    EXPECT_EQ(e.item, 1);
    EXPECT_EQ(lex.credits[e.Mot()], 15);

    const std::string premier = e.Mot();
    e.DebutMot();
    e.MasquesEnPlace();
    std::string lettres;
    for (char c : e.Mot())
        if (lettres.find(c) == std::string::npos)
            lettres += c;
    for (char c : lettres)
        e.ChoisitTouche(Touche(c));
    EXPECT_TRUE(e.serieFinie);
    EXPECT_EQ(lex.credits.count(e.Mot()), 0u); // the last word of a series gets no credit
    EXPECT_NE(premier, e.Mot());
    EXPECT_EQ(e.Resultat(), "[N]2|[M]2|[J]" + std::to_string(e.justes) + "|[F]1");
    (void)entree;
}

TEST_F(EcrisMotTest, UneFauteRecouvreLImage) {
    lex.AjouteMot(test::Entree("pomme", "p.o.mm.e", "p.o.m.#", "pom.me", "pOm"), true);
    EcrisMot e = Cree();
    ASSERT_TRUE(e.ChoisitNiveau(1));
    e.DebutMot();
    e.MasquesEnPlace();
    auto montres = [&] {
        int n = 0;
        for (int k = 0; k < 9; ++k)
            n += e.Masque(k);
        return n;
    };
    EXPECT_EQ(e.ChoisitTouche(Touche('m')), Choix::Juste);
    EXPECT_EQ(montres(), 7); // a right letter uncovers two masks
    EXPECT_EQ(e.ChoisitTouche(Touche('v')), Choix::Faux);
    EXPECT_EQ(montres(), 8); // a wrong one covers one again
}

TEST_F(EcrisMotTest, UnCaractereSansToucheEstEcritDOffice) {
    // bo\xEEte and ma\xEFs-vert: the \xEE, the \xEF and the hyphen have no key.
    for (const char* mot : {"bo\xEEte", "ma\xEFs-vert"}) {
        test::Lexique l;
        l.AjouteMot(test::Entree(mot, "b.o.\xEE.t.e", "b.w.a.t.#", "bo\xEE.te", "bwat"), true);
        EcrisMot e(l.Sources(), ParametresExercice{"1", "FMD", "L", "a", "", "", ""});
        ASSERT_TRUE(e.ChoisitNiveau(2));
        e.DebutMot();
        e.MasquesEnPlace();
        std::string attendu;
        for (char c : std::string(mot))
            attendu += kLettresClavier.find(c) == std::string::npos ? c : '-';
        EXPECT_EQ(e.Ecrit(), attendu);
        Choix dernier = Choix::Rien;
        for (char c : std::string(mot))
            if (kLettresClavier.find(c) != std::string::npos &&
                e.Touche(Touche(c)) == EtatTouche::Active)
                dernier = e.ChoisitTouche(Touche(c));
        EXPECT_EQ(dernier, Choix::Complet) << mot;
        EXPECT_EQ(e.Ecrit(), mot);
    }
}

TEST_F(EcrisMotTest, JaugeAuMotComplet) {
    lex.AjouteMot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true);
    EcrisMot e = Cree("0");
    ASSERT_TRUE(e.ChoisitNiveau(0));
    EXPECT_EQ(e.pas, 5235);
    e.DebutMot();
    EXPECT_EQ(e.Ecrit(), "moto"); // level 1 shows the word until the masks are in place
    e.MasquesEnPlace();
    e.ChoisitTouche(Touche('m'));
    EXPECT_EQ(e.hauteurCurseur, 0);
    e.ChoisitTouche(Touche('o'));
    EXPECT_EQ(e.ChoisitTouche(Touche('t')), Choix::Complet);
    EXPECT_EQ(e.hauteurCurseur, 5235);
}

} // namespace
} // namespace voliane
