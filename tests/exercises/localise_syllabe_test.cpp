// Locating the syllable: the words it takes, the row of syllables and boxes, the choices.
#include "exercises/localise_syllabe.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/mise_en_page.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

TEST(LocaliseSyllabe, MotsRetenus) {
    struct Cas {
        std::string entree;
        bool niveau1, niveau2;
    };
    const Cas cas[] = {
        {test::Entree("moto", "m.o.t.o", "m.o.t.i", "mo.ti", "mo.ti"), true, true},
        // One syllable, six syllables, the sound twice, written and spoken counts apart.
        {test::Entree("pot", "p.o.t", "p.o.#", "pot", "po"), false, false},
        {test::Entree("rococococo", "r", "R.o", "ro.ca.ca.ca.ca.ca", "Ro.ka.ka.ka.ka.ka"), false,
         false},
        {test::Entree("polo", "p.o.l.o", "p.o.l.o", "po.lo", "po.lo"), false, false},
        {test::Entree("poteau", "p.o.t.eau", "p.o.t.a", "po.teau", "po.ta.a"), false, false},
        // The sound in a spoken syllable of three codes: from level 2 only.
        {test::Entree("trompe", "t.r.o.m.p.e", "t.R.o.m.p.*", "trom.pe", "tRo.mp*"), false, true},
        {test::Entree("rose", "r.o.s.e", "R.o.z.*", "ro.se", "Ro.z*", "02", "1"), false, false},
        // No spoken syllable holds the sound: no answer to give.
        {test::Entree("lapin", "l.a.p.in", "l.a.p.5", "la.pin", "la.p5"), false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LocaliseSyllabe::Candidat(c.entree, "o", 0), c.niveau1) << c.entree;
        EXPECT_EQ(LocaliseSyllabe::Candidat(c.entree, "o", 1), c.niveau2) << c.entree;
    }
}

TEST(LocaliseSyllabe, BoitesDeLaLargeurDesSyllabes) {
    const std::string chapeau =
        test::Entree("chapeau", "ch.a.p.eau", "S.a.p.o", "cha.peau", "Sa.po");
    const RangeeSyllabes r = LocaliseSyllabe::DisposeSyllabes(chapeau, "o");
    ASSERT_EQ(r.syllabes.size(), 2u);
    // Courier New 48: 576 twips a letter (1229/2048 of an em of 960 twips).
    EXPECT_EQ(r.syllabes[0].largeur, 1728);
    EXPECT_EQ(r.syllabes[1].largeur, 2304);
    EXPECT_EQ(LargeurCourier(1, 48), 576);
    EXPECT_EQ(r.hauteur, 1088);
    // Centred under the picture frame, 60 twips apart; boxes above the written line.
    const int total = 1728 + 60 + 2304 + 60;
    EXPECT_EQ(r.syllabes[0].gauche, 3360 + (6000 - total) / 2);
    EXPECT_EQ(r.syllabes[1].gauche, r.syllabes[0].gauche + 1728 + 60);
    EXPECT_EQ(r.hautBoites, 840 + 6000 + 300);
    EXPECT_EQ(r.hautEtiquettes, 840 + 6000 + 1088 + 400);
    EXPECT_FALSE(r.syllabes[0].son);
    EXPECT_TRUE(r.syllabes[1].son);
}

TEST(LocaliseSyllabe, ChoixDUneSyllabe) {
    test::DossierTemp dossier;
    DefinitDossiers(DossiersParDefaut(dossier.chemin()));
    test::Lexique lex;
    lex.AjouteMot(test::Entree("domino", "d.o.m.i.n.i", "d.o.m.i.n.i", "do.mi.ni", "do.mi.ni"),
                  true);
    LocaliseSyllabe e(lex.Sources(), {"1", "FMD", "Lucie", "o", "1", "", ""});
    EXPECT_EQ(e.Titre(), "Voliane - Localiser la syllabe - (Lucie)");
    ASSERT_TRUE(e.ChoisitNiveau(2));
    EXPECT_FALSE(e.DitLeMot()); // level 3: the picture only
    EXPECT_TRUE(e.Boites());
    e.DebutItem();
    EXPECT_EQ(e.Choisit(2), ChoixPartie::Faux);
    EXPECT_EQ(e.Choisit(2), ChoixPartie::Rien); // one penalty per syllable
    EXPECT_EQ(e.Choisit(1), ChoixPartie::Faux);
    EXPECT_EQ(e.Etat(0), EtatPartie::Couverte);
    EXPECT_EQ(e.Choisit(0), ChoixPartie::Juste);
    EXPECT_EQ(e.palmiers[0], "070");
    EXPECT_EQ(e.imagesPalmiers[0], "bilan4.gif");
    EXPECT_EQ(lex.credits["domino"], 8);
    EXPECT_EQ(e.Etat(1), EtatPartie::Choisie);
    EXPECT_EQ(e.Choisit(1), ChoixPartie::Rien);
    EXPECT_EQ(e.Choisit(0), ChoixPartie::Suivant);
    EXPECT_TRUE(e.serieFinie);
    EXPECT_EQ(e.Resultat(), "[N]3|[M]1|[J]1|[F]2");
}

} // namespace
} // namespace voliane
