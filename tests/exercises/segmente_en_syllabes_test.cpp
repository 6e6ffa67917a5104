#include "exercises/segmente_en_syllabes.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using J = JugementCoupe;

TEST(SegmenteEnSyllabes, ResoluSeulementAuxSyllabesDeLEcole) {
    struct Clic {
        int p;
        const char* texte;
        J jugement;
    };
    struct Cas {
        const char* mot;
        const char* attendu;
        std::vector<Clic> clics;
    } cas[] = {
        // A doubled consonant is cut between its two letters.
        {"ballon",
         "bal lon",
         {{2, "ba llon", J::CoupeFausse},
          {3, "ballon", J::Rien}, // just after the space: joined
          {2, "ba llon", J::CoupeFausse},
          {2, "ballon", J::Rien}, // just before the space: joined
          {3, "bal lon", J::Resolu}}},
        // The spoken final e is a syllable of its own.
        {"pomme",
         "pom me",
         {{4, "pomm e", J::CoupeFausse}, {5, "pomme", J::Rien}, {3, "pom me", J::Resolu}}},
        // "ill" stays whole with the vowel after it.
        {"papillon",
         "pa pi llon",
         {{2, "pa pillon", J::Rien},
          {6, "pa pil lon", J::CoupeFausse},
          {7, "pa pillon", J::Rien},
          {5, "pa pi llon", J::Resolu}}},
        // Before the first letter or after the last there is nothing to cut.
        {"moto", "mo to", {{0, "moto", J::Rien}, {4, "moto", J::Rien}, {2, "mo to", J::Resolu}}},
    };
    for (const Cas& c : cas) {
        std::string texte = c.mot;
        for (const Clic& k : c.clics) {
            const ClicCoupe r = CoupeOuJoint(texte, k.p, c.attendu);
            EXPECT_EQ(r.texte, k.texte) << c.mot << " p=" << k.p;
            EXPECT_EQ(r.jugement, k.jugement) << c.mot << " p=" << k.p << " " << r.texte;
            texte = r.texte;
        }
    }
    // A cut the word shows elsewhere costs nothing before the word is complete.
    EXPECT_EQ(CoupeOuJoint("tomate", 2, "to ma te").jugement, J::Rien);
    // Beside a no-break space the text does not change.
    EXPECT_EQ(CoupeOuJoint("a\xA0"
                           "b",
                           2, "a b")
                  .texte,
              "a\xA0"
              "b");
}

TEST(SegmenteEnSyllabes, ClavierSansJugement) {
    // A space typed twice: the second is refused beside the first.
    EXPECT_TRUE(EspaceAdmis("ballon", 3));
    EXPECT_FALSE(EspaceAdmis("bal lon", 3));
    EXPECT_FALSE(EspaceAdmis("bal lon", 4));
    EXPECT_FALSE(EspaceAdmis("a\xA0"
                             "b",
                             1));
    EXPECT_FALSE(EspaceAdmis("moto", 0));
    EXPECT_FALSE(EspaceAdmis("moto", 4));
    // Backspace and Delete take away spaces only.
    EXPECT_TRUE(RetourAdmis("bal lon", 4));
    EXPECT_FALSE(RetourAdmis("bal lon", 3));
    EXPECT_TRUE(RetourAdmis("ballon", 0));
    EXPECT_TRUE(SupprimeAdmis("bal lon", 3));
    EXPECT_FALSE(SupprimeAdmis("bal lon", 4));
    EXPECT_FALSE(SupprimeAdmis("ballon", 6));
}

TEST(SegmenteEnSyllabes, MotsAdmisParNiveau) {
    using test::Entree;
    struct Cas {
        std::string entree;
        bool niveaux[3];
    } cas[] = {
        {Entree("ballon", "b.a.ll.on", "b.a.l.\xA7", "bal.lon", "ba.l\xA7"), {true, true, true}},
        {Entree("pomme", "p.o.mm.e", "p.o.m.*", "pom.me", "po.m*"), {true, true, true}},
        // One syllable; written and spoken syllables that do not match.
        {Entree("lait", "l.ai.t", "l.E.#", "lait", "lE"), {false, false, false}},
        {Entree("abeille", "a.b.e.ill.e", "a.b.E.j.*", "a.bei.lle", "a.bEj"),
         {false, false, false}},
        // A silent letter: not at level 1.
        {Entree("amie", "a.m.i.e", "a.m.i.#", "a.mie", "a.mi"), {false, true, true}},
        // Eleven graphemes: from level 2.
        {Entree("abcdefghijk", "a.b.c.d.e.f.g.h.i.j.k", "a.b.c.d.e.f.g.h.i.j.k", "abcdef.ghijk",
                "abcdef.ghijk"),
         {false, true, true}},
        // The syllable with the lesson's sound "o" has three codes: not at level 1.
        {Entree("trolol", "t.r.o.l.o.l", "t.R.o.l.o.l", "tro.lol", "tRo.lol"), {false, true, true}},
        // A grapheme whose sound no spoken syllable holds; a word written otherwise than
        // its syllables.
        {Entree("taxi", "t.a.x.i", "t.a.ks.i", "ta.xi", "tak.si"), {false, false, false}},
        {Entree("Paris", "P.a.r.i.s", "p.a.R.i.#", "pa.ris", "pa.Ri"), {false, false, false}},
    };
    for (const Cas& c : cas)
        for (int L = 0; L < 3; ++L)
            EXPECT_EQ(MotASegmenter(c.entree, L, "o"), c.niveaux[L])
                << c.entree.substr(0, c.entree.find('\t')) << " L=" << L;
    EXPECT_EQ(TexteAttendu(cas[0].entree), "bal lon");
}

} // namespace
} // namespace voliane

namespace voliane {
namespace {

TEST(SegmenteEnSyllabes, LeClavierNeJugePasLeClicSuivantJuge) {
    test::DossierTemp dossier;
    DefinitDossiers(DossiersParDefaut(dossier.chemin()));
    Alea().FixeGraine(2);
    test::Lexique lex;
    lex.AjouteMot(test::Entree("ballon", "b.a.ll.on", "b.a.l.\xA7", "bal.lon", "ba.l\xA7"), true);
    SegmenteEnSyllabes e(lex.Sources(), ParametresExercice{"1", "FMD", "Lucie", "o", "", "", ""});
    ASSERT_TRUE(e.ChoisitNiveau(0));
    EXPECT_EQ(SerieExercice::MotDe(e.NouveauMot()), "ballon");
    e.Tape("bal lon");
    EXPECT_FALSE(e.Resolu());
    EXPECT_EQ(e.Clique(0), JugementCoupe::Rien); // before the first letter: nothing at all
    EXPECT_FALSE(e.Resolu());
    // A click after the last letter changes nothing and judges the typed text.
    EXPECT_EQ(e.Clique(7), JugementCoupe::Resolu);
    EXPECT_TRUE(e.serieFinie);
    EXPECT_EQ(lex.credits["ballon"], 10);
    EXPECT_EQ(e.Resultat(), "[N]1|[M]1|[J]1|[F]0");
    Alea().LibereGraine();
}

} // namespace
} // namespace voliane
