/*
 * Checks the common base of the exercise screens: first the free functions for levels, scores,
 * shuffles and file names, mostly from tables of inputs and expected results, then a series run
 * through a small subclass of SerieExercice. In that run ChoisitNiveau leads to PrepareListe,
 * which passes the level's word count to FixeSerie; the count decides whether the level is played,
 * another is tried or a message is shown. NoteReponse and TermineItem then move the score and end
 * the series. The random generator and the folders are shared state, so they are set before the
 * calls that depend on them.
 */
#include "exercises/coquille.h"
#include "exercises/exercices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

// A character's position is its level, and X switches that level off. A missing position leaves
// its level on, so "X" gives false, true, true; anything past the third is ignored, as in "FXDX".
TEST(Coquille, NiveauxActifs) {
    struct Cas {
        const char* niveaux;
        std::array<bool, 3> actifs;
    } cas[] = {{"FMD", {true, true, true}},
               {"XMX", {false, true, false}},
               {"X", {false, true, true}},
               {"", {true, true, true}},
               {"FXDX", {true, false, true}}};
    for (const Cas& c : cas)
        EXPECT_EQ(ActiveNiveaux(c.niveaux), c.actifs) << c.niveaux;
}

TEST(Coquille, PalmiersEtJauge) {
    // The step is added to the tag, an empty tag counting as 0, and the sum is held between 0 and
    // 100: 100 + 5 stays 100, 10 - 20 gives 000. The pairs 9/10 and 89/90 sit on either side of a
    // change of picture.
    struct Cas {
        const char* tag;
        int pas;
        const char* tagApres;
        const char* image;
    } cas[] = {{"100", 5, "100", "bilan5.gif"},   {"010", -20, "000", "bilan0.gif"},
               {"", 90, "090", "bilan5.gif"},     {"", 89, "089", "bilan4.gif"},
               {"100", -20, "080", "bilan4.gif"}, {"080", 5, "085", "bilan4.gif"},
               {"", 9, "009", "bilan0.gif"},      {"", 10, "010", "bilan1.gif"}};
    for (const Cas& c : cas) {
        const int s = ScoreApresPas(c.tag, c.pas);
        EXPECT_EQ(TagPalmier(s), c.tagApres) << c.tag << " " << c.pas;
        EXPECT_EQ(ImagePalmier(s), c.image) << c.tag << " " << c.pas;
    }
    EXPECT_EQ(PasJauge(kHauteurJauge, 10), 524);
    // With no items the step is 0 instead of a division by zero.
    EXPECT_EQ(PasJauge(kHauteurJauge, 0), 0);
}

TEST(Coquille, ResultatEtTitre) {
    // Levels count from 0 in the code and from 1 in the text.
    EXPECT_EQ(ChaineResultat(1, 15, 14, 3), "[N]2|[M]15|[J]14|[F]3");
    EXPECT_EQ(ChaineResultat(0, 10, 0, 1), "[N]1|[M]10|[J]0|[F]1");
    // With neither a right nor a wrong answer the result is empty; one wrong answer, as above, is
    // enough to get a line.
    EXPECT_EQ(ChaineResultat(2, 10, 0, 0), "");
    const std::string t = TitreExercice("Phoneme present ou absent", "Lucie");
    EXPECT_EQ(t, "Voliane - Phoneme present ou absent - (Lucie)");
    EXPECT_EQ(TitreAvecNiveau(t, 2), "Voliane - Phoneme present ou absent - (Lucie - Niveau 3)");
}

