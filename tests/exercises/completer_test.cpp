#include "exercises/completer.h"

#include <gtest/gtest.h>

#include "exercises/mots_fixture.h"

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

} // namespace
} // namespace voliane
