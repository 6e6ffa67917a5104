#include "exercises/completer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/dossiers.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

// The pieces as text, a blank in brackets.
std::string Montre(const std::vector<PieceMot>& pieces) {
    std::string r;
    for (const PieceMot& p : pieces)
        r += (r.empty() ? "" : " ") + (p.blanc ? "[" + p.texte + "]" : p.texte);
    return r;
}

TEST(Completer, BlancsDUneLeconDePhoneme) {
    const std::string chapeau =
        test::Entree("chapeau", "ch.a.p.eau", "S.a.p.o", "cha.peau", "Sa.po");
    const std::string moto = test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to");
    // An o that spells another sound, or a grapheme the lesson does not teach, stays written.
    const std::string oignon = test::Entree("oignon", "oi.gn.on", "wa.N.§", "oi.gnon", "wa.N§");
    const std::string auto_ = test::Entree("moteau", "m.o.t.eau", "m.O.t.o", "mo.teau", "mO.to");
    EXPECT_EQ(Montre(PiecesDuMot(chapeau, "o", "o.au.eau", "")), "ch a p [eau]");
    EXPECT_EQ(Montre(PiecesDuMot(moto, "o", "o.au.eau", "")), "m [o] t [o]");
    EXPECT_EQ(Montre(PiecesDuMot(oignon, "o", "o.au.eau", "")), "oi gn on");
    EXPECT_EQ(Montre(PiecesDuMot(auto_, "o", "o.au", "")), "m o t eau");
    EXPECT_FALSE(AUnBlanc(PiecesDuMot(oignon, "o", "o.au.eau", "")));
}

TEST(Completer, BlancsDUneLeconDeGraphies) {
    struct Cas {
        std::string sso, ssp, graphies, attendu;
    } cas[] = {
        // A c whose spoken syllable holds no k stays written.
        {"cy.cle", "si.kl@", "c/k.k", "cy [c] le"},
        {"coin", "kw5", "oin/w.ouin/w", "c [oin]"},
        {"cha.peau", "Sa.po", "eau.au", "cha p [eau]"},
        // A blank once made is kept whole when a shorter spelling follows.
        {"chat", "Sa", "ch.h", "[ch] at"},
        {"ba.ba", "ba.ba", "b", "[b] a [b] a"},
    };
    for (const Cas& c : cas) {
        const std::string e = test::Entree("mot", "m.o.t", "m.o.t", c.sso, c.ssp);
        EXPECT_EQ(Montre(PiecesDuMot(e, "", "", c.graphies)), c.attendu) << c.sso;
    }
}

TEST(Completer, Choix) {
    EXPECT_EQ(ChoixCompleter("o", "o.au..eau.au", "x.y"),
              (std::vector<std::string>{"o", "au", "eau"}));
    EXPECT_EQ(ChoixCompleter("", "o.au", "c/k.k.qu/k..c"),
              (std::vector<std::string>{"c", "k", "qu"}));
}

TEST(Completer, RemplissageDesBlancs) {
    const std::string moto = test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to");
    MotACompleter m(PiecesDuMot(moto, "o", "o.au.eau", ""), {"o", "au", "eau"});
    EXPECT_EQ(m.ChoixLePlusLong(), "eau");
    EXPECT_EQ(m.PremierBlanc(), 1);
    using R = MotACompleter::Reponse;
    EXPECT_EQ(m.Choisit(2), R::Faux);
    // A refused choice does nothing until a right one restores the choices.
    EXPECT_EQ(m.Choisit(2), R::Rien);
    EXPECT_EQ(m.Etat(2), EtatChoix::Refuse);
    EXPECT_EQ(m.Choisit(0), R::Juste);
    EXPECT_EQ(m.Etat(2), EtatChoix::Normal);
    EXPECT_EQ(m.Etat(0), EtatChoix::Choisi);
    EXPECT_EQ(m.PremierBlanc(), 3);
    EXPECT_EQ(m.Choisit(1), R::Faux);
    EXPECT_EQ(m.Choisit(0), R::Complet);
    // The word is whole: any choice goes on.
    EXPECT_EQ(m.Choisit(1), R::Suivant);
    EXPECT_EQ(m.PremierBlanc(), -1);
}

using CompleterSerie = test::SerieDeMots<4>;

TEST_F(CompleterSerie, MotSansBlancEtGraphemesParNiveau) {
    lex.AjouteMot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true);
    lex.AjouteMot(test::Entree("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to"), true);
    // No grapheme of the lesson spells its o: no blank, never asked.
    lex.AjouteMot(test::Entree("oignon", "oi.gn.on", "wa.N.\xA7", "oi.gnon", "wa.N\xA7"), true);
    // Nine graphemes: level 2 and up.
    lex.AjouteMot(test::Entree("motocross", "m.o.t.o.c.r.o.ss.e", "m.o.t.o.k.R.o.s.#",
                               "mo.to.cross", "mo.to.kRos"),
                  true);
    Completer c(lex.Sources(), {"1", "FMD", "Lucie", "o", "", "o.au.eau", ""});
    EXPECT_EQ(c.MotsDuNiveau(0), 2);
    EXPECT_EQ(c.MotsDuNiveau(1), 3);
    for (const std::string& e : c.Serie())
        EXPECT_NE(e.substr(3), "oignon");
    // A spelling lesson: the same rule on its spellings.
    Completer g(lex.Sources(), {"1", "FMD", "Lucie", "", "", "", "eau.ss"});
    EXPECT_EQ(g.MotsDuNiveau(2), 2);
}

TEST_F(CompleterSerie, CreditsEtFinDeSerie) {
    lex.AjouteMot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"), true);
    lex.AjouteMot(test::Entree("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to"), true);
    Completer c(lex.Sources(), {"1", "FMD", "Lucie", "o", "", "o.au.eau", ""});
    ASSERT_TRUE(c.ChoisitNiveau(0));
    std::vector<std::string> mots;
    for (int item = 0; item < 2; ++item) {
        mots.push_back(SerieExercice::MotDe(c.DebutItem()));
        const std::vector<std::string> reponses = mots.back() == "moto"
                                                      ? std::vector<std::string>{"o", "o"}
                                                      : std::vector<std::string>{"eau"};
        if (item == 0) {
            EXPECT_EQ(c.Choisit(1), MotACompleter::Reponse::Faux); // au
            EXPECT_EQ(c.palmiers[0], "080");
        }
        for (const std::string& r : reponses) {
            const auto& choix = c.Choix();
            const int j =
                static_cast<int>(std::find(choix.begin(), choix.end(), r) - choix.begin());
            c.Choisit(j);
        }
        EXPECT_TRUE(c.Mot().Complet());
    }
    EXPECT_TRUE(c.serieFinie);
    EXPECT_EQ(c.Resultat(), "[N]1|[M]2|[J]3|[F]1");
    // The first word is credited 12, the last of the series nothing.
    EXPECT_EQ(lex.credits[mots[0]], 12);
    EXPECT_EQ(lex.credits.count(mots[1]), 0u);
}

} // namespace
} // namespace voliane
