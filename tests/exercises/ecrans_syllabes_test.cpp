// The screens where a written word is taken apart and put back together, each opened from
// the board on a small program folder and played as a pupil would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <map>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/mots_fixture.h"
#include "exercises/tableau_fixture.h"
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/ecran_mise_en_ordre.h"
#include "exercises/ui/ecran_segmente_en_syllabes.h"
#include "exercises/ui/ecran_syllabe_intruse.h"
#include "exercises/ui/ecran_syllabes_melangees.h"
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

// The lesson's words: graphemes, their sounds, written and spoken syllables.
struct MotFixture {
    const char* mot;
    const char* sgo;
    const char* sgp;
    const char* sso;
    const char* ssp;
};
const MotFixture kMots[] = {
    {"tomate", "t.o.m.a.t.e", "t.o.m.a.t.*", "to.ma.te", "to.ma.t*"},
    {"domino", "d.o.m.i.n.o", "d.o.m.i.n.o", "do.mi.no", "do.mi.no"},
    {"kimono", "k.i.m.o.n.o", "k.i.m.o.n.o", "ki.mo.no", "ki.mo.no"},
    {"cacao", "c.a.c.a.o", "k.a.k.a.o", "ca.ca.o", "ka.ka.o"},
    {"lavabo", "l.a.v.a.b.o", "l.a.v.a.b.o", "la.va.bo", "la.va.bo"},
    {"papillon", "p.a.p.i.ll.on", "p.a.p.i.j.\xA7", "pa.pi.llon", "pa.pi.j\xA7"},
    {"moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"},
    {"photo", "ph.o.t.o", "f.o.t.o", "pho.to", "fo.to"},
    {"piano", "p.i.a.n.o", "p.j.a.n.o", "pia.no", "pja.no"},
    {"pomme", "p.o.mm.e", "p.o.m.*", "pom.me", "po.m*"},
    {"ballon", "b.a.ll.on", "b.a.l.\xA7", "bal.lon", "ba.l\xA7"},
    {"robot", "r.o.b.o.t", "R.o.b.o.#", "ro.bot", "Ro.bo"}, // a silent letter: not at level 1
};

const MotFixture& Fixture(const std::string& mot) {
    for (const MotFixture& m : kMots)
        if (mot == m.mot)
            return m;
    ADD_FAILURE() << "unknown word " << mot;
    return kMots[0];
}

class EcransSyllabes : public ::testing::Test {
  protected:
    void SetUp() override {
        test::PrepareTableau(d, "ijklmo");
        LaBase().Vide();
        LaListeMotsLecon().Vide();
        for (const MotFixture& m : kMots) {
            LaBase().Ajoute(test::Entree(m.mot, m.sgo, m.sgp, m.sso, m.ssp));
            LaListeMotsLecon().Ajoute(std::string("05 ") + m.mot);
        }
        Alea().FixeGraine(5);
    }
    void TearDown() override {
        Alea().LibereGraine();
        LaBase().Vide();
        LaListeMotsLecon().Vide();
    }
    // The result part of the pupil file's last line.
    std::string Resultat() {
        const std::string l = test::DerniereLigneBilan(d);
        return l.substr(0, l.find("|[TP]"));
    }
    std::string Attendu(char lettre, const std::string& resultat) {
        return "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]" + lettre + "|" + resultat;
    }
    test::DossierTemp d;
};

