/*
 * Checks an exercise where a pupil finds a target word wherever it stands in a text, from the
 * drawing of the words to the score. EcritTexte draws the text, TexteEnJeu judges clicks by word
 * index, and OccurrenceMot adds the series, gauge and credits. DisposeTexte and MotTouche turn
 * widths into positions and a point into a word index, with -1 for no word, a value Clique also
 * accepts. Levels count from 0 in the calls and from 1 in the comments.
 */
#include "exercises/occurrence_mot.h"

#include <gtest/gtest.h>

#include "exercises/mots_fixture.h"

namespace voliane {
namespace {

using test::Liste;
using TexteOccurrences = test::GraineFixe<9>;

TEST_F(TexteOccurrences, AuMoinsDeuxFoisLaCible) {
    // The last entry holds a blank word, which must never be drawn; "hippopotame" is seven letters
    // longer than "chat", too far for the last level.
    const ListeTriee lecon = Liste({"05 chat", "05 chaton", "05 rat", "05 hippopotame", "05  "});
    const ListeTriee base;
    for (int niveau = 0; niveau < 3; ++niveau) {
        for (int essai = 0; essai < 100; ++essai) {
            const auto texte = EcritTexte("chat", niveau, lecon, base);
            // 32, 42 and 52 words for the three levels. ASSERT stops the test at the first wrong
            // size.
            ASSERT_EQ(static_cast<int>(texte.size()), 32 + 10 * niveau);
            int occurrences = 0;
            for (const MotDuTexte& m : texte) {
                occurrences += m.occurrence;
                EXPECT_EQ(m.occurrence, m.texte == "chat");
                EXPECT_FALSE(m.texte.empty() || m.texte == " ");
                // At level 3, lengths within three letters of the target's.
                if (niveau == 2) {
                    EXPECT_NE(m.texte, "hippopotame");
                }
            }
            EXPECT_GE(occurrences, 2);
        }
    }
}

TEST_F(TexteOccurrences, LeconSansAutreMot) {
    // No other lesson word of the right length: any other lesson word, then the base's.
    const ListeTriee lecon = Liste({"05 chat", "05 hippopotame"});
    auto texte = EcritTexte("chat", 2, lecon, ListeTriee());
    for (const MotDuTexte& m : texte)
        EXPECT_TRUE(m.texte == "chat" || m.texte == "hippopotame");
    // The lesson has only the target here, so "lune" can come only from the base.
    texte = EcritTexte("chat", 0, Liste({"05 chat"}), Liste({"chat\t[SGO]", "lune\t[SGO]"}));
    for (const MotDuTexte& m : texte)
        EXPECT_TRUE(m.texte == "chat" || m.texte == "lune");
    // Nothing else at all: a text of the target alone, still bounded.
    texte = EcritTexte("chat", 0, Liste({"05 chat"}), ListeTriee());
    EXPECT_EQ(texte.size(), 32u);
}

TEST_F(TexteOccurrences, ChaqueOccurrenceCompteUneFois) {
    TexteEnJeu t({{"chat", true}, {"rat", false}, {"chat", true}});
    using R = TexteEnJeu::Reponse;
    EXPECT_EQ(t.Occurrences(), 2);
    EXPECT_EQ(t.Clique(0), R::Juste);
    EXPECT_EQ(t.Clique(0), R::Rien);
    // A wrong word is judged wrong at each click, unlike a found occurrence, which gives Rien the
    // second time. Once the text is complete, even a wrong word gives Rien.
    EXPECT_EQ(t.Clique(1), R::Faux);
    EXPECT_EQ(t.Clique(1), R::Faux);
    EXPECT_EQ(t.Clique(-1), R::Rien);
    EXPECT_EQ(t.Clique(2), R::Complet);
    EXPECT_EQ(t.Clique(1), R::Rien);
}

using OccurrenceSerie = test::SerieDeMots<10>;

TEST_F(OccurrenceSerie, NiveauxEtCompte) {
    for (const char* m : {"lune", "bol", "rat", "pomme", "tapis", "lit", "crocodile"})
        lex.AjouteMot(test::Entree(m, "x", "x", "x", "x"), true);
    lex.AjouteMot(test::Entree("hibou", "h.i.b.ou", "#.i.b.u", "x", "x"), true);
    OccurrenceMot o(lex.Sources(), {"0", "FMD", "Lucie", "", "", "", ""});
    // Level 1: at most 8 letters, no silent letter.
    EXPECT_EQ(o.MotsDuNiveau(0), 4);
    for (const std::string& e : o.Serie())
        EXPECT_TRUE(e.substr(3) != "crocodile" && e.substr(3) != "hibou") << e;
    EXPECT_EQ(o.MotsDuNiveau(1), 5);
    EXPECT_EQ(o.MotsDuNiveau(2), 6);
    ASSERT_TRUE(o.ChoisitNiveau(0));
    EXPECT_EQ(o.pas, PasJauge(kHauteurJauge, 4));
    const std::string cible = SerieExercice::MotDe(o.DebutItem());
    const auto& mots = o.Texte().Mots();
    // A four-letter target gives 32 words and a three-letter one 34, so the size has to follow the
    // word drawn.
    EXPECT_EQ(static_cast<int>(mots.size()), 40 - 2 * static_cast<int>(cible.size()));
    // Ends as the index of the last word that is not the target.
    int autre = -1;
    std::vector<int> occurrences;
    for (size_t j = 0; j < mots.size(); ++j) {
        if (mots[j].texte == cible)
            occurrences.push_back(static_cast<int>(j));
        else
            autre = static_cast<int>(j);
    }
    ASSERT_GE(occurrences.size(), 2u);
    ASSERT_GE(autre, 0);
    o.Clique(autre);
    // An occurrence counts once; the gauge grows when the last one is found.
    o.Clique(occurrences[0]);
    // The repeated click adds neither a right nor a wrong answer: the only fault counted below is
    // the click on the other word.
    o.Clique(occurrences[0]);
    EXPECT_EQ(o.justes, 1);
    EXPECT_EQ(o.hauteurCurseur, 0);
    for (size_t i = 1; i < occurrences.size(); ++i)
        o.Clique(occurrences[i]);
    EXPECT_EQ(o.justes, static_cast<int>(occurrences.size()));
    EXPECT_EQ(o.fausses, 1);
    EXPECT_EQ(o.hauteurCurseur, o.pas);
    EXPECT_EQ(lex.credits[cible], 8);
    EXPECT_EQ(o.item, 1);
}

TEST(DispositionTexte, LignesEtMotTouche) {
    // Zone 100 wide, margin 5, space 4, lines 10 high.
    const auto p = DisposeTexte({30, 30, 30, 120, 20}, 4, 100, 10, 5);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].x, 5);
    // 5 + 30 + 4 = 39; the next word would start at 39 + 34 = 73.
    EXPECT_EQ(p[1].x, 39);
    EXPECT_EQ(p[2].x, 5); // 73 + 30 > 100: next line
    EXPECT_EQ(p[2].y, 15);
    EXPECT_EQ(p[3].y, 25); // wider than the zone: alone on its line
    EXPECT_EQ(p[3].x, 5);
    EXPECT_EQ(p[4].y, 35);
    // The first word covers x from 5 to 35 and y from 5 to 15.
    EXPECT_EQ(MotTouche(p, 10, 20, 10), 0);
    EXPECT_EQ(MotTouche(p, 10, 37, 10), -1); // between two words
    EXPECT_EQ(MotTouche(p, 10, 5, 10), -1);  // on a bound
    EXPECT_EQ(MotTouche(p, 10, 10, 60), -1); // below the last line
}

} // namespace
} // namespace voliane