TEST(Coquille, MelangeNumeros) {
    Alea().FixeGraine(7);
    for (int essai = 0; essai < 50; ++essai) {
        const std::string sans = Fn_MelangeNumeros(4, 0);
        // Numbers are two digits each with no separator, so four of them take 8 characters. Four
        // distinct values in the set below then prove that none is repeated.
        ASSERT_EQ(sans.size(), 8u);
        std::set<std::string> vus;
        for (size_t i = 0; i < sans.size(); i += 2)
            vus.insert(sans.substr(i, 2));
        EXPECT_EQ(vus, (std::set<std::string>{"01", "02", "03", "04"}));

        // The second argument is a number to leave out; the range grows by one to make up for it,
        // hence 05 in place of 02.
        const std::string avec = Fn_MelangeNumeros(4, 2);
        ASSERT_EQ(avec.size(), 8u);
        vus.clear();
        for (size_t i = 0; i < avec.size(); i += 2)
            vus.insert(avec.substr(i, 2));
        EXPECT_EQ(vus, (std::set<std::string>{"01", "03", "04", "05"}));
    }
    // Numbers are drawn among the first half of the slots only: with n = 9, each of the
    // first nine slots ends up shuffled, and every order is a permutation of 01..09.
    const std::string neuf = Fn_MelangeNumeros(9, 0);
    std::string trie;
    std::vector<std::string> v;
    for (size_t i = 0; i < neuf.size(); i += 2)
        v.push_back(neuf.substr(i, 2));
    // Zero padding makes text order the same as numeric order.
    std::sort(v.begin(), v.end());
    for (auto& s : v)
        trie += s;
    EXPECT_EQ(trie, "010203040506070809");
    // Partners come from the first half only: the last number, met last, always leaves for
    // one of the first two slots and never comes back to the fourth.
    for (int essai = 0; essai < 200; ++essai)
        EXPECT_NE(Fn_MelangeNumeros(4, 0).substr(6, 2), "04");
    Alea().LibereGraine();
}

TEST(Coquille, LongueurSegment) {
    EXPECT_EQ(Fn_LongueurSegment("S.a.t", "a"), 1);
    EXPECT_EQ(Fn_LongueurSegment("S.a.t", "o"), 0);
    // Both "ba" (2) and "ksa" (3) hold the sound, and 3 is expected: the first match does not
    // settle the length.
    EXPECT_EQ(Fn_LongueurSegment("ba.to.ksa", "a"), 3);
}

TEST(Coquille, IndexDansBaseEtFichiers) {
    test::DossierTemp d;
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    ListeTriee base;
    base.Ajoute("bateau\t[FIM]bateau_1\t[RANG]08");
    base.Ajoute("bat\t[FIM]bat\t[RANG]03");
    // The tab sorts before the e, so bat takes index 0 although it was added second. Case does not
    // matter in the word sought, but a mere beginning such as "ba" finds nothing.
    EXPECT_EQ(Fn_IndexDansBase(base, "08 Bateau"), 1);
    EXPECT_EQ(Fn_IndexDansBase(base, "03 bat"), 0);
    EXPECT_EQ(Fn_IndexDansBase(base, "03 ba"), -1);
    // The file name comes from the [FIM] field, bateau_1, not from the word.
    EXPECT_EQ(Fn_FichierImageMot(base[1]), d.chemin() / "Bases" / "bateau_1.jpg");
    EXPECT_EQ(Fn_FichierSonMot(base[1]), d.chemin() / "Bases" / "bateau_1.mp3");
}

// A screen whose levels have words or not, recording the levels it prepared.
const FicheExercice kEssaiAvecRepli{"Essai", "Essai", nullptr, false, Besoin::Rien, true,
                                    10,      5,       -20,     {},    nullptr};
const FicheExercice kEssaiSansRepli{"Essai", "Essai", nullptr, false, Besoin::Rien, false,
                                    10,      5,       -20,     {},    nullptr};

class ExerciceEssai : public SerieExercice {
  public:
    // niveauxAvecMots lists the levels that have words as digits from 0, so "02" would mean the
    // first and third; an empty string leaves none.
    ExerciceEssai(std::string niveauxAvecMots, bool repli, std::string tscore = "1")
        : SerieExercice(repli ? kEssaiAvecRepli : kEssaiSansRepli, {},
                        ParametresExercice{tscore, "FMD", "Lucie", "", "", "", ""}),
          avecMots_(std::move(niveauxAvecMots)) {}
    void PrepareListe() override {
        essais += static_cast<char>('0' + niveau);
        // A listed level offers 10 words, enough for the series, and any other offers 0, which
        // makes ChoisitNiveau refuse it.
        FixeSerie(avecMots_.find(static_cast<char>('0' + niveau)) != std::string::npos ? 10 : 0,
                  10);
    }
    std::string essais;

