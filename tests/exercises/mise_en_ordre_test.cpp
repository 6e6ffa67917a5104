#include "exercises/mise_en_ordre.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "exercises/melange_pieces.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using test::Entree;

const std::string kPapa = Entree("papa", "p.a.p.a", "p.a.p.a", "pa.pa", "pa.pa");
const std::string kTomate = Entree("tomate", "t.o.m.a.t.e", "t.o.m.a.t.*", "to.ma.te", "to.ma.t*");

std::string Joint(const std::vector<std::string>& pieces, const std::vector<int>& ordre) {
    std::string s;
    for (int i : ordre)
        s += pieces[static_cast<size_t>(i)];
    return s;
}

TEST(MiseEnOrdre, LeMelangeNeRendJamaisLeMotEnOrdre) {
    struct Cas {
        std::vector<std::string> pieces;
    } cas[] = {{{"p", "a", "p", "a"}},
               {{"ta", "pis"}},
               {{"a", "n", "n", "a"}},
               {{"to", "ma", "te"}},
               {{"ch", "a", "t"}}};
    for (const Cas& c : cas) {
        const std::string mot = voliane::Joint(c.pieces, "");
        for (int graine = 0; graine < 200; ++graine) {
            Alea().FixeGraine(static_cast<std::uint64_t>(graine));
            const std::vector<int> ordre = MelangePieces(c.pieces, {mot});
            ASSERT_EQ(ordre.size(), c.pieces.size());
            EXPECT_NE(Joint(c.pieces, ordre), mot) << mot << " graine " << graine;
        }
    }
    // Pieces all the same cannot be mixed: the draw still ends.
    const std::vector<std::string> memes = {"o", "o", "o"};
    EXPECT_EQ(Joint(memes, MelangePieces(memes, {"ooo"})), "ooo");
    Alea().LibereGraine();
}

TEST(MiseEnOrdre, PiecesEtMotsAdmis) {
    EXPECT_EQ(PiecesDuMot(kTomate, 1), (std::vector<std::string>{"t", "o", "m", "a", "t", "e"}));
    EXPECT_EQ(PiecesDuMot(kTomate, 2), (std::vector<std::string>{"t", "o", "m", "a", "t", "e"}));
    EXPECT_EQ(PiecesDuMot(kTomate, 3), (std::vector<std::string>{"to", "ma", "te"}));
    const std::string seize =
        Entree("abcdefghijklmnop", "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p",
               "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p", "abcdefgh.ijklmnop", "abcdefgh.ijklmnop");
    struct Cas {
        std::string entree;
        int mode;
        bool niveaux[3];
    } cas[] = {
        // Two syllables never in mode 3; three from level 1.
        {kPapa, 3, {false, false, false}},
        {kTomate, 3, {true, true, true}},
        {kPapa, 2, {true, true, true}},
        // Eight letters: from level 2 in mode 2; eight graphemes pass at level 1.
        {Entree("elephant", "e.l.e.ph.a.n.t", "e.l.e.f.a.n.t", "e.le.phant", "e.le.fant"),
         2,
         {false, true, true}},
        {Entree("abcdefgh", "a.b.c.d.e.f.g.h", "a.b.c.d.e.f.g.h", "abcd.efgh", "abcd.efgh"),
         1,
         {true, true, true}},
        // Sixteen graphemes pass the level-3 filter but not the fifteen labels.
        {seize, 1, {false, false, false}},
        // A silent letter is kept out of level 1 only; so is a long syllable with the sound.
        {Entree("souris", "s.ou.r.i.s", "s.u.R.i.#", "sou.ris", "su.Ri"), 2, {false, true, true}},
        {Entree("orange", "o.r.an.ge", "o.R.@.Z", "o.ran.ge", "o.R@Z"), 1, {true, true, true}},
        {Entree("poteau", "p.o.t.eau", "p.o.t.o", "po.teau", "po.to"), 1, {true, true, true}},
        {Entree("gros", "g.r.o.s", "g.R.o.#", "gros", "gRo"), 2, {false, true, true}},
        {Entree("trot", "t.r.o.t", "t.R.o.t", "trot", "tRot"), 2, {false, true, true}},
        // Graphemes that do not spell the word could never be rebuilt.
        {Entree("Lola", "l.o.l.a", "l.o.l.a", "lo.la", "lo.la"), 1, {false, false, false}},
    };
    for (const Cas& c : cas)
        for (int L = 0; L < 3; ++L)
            EXPECT_EQ(MotAOrdonner(c.entree, c.mode, L, "o"), c.niveaux[L])
                << c.entree.substr(0, c.entree.find('\t')) << " mode " << c.mode << " L=" << L;
}