TEST_F(EcransSyllabes, MiseEnOrdreDesSyllabes) {
    EcranChoixExercice tableau;
    tableau.show();
    ASSERT_TRUE(tableau.Propose(8));
    tableau.ChoisitSlot(8);
    std::string palmiers;
    QuandOuvert<EcranMiseEnOrdre>([&](EcranMiseEnOrdre* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(), "Voliane - Remise en ordre de mots - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        const MiseEnOrdre& jeu = e->Logique();
        // Three syllables or more, no silent letter: six words of the lesson.
        ASSERT_EQ(jeu.tailleSerie, 6);
        for (int item = 0; item < 6; ++item) {
            const MotFixture& m = Fixture(SerieExercice::MotDe(jeu.MotCourant()));
            const std::vector<std::string> syllabes = Decoupe(m.sso, ".");
            // Level 1: the word first stands in order on the line, with the next button on.
            for (size_t i = 0; i < syllabes.size(); ++i) {
                auto* p = Controle<QLabel>(e, ("Etiq_Mot_" + std::to_string(i)).c_str());
                EXPECT_EQ(p->text().toStdString(), syllabes[i]);
                EXPECT_TRUE(p->isVisible());
            }
            EXPECT_TRUE(e->Suivant()->isEnabled());
            if (item % 2 == 0)
                Clique(e->Suivant());
            else
                Clique(Controle(e, "Etiq_Mot_1"));
            EXPECT_FALSE(e->Suivant()->isEnabled());
            if (item == 2) {
                // Second, first, third: complete and wrong; taken back, nothing is judged.
                for (int i : {1, 0, 2})
                    Clique(Controle(e, ("Etiq_Mot_" + std::to_string(i)).c_str()));
                EXPECT_EQ(jeu.fausses, 1);
                EXPECT_EQ(jeu.palmiers[2], "065");
                for (int i : {1, 0, 2})
                    Clique(Controle(e, ("Etiq_Mot_" + std::to_string(i)).c_str()));
                EXPECT_EQ(jeu.fausses, 1);
            }
            for (size_t i = 0; i < syllabes.size(); ++i)
                Clique(Controle(e, ("Etiq_Mot_" + std::to_string(i)).c_str()));
            palmiers += jeu.palmiers[static_cast<size_t>(item)] + " ";
            ASSERT_TRUE(e->Suivant()->isEnabled());
            // The next word comes with the next button or a click on a piece.
            Clique(item % 2 ? e->Suivant() : Controle(e, "Etiq_Mot_0"));
        }
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(palmiers, "100 100 075 100 100 100 ");
    EXPECT_EQ(Resultat(), Attendu('i', "[N]1|[M]6|[J]6|[F]1"));
}

// A click in the edit line that leaves its caret at p.
void CliqueAuCaret(QLineEdit* saisie, int p) {
    int debut = -1, fin = -1;
    for (int x = 0; x < saisie->width(); ++x) {
        if (saisie->cursorPositionAt(QPoint(x, saisie->height() / 2)) == p) {
            if (debut < 0)
                debut = x;
            fin = x;
        }
    }
    ASSERT_GE(debut, 0) << "caret " << p;
    QTest::mouseClick(saisie, Qt::LeftButton, {}, QPoint((debut + fin) / 2, saisie->height() / 2));
}

TEST_F(EcransSyllabes, SegmenteEnSyllabes) {
    EcranChoixExercice tableau;
    tableau.show();
    tableau.ChoisitSlot(11);
    std::string palmiers;
    QuandOuvert<EcranSegmenteEnSyllabes>([&](EcranSegmenteEnSyllabes* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Segmenter le mot en syllabes - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        const SegmenteEnSyllabes& jeu = e->Logique();
        // Every word but robot, whose final t is silent; ten at most.
        ASSERT_EQ(jeu.tailleSerie, 10);
        auto* saisie = Controle<QLineEdit>(e, "Saisie_Texte");
        bool faute = false;
        for (int item = 0; item < 10; ++item) {
            const MotFixture& m = Fixture(SerieExercice::MotDe(jeu.MotCourant()));
            const std::string attendu = Remplace(m.sso, ".", " ");
            ASSERT_EQ(DepuisQt(saisie->text()), m.mot);
            if (!faute) {
                // A cut inside a syllable that the word never shows: one wrong answer, the
                // space stays until a click just after it takes it away.
                const std::string mot = m.mot;
                for (size_t p = 1; p + 1 < mot.size() && !faute; ++p) {
                    const std::string marque = mot.substr(p - 1, 1) + " " + mot.substr(p, 1);
                    if (attendu.find(marque) != std::string::npos)
                        continue;
                    CliqueAuCaret(saisie, static_cast<int>(p));
                    EXPECT_EQ(DepuisQt(saisie->text()), mot.substr(0, p) + " " + mot.substr(p));
                    EXPECT_EQ(jeu.fausses, 1);
                    CliqueAuCaret(saisie, static_cast<int>(p) + 1);
                    EXPECT_EQ(DepuisQt(saisie->text()), mot);
                    faute = true;
                }
            }
            // The cuts from the end, so the earlier places do not move.
            const std::vector<std::string> syllabes = Decoupe(m.sso, ".");
            std::vector<int> places;
            int n = 0;
            for (size_t i = 0; i + 1 < syllabes.size(); ++i)
                places.push_back(n += static_cast<int>(syllabes[i].size()));
            for (auto it = places.rbegin(); it != places.rend(); ++it) {
                EXPECT_FALSE(e->Suivant()->isEnabled());
                CliqueAuCaret(saisie, *it);
            }
            EXPECT_EQ(DepuisQt(saisie->text()), attendu);
            EXPECT_TRUE(saisie->isReadOnly());
            palmiers += jeu.palmiers[static_cast<size_t>(item)] + " ";
            ASSERT_TRUE(e->Suivant()->isEnabled());
            // The next word with the next button, or with a click on the solved word.
            if (item % 2 || item == 9)
                Clique(e->Suivant());
            else
                QTest::mouseClick(saisie, Qt::LeftButton);
        }
        EXPECT_TRUE(faute);
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(palmiers, "095 100 100 100 100 100 100 100 100 100 ");
    EXPECT_EQ(Resultat(), Attendu('l', "[N]1|[M]10|[J]10|[F]1"));
}

TEST_F(EcransSyllabes, SyllabeIntruse) {
    EcranChoixExercice tableau;
    tableau.show();
    tableau.ChoisitSlot(9);
    QuandOuvert<EcranSyllabeIntruse>([&](EcranSyllabeIntruse* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(), "Voliane - Syllabe intruse - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        const SyllabeIntruse& jeu = e->Logique();
        // Eleven words without a silent letter, nine kept: three items of three words.
        ASSERT_EQ(jeu.tailleSerie, 9);
        auto boite = [&](int b) {
            return Controle<QLabel>(e, ("etiq_syll_" + std::to_string(b)).c_str());
        };
        for (int item = 0; item < 3; ++item) {
            ASSERT_EQ(jeu.NombreMots(), 3);
            int b = 0;
            for (int k = 0; k < 3; ++k) {
                const std::vector<std::string> syllabes =
                    Decoupe(Fixture(SerieExercice::MotDe(jeu.Mot(k))).sso, ".");
                std::vector<std::string> lues;
                for (size_t j = 0; j <= syllabes.size(); ++j)
                    lues.push_back(DepuisQt(boite(b + static_cast<int>(j))->text()));
                // The odd one is the box whose removal leaves the word's syllables.
                int intruse = -1;
                for (size_t j = 1; j < lues.size(); ++j) {
                    std::vector<std::string> reste = lues;
                    reste.erase(reste.begin() + static_cast<long>(j));
                    if (reste == syllabes)
                        intruse = b + static_cast<int>(j);
                }
                ASSERT_GT(intruse, b) << "never the first box";
                if (item == 0 && k == 0) {
                    Clique(boite(b));
                    EXPECT_EQ(jeu.fausses, 1);
                    EXPECT_EQ(jeu.palmiers[0], "080");
                }
                EXPECT_FALSE(e->Suivant()->isEnabled());
                Clique(boite(intruse));
                EXPECT_FALSE(boite(intruse)->isVisible());
                // The word closes up: its boxes touch.
                const QLabel* premiere = boite(b);
                const QLabel* derniere = boite(b + static_cast<int>(syllabes.size()) -
                                               (intruse == b + static_cast<int>(syllabes.size())));
                EXPECT_EQ(derniere->geometry().right() - premiere->geometry().left() + 1, [&] {
                    int w = 0;
                    for (int i = b; i <= b + static_cast<int>(syllabes.size()); ++i)
                        if (i != intruse)
                            w += boite(i)->width();
                    return w;
                }());
                b += static_cast<int>(syllabes.size()) + 1;
            }
            ASSERT_TRUE(e->Suivant()->isEnabled());
            EXPECT_EQ(jeu.palmiers[static_cast<size_t>(item)], "100");
            Clique(item == 1 ? static_cast<QWidget*>(boite(0)) : e->Suivant());
        }
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(Resultat(), Attendu('j', "[N]1|[M]9|[J]9|[F]1"));
}

// A syllable dragged with the mouse and let go at a point of another control.
void Glisse(QWidget* syllabe, QWidget* cible, QPoint point) {
    QTest::mousePress(syllabe, Qt::LeftButton, {}, syllabe->rect().center());
    const QPoint global = cible->mapToGlobal(point);
    QTest::mouseMove(syllabe, syllabe->mapFromGlobal(global) + QPoint(3, 3));
    QTest::mouseMove(syllabe, syllabe->mapFromGlobal(global));
    QTest::mouseRelease(syllabe, Qt::LeftButton, {}, syllabe->mapFromGlobal(global));
}

TEST_F(EcransSyllabes, SyllabesMelangeesAuGlisser) {
    EcranChoixExercice tableau;
    tableau.show();
    tableau.ChoisitSlot(10);
    QuandOuvert<EcranSyllabesMelangees>([&](EcranSyllabesMelangees* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Assembler les syllabes m\xC3\xA9lang\xC3\xA9"
                  "es - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        const SyllabesMelangees& jeu = e->Logique();
        // Eight of the eleven words without a silent letter: four items of two words.
        ASSERT_EQ(jeu.tailleSerie, 8);
        for (int item = 0; item < 4; ++item) {
            ASSERT_EQ(jeu.NombreMots(), 2);
            std::vector<bool> prises(kEtiquettesSyllabes, false);
            // A visible label of the strip showing the syllable, not used yet.
            auto etiquette = [&](const std::string& texte) -> QLabel* {
                for (int j = 0; j < kEtiquettesSyllabes; ++j) {
                    auto* l = Controle<QLabel>(e, ("Etiq_Syll_" + std::to_string(j)).c_str());
                    if (!prises[static_cast<size_t>(j)] && l->isVisible() &&
                        DepuisQt(l->text()) == texte) {
                        prises[static_cast<size_t>(j)] = true;
                        return l;
                    }
                }
                ADD_FAILURE() << "no label " << texte;
                return nullptr;
            };
            auto syllabes = [&](int rangee) {
                return Decoupe(Fixture(SerieExercice::MotDe(jeu.Mot(rangee))).sso, ".");
            };
            auto rangee = [&](int i) {
                return Controle<QLabel>(e, ("Etiq_Mot_" + std::to_string(i)).c_str());
            };
            // Always let go near the row's right end, past the syllables already on it.
            auto surLaRangee = [&](int i) { return QPoint(rangee(i)->width() - 8, 10); };
            if (item == 0) {
                // The other word's syllables, then this one's, until the row reads too much:
                // one wrong answer, the palm tree untouched, the syllables back in the strip.
                std::vector<std::string> suite = syllabes(1);
                for (const std::string& s : syllabes(0))
                    suite.push_back(s);
                for (const std::string& s : suite) {
                    QLabel* l = etiquette(s);
                    Glisse(l, rangee(0), surLaRangee(0));
                    if (jeu.fausses == 1)
                        break;
                }
                EXPECT_EQ(jeu.fausses, 1);
                EXPECT_EQ(jeu.palmiers[0], "100");
                prises.assign(kEtiquettesSyllabes, false);
                for (int j = 0; j < kEtiquettesSyllabes; ++j) {
                    auto* l = Controle<QLabel>(e, ("Etiq_Syll_" + std::to_string(j)).c_str());
                    if (l->isVisible()) {
                        EXPECT_EQ(l->property("maison").toPoint(),
                                  QPoint(GeometrieTwips(l).gauche, GeometrieTwips(l).haut));
                    }
                }
            }
            if (item == 1) {
                // Let go on a palm tree: refused, the syllable stays where it was.
                QLabel* l = etiquette(syllabes(0)[0]);
                const QPoint avant = l->pos();
                Glisse(l, Controle(e, "palmier_0"), QPoint(5, 5));
                EXPECT_EQ(l->pos(), avant);
                EXPECT_TRUE(l->isVisible());
                prises.assign(kEtiquettesSyllabes, false);
            }
            for (int i = 0; i < 2; ++i) {
                for (const std::string& s : syllabes(i)) {
                    EXPECT_FALSE(rangee(i)->property("resolu").toBool());
                    Glisse(etiquette(s), rangee(i), surLaRangee(i));
                }
                EXPECT_TRUE(rangee(i)->property("resolu").toBool())
                    << SerieExercice::MotDe(jeu.Mot(i));
                EXPECT_EQ(DepuisQt(rangee(i)->text()), SerieExercice::MotDe(jeu.Mot(i)));
            }
            EXPECT_EQ(jeu.palmiers[static_cast<size_t>(item)], "100");
            ASSERT_TRUE(e->Suivant()->isEnabled());
            if (item % 2)
                Clique(rangee(0)); // a solved row goes on too
            else
                Clique(e->Suivant());
        }
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    EXPECT_EQ(Resultat(), Attendu('k', "[N]1|[M]8|[J]8|[F]1"));
}

} // namespace
} // namespace voliane