  private:
    std::string avecMots_;
};

TEST(Coquille, ChoixDuNiveauAvecRepli) {
    test::RecueilMessages messages;
    // The clicked level is tried first, then the others from 0 upwards, stopping at the first with
    // words: a click on 1 with words only at 2 gives "102".
    struct Cas {
        int clique;
        const char* avecMots;
        const char* essais;
        int joue;
    } cas[] = {{2, "0", "20", 0}, {0, "2", "012", 2}, {1, "2", "102", 2}, {2, "1", "201", 1}};
    for (const Cas& c : cas) {
        ExerciceEssai e(c.avecMots, true);
        ASSERT_TRUE(e.ChoisitNiveau(c.clique));
        EXPECT_EQ(e.essais, c.essais);
        EXPECT_EQ(e.niveau, c.joue);
        // The title keeps the clicked level even when the fallback plays another one.
        EXPECT_EQ(e.Titre(),
                  "Voliane - Essai - (Lucie - Niveau " + std::to_string(c.clique + 1) + ")");
    }
    EXPECT_TRUE(messages.messages.empty());

    ExerciceEssai aucun("", true);
    EXPECT_FALSE(aucun.ChoisitNiveau(2));
    EXPECT_EQ(aucun.essais, "201");
    ASSERT_EQ(messages.messages.size(), 1u);
    // The literal is cut after \xE9 because a hex escape takes in every hex digit that follows,
    // and the a of "aliser" is one.
    EXPECT_EQ(messages.messages[0].texte, "Il n'y a pas suffisamment de mots pour r\xE9"
                                          "aliser cet exercice.\r\nChoisissez-en un autre.");
    EXPECT_EQ(messages.messages[0].titre, "Voliane");
    EXPECT_EQ(messages.messages[0].icone, Icone::Avertissement);
    EXPECT_EQ(aucun.Resultat(), "");
}

TEST(Coquille, ChoixDuNiveauSansRepli) {
    test::RecueilMessages messages;
    ExerciceEssai e("0", false);
    EXPECT_FALSE(e.ChoisitNiveau(2));
    // Level 0 has words, yet only the clicked level is tried; the message therefore also suggests
    // another level.
    EXPECT_EQ(e.essais, "2");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "Il n'y a pas suffisamment de mots pour r\xE9"
                                          "aliser cet exercice.\r\n"
                                          "Choisissez-en un autre ou essayez un autre niveau.");
}

TEST(Coquille, NoteReponseEtFinDeSerie) {
    test::DossierTemp d;
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    ExerciceEssai jauge("0", true, "0");
    ASSERT_TRUE(jauge.ChoisitNiveau(0));
    // With tscore "0" the step is a gauge height, the one PasJauge gives for 10 items; with "1",
    // at the end of this test, it is the card's 5.
    EXPECT_EQ(jauge.pas, 524);
    EXPECT_EQ(jauge.imagesPalmiers[9], kPalmierVide);
    jauge.palmiers[0] = "100";
    jauge.NoteReponse(0, -20);
    EXPECT_EQ(jauge.hauteurCurseur, 0); // the gauge never goes down
    jauge.NoteReponse(0, jauge.pas);
    EXPECT_EQ(jauge.hauteurCurseur, 524);
    EXPECT_EQ(jauge.palmiers[0], "100");
    // The series has ten items: nine calls return false and the tenth returns true and sets
    // serieFinie.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(jauge.TermineItem());
    EXPECT_TRUE(jauge.TermineItem());
    EXPECT_TRUE(jauge.serieFinie);

    ExerciceEssai palmiers("0", true, "1");
    ASSERT_TRUE(palmiers.ChoisitNiveau(0));
    EXPECT_EQ(palmiers.pas, 5);
}

} // namespace
} // namespace voliane