TEST(MiseEnOrdre, DeuxPiecesPareillesSontInterchangeables) {
    Alea().FixeGraine(3);
    const std::string papaye =
        Entree("papaye", "p.a.p.a.y.e", "p.a.p.a.j.*", "pa.pa.ye", "pa.pa.j*");
    // In each mode the two identical pieces may come in either order.
    struct Cas {
        std::string entree;
        int mode;
        std::vector<int> clics;
    } cas[] = {{kPapa, 1, {2, 3, 0, 1}}, {kPapa, 2, {0, 3, 2, 1}}, {papaye, 3, {1, 0, 2}}};
    for (const Cas& c : cas) {
        LignePieces l;
        const std::string mot = SerieExercice::MotDe(c.entree);
        l.Debute(PiecesDuMot(c.entree, c.mode), mot, false);
        for (size_t k = 0; k + 1 < c.clics.size(); ++k)
            EXPECT_EQ(l.Clic(c.clics[k]), ClicPiece::Posee) << mot << " mode " << c.mode;
        EXPECT_EQ(l.Clic(c.clics.back()), ClicPiece::Juste) << mot << " mode " << c.mode;
        EXPECT_TRUE(l.Reconstruit());
        EXPECT_EQ(l.Clic(0), ClicPiece::Suivant);
    }
    Alea().LibereGraine();
}

TEST(MiseEnOrdre, ArrangementsFauxEtReprises) {
    Alea().FixeGraine(5);
    LignePieces l;
    // Level 1: the word first stands in order on the line; a click mixes it.
    l.Debute(PiecesDuMot(kTomate, 3), "tomate", true);
    EXPECT_EQ(l.Lu(), "tomate");
    EXPECT_EQ(l.Clic(0), ClicPiece::Melange);
    EXPECT_TRUE(l.Ligne().empty());
    EXPECT_NE(Joint(l.Pieces(), l.Rangee()), "tomate");
    EXPECT_EQ(l.Clic(2), ClicPiece::Posee);
    EXPECT_EQ(l.Clic(2), ClicPiece::Reprise); // taking back is never wrong
    EXPECT_EQ(l.Clic(1), ClicPiece::Posee);
    EXPECT_EQ(l.Clic(0), ClicPiece::Posee);
    EXPECT_EQ(l.Clic(2), ClicPiece::Faux);
    EXPECT_EQ(l.Lu(), "matote");
    // Taking one back and putting it at the end again, still wrong, counts again.
    EXPECT_EQ(l.Clic(0), ClicPiece::Reprise);
    EXPECT_EQ(l.Clic(0), ClicPiece::Faux);
    EXPECT_EQ(l.Lu(), "mateto");
    for (int i : {1, 0, 2})
        l.Clic(i); // all back home
    EXPECT_TRUE(l.Ligne().empty());
    EXPECT_EQ(l.Clic(0), ClicPiece::Posee);
    EXPECT_EQ(l.Clic(1), ClicPiece::Posee);
    EXPECT_EQ(l.Clic(2), ClicPiece::Juste);
    Alea().LibereGraine();
}

} // namespace
} // namespace voliane

namespace voliane {
namespace {

TEST(MiseEnOrdre, SerieParNiveauEtCredits) {
    test::DossierTemp dossier;
    DefinitDossiers(DossiersParDefaut(dossier.chemin()));
    Alea().FixeGraine(9);
    test::Lexique lex;
    for (int i = 0; i < 20; ++i) {
        const std::string m = std::string("ma") + static_cast<char>('a' + i) + "i";
        lex.AjouteMot(
            Entree(m, "m.a." + m.substr(2, 1) + ".i", "m.a.l.i", "ma." + m.substr(2), "ma.li"),
            true);
    }
    MiseEnOrdre e(lex.Sources(), ParametresExercice{"1", "FMD", "Lucie", "o", "2", "", ""});
    for (int L = 0; L < 3; ++L)
        EXPECT_EQ(e.MotsDuNiveau(L), 4 * L + 8) << L;
    // No word of three syllables in mode 3: too few words at every level.
    MiseEnOrdre syllabes(lex.Sources(), ParametresExercice{"1", "FMD", "Lucie", "o", "3", "", ""});
    EXPECT_EQ(syllabes.MotsDuNiveau(2), -1);

    e.niveau = 0;
    e.PrepareListe();
    for (int item = 0; item <= e.dernierItem; ++item) {
        const std::string mot = SerieExercice::MotDe(e.NouveauMot());
        EXPECT_TRUE(e.Ligne().EnOrdre());
        e.Melange();
        for (int i = 0; i < 4; ++i)
            e.Clique(i);
        EXPECT_TRUE(e.Ligne().Reconstruit()) << mot;
        EXPECT_EQ(e.serieFinie, item == e.dernierItem);
        // Every word rebuilt is credited 12, but the last of the series.
        EXPECT_EQ(lex.credits[mot], item < e.dernierItem ? 12 : 0) << mot;
    }
    EXPECT_EQ(e.Resultat(), "[N]1|[M]8|[J]8|[F]0");
    Alea().LibereGraine();
}

} // namespace
} // namespace voliane
