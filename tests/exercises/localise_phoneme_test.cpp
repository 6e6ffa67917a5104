// Locating the grapheme: the words it takes, the gaps between syllables, the letter boxes of
// mode 3 and the penalties of each mode.
#include "exercises/localise_phoneme.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/mise_en_page.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

// The gaps before each grapheme after the first, in twips.
std::vector<int> Ecarts(const LigneGraphemes& l) {
    std::vector<int> e;
    for (size_t j = 1; j < l.graphemes.size(); ++j)
        e.push_back(l.graphemes[j].gauche - l.graphemes[j - 1].gauche - l.graphemes[j - 1].largeur);
    return e;
}

TEST(LocalisePhoneme, EcartsEntreSyllabes) {
    struct Cas {
        std::string entree;
        std::vector<int> ecarts;
    };
    const Cas cas[] = {
        {test::Entree("chapeau", "ch.a.p.eau", "S.a.p.o", "cha.peau", "Sa.po"), {60, 400, 60}},
        // One syllable: no syllable gap, even where its first sound comes back.
        {test::Entree("tete", "t.\xEA.t.e", "t.E.t.#", "t\xEAte", "tEt"), {60, 60, 60}},
        // A silent first letter: the next sounding grapheme starts the second syllable.
        {test::Entree("hibou", "h.i.b.ou", "#.i.b.u", "hi.bou", "i.bu"), {60, 400, 60}},
        // The last syllable repeats its first sound: one gap only.
        {test::Entree("tomate", "t.o.m.a.t.e", "t.o.m.a.t.*", "to.ma.te", "to.ma.t*"),
         {60, 400, 60, 400, 60}},
        {test::Entree("tarte", "t.a.r.t.e", "t.a.R.t.*", "tar.te", "taR.t*"), {60, 60, 400, 60}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Ecarts(LocalisePhoneme::DisposeGraphemes(c.entree, "o", 1, false)), c.ecarts)
            << c.entree;
    // Centred as if every gap were 60 twips; Courier New 72 is 864 twips a letter.
    const LigneGraphemes l = LocalisePhoneme::DisposeGraphemes(cas[0].entree, "o", 0, false);
    EXPECT_EQ(LargeurCourier(1, 72), 864);
    const int total = (2 + 1 + 1 + 3) * 864 + 4 * 60;
    EXPECT_EQ(l.graphemes[0].gauche, 3360 + (6000 - total) / 2);
    EXPECT_EQ(l.hautEtiquettes, 840 + 6000 + 500);
    EXPECT_EQ(l.modele, "eau"); // the grapheme to find, shown at level 1 in mode 1
    EXPECT_TRUE(l.boites.empty());
    EXPECT_EQ(LocalisePhoneme::DisposeGraphemes(cas[0].entree, "o", 1, false).modele, "");
}

TEST(LocalisePhoneme, BoitesDesLettres) {
    // é, l, a, ç, g, ï: accent, tall, short, cedilla, hanging, diaeresis; "on" gives two
    // boxes of one grapheme.
    const std::string garcon =
        test::Entree("gar\xE7on", "g.a.r.\xE7.on", "g.a.R.s.\xA7", "gar.\xE7on", "gaR.s\xA7");
    const LigneGraphemes l = LocalisePhoneme::DisposeGraphemes(garcon, "s", 0, true);
    ASSERT_EQ(l.boites.size(), 6u);
    const int images[] = {420, 400, 400, 460, 400, 400};
    const int graphemes[] = {0, 1, 2, 3, 4, 4};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(l.boites[i].image, images[i]) << i;
        EXPECT_EQ(l.boites[i].grapheme, graphemes[i]) << i;
    }
    // Each box one letter wide, from its grapheme's left edge; the syllable gap kept.
    EXPECT_EQ(l.boites[0].gauche, l.graphemes[0].gauche);
    EXPECT_EQ(l.boites[5].gauche, l.boites[4].gauche + 864);
    EXPECT_EQ(l.boites[3].gauche - (l.boites[2].gauche + 864), 400);
    // The written line, hidden under the boxes, ends just above the panel's bottom edge
    // (10500 twips) instead of 500 twips below a box's height under the picture.
    EXPECT_EQ(l.hauteur, 1631);
    EXPECT_EQ(l.hautEtiquettes, 10500 - 1631 - 60);
    EXPECT_EQ(l.hautBoites, l.hautEtiquettes - l.hauteur - 100);
    EXPECT_EQ(l.modele, "");

    const std::string mais = test::Entree("ma\xEFs", "m.a.\xEF.s", "m.a.i.s", "ma.\xEFs", "ma.is");
    const std::string eleve =
        test::Entree("\xE9l\xE8ve", "\xE9.l.\xE8.v.e", "e.l.E.v.#", "\xE9.l\xE8ve", "e.lEv");
    EXPECT_EQ(LocalisePhoneme::DisposeGraphemes(mais, "a", 1, true).boites[2].image, 470);
    const auto e = LocalisePhoneme::DisposeGraphemes(eleve, "l", 1, true).boites;
    EXPECT_EQ(e[0].image, 430);
    EXPECT_EQ(e[1].image, 410);
    EXPECT_EQ(e[2].image, 440);
    // At level 3 the boxes only count the letters.
    for (const BoitePlacee& b : LocalisePhoneme::DisposeGraphemes(garcon, "s", 2, true).boites)
        EXPECT_EQ(b.image, 400);
}

