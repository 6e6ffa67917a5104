// The spelling exercise screens, each opened from the board on a small program folder and
// played through a level-1 series with one wrong answer.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "exercises/mots_fixture.h"
#include "exercises/tableau_fixture.h"
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/ecran_completer.h"
#include "exercises/ui/ecran_lettre_fausse.h"
#include "exercises/ui/ecran_mot_cache.h"
#include "exercises/ui/ecran_occurrence_mot.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using test::Aujourdhui;
using test::Clique;
using test::Controle;
using test::QuandOuvert;

// One row of the test's word table. The texts are string literals, so the pointers stay valid for
// the whole run.
struct MotConnu {
    // Held in the program's one-byte encoding: "v\xE9lo" is four bytes long, which lets the tests
    // use size() as a letter count.
    const char* mot;
    // The spelling cut into graphemes by dots, so "ch.a.p.eau" has four parts for seven letters.
    const char* sgo;
    // One sound for each grapheme of sgo, in the same order, so both fields must have the same
    // number of parts. A silent letter takes #, like the last t of escargot.
    const char* sgp;
    // The spelling cut into syllables. Without its dots it gives the word again.
    const char* sso;
    // The syllables in sound signs, where a silent letter leaves no mark: escargot ends in "go".
    const char* ssp;
    const char* blancs; // the graphemes spelling o with o, au or eau, in order
};

