#include "exercises/mot_cache.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "exercises/mots_fixture.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using test::Liste;
using MotCacheGrille = test::GraineFixe<7>;

TEST_F(MotCacheGrille, LeMotUneSeuleFoisSurUneLeconDeDeuxMots) {
    // The only other word contains the hidden one; the base's are the filler then.
    const ListeTriee lecon = Liste({"05 chat", "05 chaton"});
    const ListeTriee base = Liste(
        {"chat\t[SGO]ch.a.t", "chaton\t[SGO]ch.a.t.on", "tacha\t[SGO]t.a.ch.a", "ach\t[SGO]a.ch"});
    for (int essai = 0; essai < 300; ++essai) {
        for (int n : {8, 10}) {
            const GrilleMot g = ConstruitGrille("chat", n, lecon, base);
            ASSERT_EQ(g.lettres.size(), static_cast<size_t>(n * n));
            EXPECT_EQ(g.lettres.substr(g.ligne * n + g.colonne, 4), "chat");
            EXPECT_EQ(OccurrencesDansGrille(g, "chat"), 1) << g.lettres;
            EXPECT_LE(g.colonne, n - 4);
        }
    }
}

TEST_F(MotCacheGrille, RemplissageBorne) {
    // A lesson of one word, a base that holds nothing else: letters of the alphabet.
    const ListeTriee lecon = Liste({"05 papa"});
    const GrilleMot g = ConstruitGrille("papa", 8, lecon, lecon);
    EXPECT_EQ(OccurrencesDansGrille(g, "papa"), 1);
    // The filler never holds a word that contains the hidden one, in either case.
    const ListeTriee autre = Liste({"05 Papa", "05 lune", "05 papa"});
    for (int essai = 0; essai < 50; ++essai) {
        const GrilleMot h = ConstruitGrille("papa", 8, autre, autre);
        EXPECT_EQ(OccurrencesDansGrille(h, "papa"), 1);
        for (size_t k = 0; k < h.lettres.size(); ++k) {
            if (!h.DuMot(static_cast<int>(k))) {
                EXPECT_EQ(std::string("pPaA").find(h.lettres[k]), std::string::npos) << h.lettres;
            }
        }
    }
    // A word as long as the grid fills its row.
    const GrilleMot plein = ConstruitGrille("crocodiles", 10, autre, autre);
    EXPECT_EQ(plein.colonne, 0);
}

TEST_F(MotCacheGrille, Cliques) {
    GrilleMot g;
    g.taille = 3;
    g.lettres = "abcluexyz";
    g.ligne = 1;
    g.colonne = 0;
    g.longueur = 2;
    CasesMotCache c(g);
    using R = CasesMotCache::Reponse;
    // A wrong cell counts each time; a found letter once.
    EXPECT_EQ(c.Clique(0), R::Faux);
    EXPECT_EQ(c.Clique(0), R::Faux);
    EXPECT_EQ(c.Clique(3), R::Juste);
    EXPECT_EQ(c.Clique(3), R::Rien);
    EXPECT_EQ(c.Clique(4), R::Complet);
    // Complete: only the word stays coloured, nothing answers any more.
    EXPECT_EQ(c.Etat(1), EtatCase::Eteinte);
    EXPECT_EQ(c.Etat(0), EtatCase::Fausse);
    EXPECT_EQ(c.Etat(4), EtatCase::Trouvee);
    EXPECT_EQ(c.Clique(5), R::Rien);
    EXPECT_EQ(c.Clique(0), R::Rien);
}

using MotCacheSerie = test::SerieDeMots<8>;

TEST_F(MotCacheSerie, MotsParNiveauEtScore) {
    for (const char* m : {"lune", "bol", "rat", "pomme", "tapis", "lit", "mur"})
        lex.AjouteMot(test::Entree(m, "x", "x", "x", "x"), true);
    lex.AjouteMot(test::Entree("hibou", "h.i.b.ou", "#.i.b.u", "x", "x"), true);
    lex.AjouteMot(test::Entree("crocodile", "x", "x", "x", "x"), true);
    lex.AjouteMot(test::Entree("hippopotame", "x", "x", "x", "x"), true);
    Mot_Cache m(lex.Sources(), {"1", "FMD", "Lucie", "", "", "", ""});
    EXPECT_EQ(m.MotsDuNiveau(0), 6); // seven short words without a silent letter, six kept
    EXPECT_EQ(m.MotsDuNiveau(1), 8);
    for (const std::string& e : m.Serie())
        EXPECT_NE(e.substr(3), "hippopotame");
    ASSERT_TRUE(m.ChoisitNiveau(0));
    const std::string mot = SerieExercice::MotDe(m.DebutItem());
    const GrilleMot& g = m.Cases().Grille();
    EXPECT_EQ(g.taille, 8);
    const int debut = g.ligne * g.taille + g.colonne;
    const int ailleurs = debut == 0 ? g.taille * g.taille - 1 : 0;
    // Each letter steps the palm tree, each wrong cell costs 20; the word counts once.
    m.Clique(ailleurs);
    m.Clique(ailleurs);
    EXPECT_EQ(m.palmiers[0], "060");
    for (int i = 0; i < static_cast<int>(mot.size()); ++i)
        m.Clique(debut + i);
    EXPECT_EQ(m.palmiers[0], mot.size() == 3 ? "090" : "100") << mot;
    EXPECT_EQ(m.justes, 1);
    EXPECT_EQ(m.fausses, 2);
    EXPECT_EQ(lex.credits[mot], 8);
    EXPECT_EQ(m.item, 1);
}

} // namespace
} // namespace voliane