TEST(LocalisePhoneme, MotsRetenus) {
    struct Cas {
        std::string entree;
        bool niveau1, niveau3;
    };
    const Cas cas[] = {
        {test::Entree("chapeau", "ch.a.p.eau", "S.a.p.o", "cha.peau", "Sa.po"), true, true},
        // A silent letter, or the sound in a syllable of three codes: not at level 1.
        {test::Entree("sirop", "s.i.r.o.p", "s.i.R.o.#", "si.rop", "si.Ro"), false, true},
        {test::Entree("trompe", "t.r.o.m.p.e", "t.R.o.m.p.*", "trom.pe", "tRo.mp*"), false, true},
        // The sound twice; a grapheme sounding across two syllables (taxi's x).
        {test::Entree("polo", "p.o.l.o", "p.o.l.o", "po.lo", "po.lo"), false, false},
        {test::Entree("toxo", "t.o.x.i", "t.o.ks.i", "tok.si", "tok.si"), false, false},
        // No grapheme of the sound: no answer to give.
        {test::Entree("lapin", "l.a.p.in", "l.a.p.5", "la.pin", "la.p5"), false, false},
        // Fourteen graphemes: more than the thirteen labels.
        {test::Entree("abcdefghijklmo", "a.b.c.d.e.f.g.h.i.j.k.l.m.o",
                      "a.b.k.d.e.f.g.a.i.Z.k.l.m.o", "abcdefg.hijklmo", "abkdefg.aiZklmo"),
         false, false},
        // A long row would run under the right-hand buttons.
        {test::Entree("anticonstitutionnellemo", "anticonstitu.tionnellemo", "a.o", "anti.mo",
                      "a.o"),
         false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LocalisePhoneme::Candidat(c.entree, "o", 0, false), c.niveau1) << c.entree;
        EXPECT_EQ(LocalisePhoneme::Candidat(c.entree, "o", 2, true), c.niveau3) << c.entree;
    }
}

class LocalisePhonemeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(dossier.chemin()));
        lex.AjouteMot(test::Entree("chapeau", "ch.a.p.eau", "S.a.p.o", "cha.peau", "Sa.po"), true);
    }
    void TearDown() override { Alea().LibereGraine(); }
    test::DossierTemp dossier;
    test::Lexique lex;
};

TEST_F(LocalisePhonemeTest, PenaliteSelonLeMode) {
    for (const char* mode : {"1", "3"}) {
        LocalisePhoneme e(lex.Sources(), {"1", "FMD", "Lucie", "o", mode, "", ""});
        ASSERT_TRUE(e.ChoisitNiveau(0));
        e.DebutItem();
        EXPECT_EQ(e.Choisit(1), ChoixPartie::Faux);
        EXPECT_EQ(e.Choisit(1), ChoixPartie::Rien); // once per grapheme
        EXPECT_EQ(e.Choisit(3), ChoixPartie::Juste);
        EXPECT_EQ(e.Choisit(3), ChoixPartie::Suivant);
        EXPECT_EQ(e.palmiers[0], std::string(mode) == "1" ? "070" : "090") << mode;
        EXPECT_EQ(e.Resultat(), "[N]1|[M]1|[J]1|[F]1");
    }
    EXPECT_EQ(lex.credits["chapeau"], 16);
}

TEST_F(LocalisePhonemeTest, MotCommencantParLeSon) {
    lex.AjouteMot(test::Entree("orage", "o.r.a.g.e", "o.R.a.Z.*", "o.rage", "o.RaZ*"), true);
    int avec = 0;
    for (int graine = 1; graine <= 200; ++graine) {
        Alea().FixeGraine(static_cast<std::uint64_t>(graine));
        LocalisePhoneme e(lex.Sources(), {"1", "FMD", "Lucie", "o", "1", "", ""});
        e.niveau = 1;
        e.PrepareListe();
        avec += e.tailleSerie == 2 ? 1 : 0;
    }
    // Three preparations in ten, give or take the draw.
    EXPECT_GT(avec, 35);
    EXPECT_LT(avec, 85);
}

} // namespace
} // namespace voliane