// Lesson "o" written o, au or eau; escargot has a silent t, the others none.
const MotConnu kMots[] = {
    {"moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to", "o.o"},
    {"chapeau", "ch.a.p.eau", "S.a.p.o", "cha.peau", "Sa.po", "eau"},
    {"bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "eau"},
    {"auto", "au.t.o", "o.t.o", "au.to", "o.to", "au.o"},
    {"radio", "r.a.d.i.o", "R.a.d.i.o", "ra.dio", "Ra.djo", "o"},
    {"v\xE9lo", "v.\xE9.l.o", "v.e.l.o", "v\xE9.lo", "ve.lo", "o"},
    {"piano", "p.i.a.n.o", "p.j.a.n.o", "pia.no", "pja.no", "o"},
    {"domino", "d.o.m.i.n.o", "d.o.m.i.n.o", "do.mi.no", "do.mi.no", "o.o"},
    {"escargot", "e.s.c.a.r.g.o.t", "E.s.k.a.R.g.o.#", "es.car.got", "Es.kaR.go", "o"},
};

// Gives the row of a word read from a screen. An unknown word records a failure and returns the
// first row, so the caller always has a valid reference. Some tests call it for that check alone
// and drop the result.
const MotConnu& Connu(const std::string& mot) {
    for (const MotConnu& m : kMots) {
        if (mot == m.mot)
            return m;
    }
    ADD_FAILURE() << "unknown word " << mot;
    return kMots[0];
}

// Fills the shared word base and lesson list from kMots, and offers the tests a way to play a slot
// and to count lines in the pupil's history.
class EcransOrthographe : public ::testing::Test {
  protected:
    void SetUp() override {
        // Points the program's folders at the temporary folder before the board is prepared, so
        // what the screens write stays inside the test.
        DefinitDossiers(DossiersParDefaut(d.chemin()));
        // The last four letters go with the slots played below: p with 15, r with 17, s with 18
        // and t with 19.
        test::PrepareTableau(d, "o", "o.au.eau", "prst");
        LaBase().Vide();
        LaListeMotsLecon().Vide();
        for (const MotConnu& m : kMots) {
            // The arguments follow the field order of MotConnu: word, graphemes, sounds, written
            // syllables, sound syllables.
            LaBase().Ajoute(test::Entree(m.mot, m.sgo, m.sgp, m.sso, m.ssp));
            LaListeMotsLecon().Ajoute(std::string("05 ") + m.mot);
        }
        // The same draws come back on each run. The number of occurrences in OccurrenceMot depends
        // on them, so that test counts them itself.
        Alea().FixeGraine(17);
    }
    // The generator, the base and the list outlive the fixture, so they are given back empty for
    // the next test.
    void TearDown() override {
        Alea().LibereGraine();
        LaBase().Vide();
        LaListeMotsLecon().Vide();
    }
    // Starts the slot from the board, plays it with f, and gives the result line without its
    // time.
    template <class E> std::string Joue(int slot, std::function<void(E*)> f) {
        // E is named by the caller, which lets a plain lambda convert to std::function<void(E*)>.
        // It could not be deduced from the lambda.
        return test::JoueDuTableau<E>(d, slot, f);
    }
    // Lines of the practice history ending with the score.
    int Credites(const std::string& score) {
        int n = 0;
        // Reads the file from disk each time, so the count covers what has been written so far.
        // Call it after Joue, once the screen has done its work.
        for (const std::string& l : Decoupe(d.lit("Bilans/E0103_elv_mf.txt"), "\r\n"))
            n += !l.empty() && FinitPar(l, " " + score);
        return n;
    }
    test::DossierTemp d;
};

// Plays all nine words. The screen gives the word through a property, the table gives the
// graphemes missing from it, and the test clicks them from left to right.
TEST_F(EcransOrthographe, Completer) {
    const std::string ligne = Joue<EcranCompleter>(17, [&](EcranCompleter* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(), "Voliane - Compl\xC3\xA9ter le mot - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        // Finds a choice by its text because the order of the three labels is not assumed. When
        // none matches it records a failure and returns null.
        auto choix = [&](const std::string& texte) -> QWidget* {
            for (int j = 0; j < 3; ++j) {
                auto* l = Controle<QLabel>(e, ("Etiq_Grapheme_" + std::to_string(j)).c_str());
                if (DepuisQt(l->text()) == texte)
                    return l;
            }
            ADD_FAILURE() << texte;
            return nullptr;
        };
        for (int item = 0; item < 9; ++item) {
            const std::string mot = DepuisQt(Controle(e, "Ligne")->property("mot").toString());
            // For auto, "au.o" gives "au" then "o", the order in which the blanks have to be
            // filled.
            const auto blancs = Decoupe(Connu(mot).blancs, ".");
            // Every blank is as wide as the widest choice.
            int largeur = -1;
            // Eight labels are enough for the longest word, escargot, with its eight graphemes.
            // findChild gives null for a missing one, hence the test on p.
            for (int k = 0; k < 8; ++k) {
                auto* p = e->findChild<QLabel*>(("Etiq_Mot_" + std::to_string(k)).c_str());
                if (p && p->isVisible() && !p->property("attendu").toString().isEmpty()) {
                    // The first blank sets the width and the later ones must equal it. The
                    // comparison starts afresh with each word.
                    EXPECT_TRUE(largeur < 0 || largeur == p->width()) << mot;
                    largeur = p->width();
                }
            }
            if (item == 0) {
                // Picks a choice that differs from the first blank: "eau" when "au" is due, and
                // "au" when "o" or "eau" is.
                QWidget* faux = choix(blancs[0] == "au" ? "eau" : "au");
                Clique(faux);
                EXPECT_EQ(e->Logique().palmiers[0], "080");
                // Refused until a right choice: a second click counts nothing.
                Clique(faux);
                EXPECT_EQ(e->Logique().fausses, 1);
            }
            // The button is checked before each blank, so a word such as moto must keep it
            // disabled after its first o.
            for (const std::string& b : blancs) {
                EXPECT_FALSE(e->Suivant()->isEnabled());
                Clique(choix(b));
            }
            EXPECT_TRUE(e->Suivant()->isEnabled()) << mot;
            EXPECT_FALSE(Controle(e, "Etiq_pointeur")->isVisible());
            // Any choice goes on once the word is whole; the arrow closes at the end.
            Clique(item % 2 ? e->Suivant() : choix("o"));
        }
    });
    // [M] counts the nine words and [J] the blanks: 2+1+1+2+1+1+1+2+1 makes 12. The extra click on
    // "o" that leaves a whole word is not among them.
    EXPECT_EQ(ligne, "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]r|[N]1|[M]9|[J]12|[F]1");
    // Eight words credited 12 on top of their rank, the last of the series nothing.
    EXPECT_EQ(Credites("17"), 8);
}

// Plays two items of three words, each shown with one letter changed. The test compares the cells
// with the word of the picture to find that letter, then clicks it.
TEST_F(EcransOrthographe, LettreFausse) {
    const std::string ligne = Joue<EcranLettreFausse>(15, [&](EcranLettreFausse* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(), "Voliane - Trouver la lettre fausse - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        // Eight words without a silent letter: six, in two items.
        for (int item = 0; item < 2; ++item) {
            for (int j = 0; j < 3; ++j) {
                const std::string entree =
                    DepuisQt(Controle(e, ("photo_" + std::to_string(j)).c_str())
                                 ->property("entree")
                                 .toString());
                // The word is the first tab-separated field of the entry, and it serves as the
                // correct spelling for the comparison below.
                const std::string mot = entree.substr(0, entree.find('\t'));
                Connu(mot);
                // The word's cells, in order: the one that differs from the word is wrong.
                std::vector<QLabel*> cellules;
                // The cells of the three words share one name prefix, so the "mot" property picks
                // out those of word j and isVisible drops the unused ones.
                for (QLabel* c : e->findChildren<QLabel*>(QRegularExpression("^etiqu_lettre_")))
                    if (c->isVisible() && c->property("mot").toInt() == j)
                        cellules.push_back(c);
                // findChildren does not promise the order seen on screen, so the cells are sorted
                // by x before they are matched with the letters.
                std::sort(cellules.begin(), cellules.end(),
                          [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
                // One cell for each byte of the word. The loop below indexes both with k, so it
                // needs equal lengths.
                ASSERT_EQ(cellules.size(), mot.size()) << mot;
                // Stays at -1 until a cell differs, and a second difference is reported as a
                // failure. If moto were shown as "mato", fausse would be 1.
                int fausse = -1;
                for (size_t k = 0; k < mot.size(); ++k)
                    if (DepuisQt(cellules[k]->text()) != std::string(1, mot[k])) {
                        EXPECT_EQ(fausse, -1) << mot;
                        fausse = static_cast<int>(k);
                    }
                ASSERT_GE(fausse, 0) << mot;
                if (item == 0 && j == 0) {
                    // Clicks a letter that is correct: cell 0, or cell 1 when the changed letter
                    // is the first.
                    Clique(cellules[fausse == 0 ? 1 : 0]);
                    EXPECT_EQ(e->Logique().palmiers[0], "080");
                }
                EXPECT_FALSE(e->Suivant()->isEnabled());
                Clique(cellules[static_cast<size_t>(fausse)]);
                // The right click also corrects the cell, which must now show the word's own
                // letter.
                EXPECT_EQ(DepuisQt(cellules[static_cast<size_t>(fausse)]->text()),
                          std::string(1, mot[static_cast<size_t>(fausse)]));
            }
            EXPECT_TRUE(e->Suivant()->isEnabled());
            Clique(e->Suivant());
        }
    });
    EXPECT_EQ(ligne, "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]p|[N]1|[M]6|[J]6|[F]1");
    // Three lines are expected to end in 13, which is rank 5 plus 8, although six words were
    // played.
    EXPECT_EQ(Credites("13"), 3);
}

// Plays six grids. The test rebuilds the rows from the letter labels, looks for the word in them,
// then clicks its letters one by one.
TEST_F(EcransOrthographe, MotCache) {
    const std::string ligne = Joue<EcranMot_Cache>(19, [&](EcranMot_Cache* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Mot cach\xC3\xA9 dans la grille - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        for (int item = 0; item < 6; ++item) {
            const std::string entree =
                DepuisQt(Controle(e, "photo")->property("entree").toString());
            const std::string mot = entree.substr(0, entree.find('\t'));
            Connu(mot);
            EXPECT_EQ(DepuisQt(Controle<QLabel>(e, "Etiq_nom")->text()), mot);
            // Level 1: 8 × 8 letters; the word read once, left to right, in a row.
            std::vector<std::string> lignes(8);
            // The cells are numbered row by row: number 13 falls in row 1, column 5.
            for (int k = 0; k < 64; ++k)
                lignes[k / 8] +=
                    DepuisQt(Controle<QLabel>(e, ("lettre_" + std::to_string(k)).c_str())->text());
            // The 65th cell exists as a control but has to stay hidden, since this level uses 64.
            EXPECT_FALSE(Controle(e, "lettre_64")->isVisible());
            int debut = -1;
            // Each row is searched alone, so letters running over from one row to the next do not
            // count. The search resumes at c + 1 to catch a second copy, even an overlapping one.
            for (int r = 0; r < 8; ++r)
                for (size_t c = lignes[r].find(mot); c != std::string::npos;
                     c = lignes[r].find(mot, c + 1)) {
                    EXPECT_EQ(debut, -1) << mot;
                    // Turns row and column back into a cell number: row 2, column 3 gives 19.
                    debut = r * 8 + static_cast<int>(c);
                }
            ASSERT_GE(debut, 0) << mot;
            if (item == 0) {
                // Cell 0 lies outside any word that starts later. If the word starts at 0, cell 63
                // is used, which a word of at most eight letters cannot reach.
                Clique(Controle(e, ("lettre_" + std::to_string(debut == 0 ? 63 : 0)).c_str()));
                EXPECT_EQ(e->Logique().palmiers[0], "080");
            }
            // The letters are clicked from left to right, and the button must stay disabled until
            // the last one.
            for (size_t i = 0; i < mot.size(); ++i) {
                EXPECT_FALSE(e->Suivant()->isEnabled());
                Clique(Controle(e, ("lettre_" + std::to_string(debut + i)).c_str()));
            }
            EXPECT_TRUE(e->Suivant()->isEnabled());
            // A click on the grid goes on, as Btn_Suivant does (closing after the last word).
            Clique(item % 2 ? e->Suivant() : Controle(e, "lettre_0"));
        }
    });
    // [J] is 6 for six words, so it counts whole words here and not the letters clicked.
    EXPECT_EQ(ligne, "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]t|[N]1|[M]6|[J]6|[F]1");
    // Every word found is credited 8.
    EXPECT_EQ(Credites("13"), 6);
}

// Plays four texts in which the word of the picture is hidden several times. The test reads the
// text from the logic and clicks each copy at the place the zone reports for it.
TEST_F(EcransOrthographe, OccurrenceMot) {
    // Lives outside the lambda, which adds to it by reference, because the total is needed for the
    // result line after the screen has closed.
    int occurrences = 0;
    const std::string ligne = Joue<EcranOccurrenceMot>(18, [&](EcranOccurrenceMot* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Retrouver les occurrences du mot - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        auto* zone = e->findChild<ZoneTexte*>("Zone_texte");
        ASSERT_NE(zone, nullptr);
        // The words have no control of their own to click, so a press is sent to the zone at a
        // point taken from RectMot.
        auto presse = [&](QPoint p) { QTest::mouseClick(zone, Qt::LeftButton, {}, p); };
        for (int item = 0; item < 4; ++item) {
            const std::string entree =
                DepuisQt(Controle(e, "photo")->property("entree").toString());
            const std::string mot = entree.substr(0, entree.find('\t'));
            Connu(mot);
            EXPECT_EQ(DepuisQt(Controle<QLabel>(e, "Etiqu_nom")->text()), mot);
            // The fixture has no pictures: the neutral one, without the tooltip.
            EXPECT_TRUE(Controle(e, "photo")->property("sansImage").toBool());
            EXPECT_TRUE(Controle(e, "photo")->toolTip().isEmpty());
            // A reference to the current text, taken again for each item because the word sought
            // and its text change.
            const auto& texte = e->Logique().Texte().Mots();
            // The longer the word, the shorter the text: 32 words for moto, 24 for escargot.
            EXPECT_EQ(static_cast<int>(texte.size()), 40 - 2 * static_cast<int>(mot.size()));
            std::vector<int> trouves;
            // Ends on the last word that is not the one sought, which then serves as the wrong
            // answer.
            int autre = -1;
            for (int j = 0; j < static_cast<int>(texte.size()); ++j) {
                // Drawn inside the zone.
                EXPECT_TRUE(zone->rect().contains(zone->RectMot(j))) << j;
                if (texte[static_cast<size_t>(j)].texte == mot)
                    trouves.push_back(j);
                else
                    autre = j;
            }
            ASSERT_GE(trouves.size(), 2u) << mot;
            if (item == 0) {
                presse(zone->RectMot(autre).center());
                EXPECT_EQ(e->Logique().palmiers[0], "080");
                // Beside every word: nothing.
                presse({1, 1});
                // An occurrence counts once.
                presse(zone->RectMot(trouves[0]).center());
                presse(zone->RectMot(trouves[0]).center());
                // Two presses on the same copy leave a single right answer.
                EXPECT_EQ(e->Logique().justes, 1);
            }
            // In the first item this presses the first copy once more. As a copy counts once, the
            // total is not disturbed.
            for (int j : trouves) {
                EXPECT_FALSE(e->Suivant()->isEnabled());
                presse(zone->RectMot(j).center());
            }
            // Adds the copies found, not the presses made, to match what [J] reports.
            occurrences += static_cast<int>(trouves.size());
            EXPECT_TRUE(e->Suivant()->isEnabled());
            // A press in the text goes on, as Btn_Suivant does (closing after the last word).
            if (item % 2)
                Clique(e->Suivant());
            else
                presse({1, 1});
        }
    });
    // [M] counts the four words and [J] every copy found in the four texts, so [J] varies with the
    // draw while [M] does not.
    EXPECT_EQ(ligne, "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]s|[N]1|[M]4|[J]" +
                         std::to_string(occurrences) + "|[F]1");
    // Each of the four words is credited once, 5 + 8 = 13, however many copies its text held.
    EXPECT_EQ(Credites("13"), 4);
}

} // namespace
} // namespace voliane
