// The listening screens, opened from the board on a small program folder and played to the
// end of a level-1 series by clicks, the right answers taken from the fixture's words.
#include <gtest/gtest.h>

#include <QLabel>
#include <map>
#include <set>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/mots_fixture.h"
#include "exercises/ui/ecran_attaque_rime.h"
#include "exercises/ui/ecran_boite_syllabes.h"
#include "exercises/ui/ecran_choix_exercice.h"
#include "exercises/ui/ecran_localise_phoneme.h"
#include "exercises/ui/ecran_localise_syllabe.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using test::Clique;
using test::Controle;
using test::QuandOuvert;

// The board of pupil 0103 on a lesson of the sound o whose words each test gives.
class EcransEcoute : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(d.chemin()));
        std::string liste, groupe = "[NOM]CP\r\n[TSCORE]1\r\n";
        for (char c = 'a'; c <= 'x'; ++c) {
            liste += std::string(1, c) + " - Exercice\r\n";
            groupe += std::string("[") + c + "]FMD\r\n";
        }
        d.ecrit("Ressources/Liste_Exercices.txt", liste);
        d.ecrit("Bilans/01___grp.txt", groupe);
        d.ecrit("Bilans/0103_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
        d.ecrit("Lecons/ZOZI/L_001.txt", "[TITRE]o\r\n[SCRIPT][PHONEME]o\r\n[EXERCICES]a\r\n");
        LaBase().Vide();
        LaListeMotsLecon().Vide();
        ChaineEchange() = "[PHONEME]o\r\n[GRAPHEMES]o\r\n[IDENTIFIANT]0103\r\n"
                          "[LECON]ZOZIL_001\r\n[NOM]Lucie\r\n[FICHIER_BILAN]" +
                          TexteDe(d / "Bilans" / "0103_elv.txt") + "\r\n";
        Alea().FixeGraine(5);
    }
    void TearDown() override {
        Alea().LibereGraine();
        LaBase().Vide();
        LaListeMotsLecon().Vide();
    }
    // A lesson word (rank 05) or a word of the base only.
    void Mot(const std::string& entree, bool lecon = true) {
        LaBase().Ajoute(entree);
        if (lecon)
            LaListeMotsLecon().Ajoute("05 " + entree.substr(0, entree.find('\t')));
    }
    // Five words with one o, all of two syllables: at the end of four (sirop with its silent
    // p), in the first syllable of bocal and tortue, in a syllable of three codes in tortue.
    void MotsEnO() {
        Mot(test::Entree("velo", "v.\xE9.l.o", "v.e.l.o", "v\xE9.lo", "ve.lo"));
        Mot(test::Entree("judo", "j.u.d.o", "Z.y.d.o", "ju.do", "Zy.do"));
        Mot(test::Entree("sirop", "s.i.r.o.p", "s.i.R.o.#", "si.rop", "si.Ro"));
        Mot(test::Entree("bocal", "b.o.c.a.l", "b.o.k.a.l", "bo.cal", "bo.kal"));
        Mot(test::Entree("tortue", "t.o.r.t.u.e", "t.o.R.t.y.#", "tor.tue", "toR.ty"));
    }
    // Opens the slot from the board, plays it with f, and returns the result line without
    // its date and time.
    template <class E> std::string Joue(int slot, std::function<void(E*)> f) {
        EcranChoixExercice tableau;
        tableau.show();
        EXPECT_TRUE(tableau.Propose(slot));
        tableau.ChoisitSlot(slot);
        QuandOuvert<E>(f);
        Clique(Controle(&tableau, "Btn_Suivant"));
        const auto lignes = Decoupe(d.lit("Bilans/0103_elv.txt"), "\r\n");
        const std::string l = lignes.size() >= 2 ? lignes[lignes.size() - 2] : "";
        const size_t debut = l.find("|[ID]"), fin = l.find("|[TP]");
        return debut == std::string::npos ? l : l.substr(debut + 1, fin - debut - 1);
    }
    // The history's scores by word.
    std::map<std::string, int> Faits() {
        std::map<std::string, int> f;
        for (const std::string& l : Decoupe(d.lit("Bilans/E0103_elv_mf.txt"), "\r\n"))
            if (const size_t p = l.rfind(' '); p != std::string::npos)
                f[l.substr(0, p)] = static_cast<int>(ValeurEntiere(l.substr(p + 1)));
        return f;
    }
    static std::string MotDe(QWidget* photo) {
        const std::string e = DepuisQt(photo->property("entree").toString());
        return e.substr(0, e.find('\t'));
    }
    test::DossierTemp d;
};

TEST_F(EcransEcoute, BoiteSyllabes) {
    const std::map<std::string, int> syllabes = {{"moto", 2}, {"domino", 3}, {"radio", 2}};
    Mot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"));
    Mot(test::Entree("domino", "d.o.m.i.n.o", "d.o.m.i.n.o", "do.mi.no", "do.mi.no"));
    Mot(test::Entree("radio", "r.a.d.i.o", "R.a.d.j.o", "ra.dio", "Ra.djo"));
    // Never asked: its spoken final e makes two written syllables a single heard one.
    Mot(test::Entree("pomme", "p.o.mm.e", "p.o.m.*", "pom.me", "po.m*"));
    const std::string ligne = Joue<EcranBoiteSyllabes>(0, [&](EcranBoiteSyllabes* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(), "Voliane - Nombre de syllabes - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        bool faute = false;
        for (int item = 0; item < 3; ++item) {
            const std::string mot = MotDe(Controle(e, "photo"));
            ASSERT_TRUE(syllabes.count(mot)) << mot;
            const int n = syllabes.at(mot);
            EXPECT_FALSE(e->Suivant()->isEnabled());
            EXPECT_EQ(DepuisQt(e->Suivant()->toolTip()), "V\xE9rifier");
            if (!faute) {
                for (int c = 0; c <= n; ++c)
                    Clique(Controle(e, ("Btn_Rep_" + std::to_string(c)).c_str()));
                Clique(e->Suivant());
                // The circles are emptied and the check stays available.
                EXPECT_EQ(Controle<BoutonImage>(e, "Btn_Rep_0")->Tag(), 220);
                EXPECT_TRUE(e->Suivant()->isEnabled());
                EXPECT_EQ(e->Logique().palmiers[0], "060");
                faute = true;
            }
            // Marked from the second circle on, with a toggle on the way.
            Clique(Controle(e, "Btn_Rep_4"));
            Clique(Controle(e, "Btn_Rep_4"));
            for (int c = 1; c <= n; ++c)
                Clique(Controle(e, ("Btn_Rep_" + std::to_string(c)).c_str()));
            EXPECT_EQ(Controle<BoutonImage>(e, "Btn_Rep_1")->Image(), 221);
            Clique(e->Suivant());
            // The syllables stand under the marked circles, those holding o highlighted (here
            // the written ones show it too); the first such is the second of radio.
            const int o = mot == "radio" ? 1 : 0;
            for (int i = 0; i < n; ++i) {
                auto* s = Controle<QLabel>(e, ("etiq_syllabe_" + std::to_string(i)).c_str());
                EXPECT_TRUE(s->isVisible());
                const Twips t = GeometrieTwips(s);
                EXPECT_NEAR(t.gauche + t.largeur / 2, 5760 + 1320 * i + 480, 30);
                EXPECT_EQ(t.haut, 8760);
                EXPECT_EQ(s->palette().color(QPalette::Window), Contient(DepuisQt(s->text()), "o")
                                                                    ? QColor(0x70, 0x70, 0xFF)
                                                                    : QColor(Qt::white))
                    << mot << i;
            }
            if (item < 2) {
                EXPECT_EQ(DepuisQt(e->Suivant()->toolTip()), "Suivant");
                // The highlighted syllable goes on, as does its circle.
                const std::string suite = item == 0 ? "etiq_syllabe_" + std::to_string(o)
                                                    : "Btn_Rep_" + std::to_string(o + 1);
                Clique(Controle(e, suite.c_str()));
            }
        }
        EXPECT_EQ(e->Suivant()->Tag(), 120);
        EXPECT_EQ(DepuisQt(e->Suivant()->toolTip()), "Terminer");
        EXPECT_EQ(e->findChild<QLabel*>("palmier_0")->property("image").toString(), "bilan4.gif");
        Clique(e->Suivant());
    });
    EXPECT_EQ(ligne, "[ID]ZOZIL_001|[EX]a|[N]1|[M]3|[J]3|[F]1");
    // Each word counted right: its rank 5 + 5.
    EXPECT_EQ(Faits(), (std::map<std::string, int>{{"domino", 10}, {"moto", 10}, {"radio", 10}}));
}

TEST_F(EcransEcoute, AttaqueRime) {
    // Four words ending with o, among them sirop and its silent p; two ending otherwise.
    const std::set<std::string> intrus = {"bocal", "tortue"};
    MotsEnO();
    Mot(test::Entree("radio", "r.a.d.i.o", "R.a.d.j.o", "ra.dio", "Ra.djo"));
    // Left out: o twice, and a spoken final e.
    Mot(test::Entree("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to"));
    Mot(test::Entree("pomme", "p.o.mm.e", "p.o.m.*", "pom.me", "po.m*"));
    const std::string ligne = Joue<EcranAttaqueRime>(2, [&](EcranAttaqueRime* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Son pr\xC3\xA9sent en rime - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        EXPECT_EQ(e->Logique().tailleSerie, 4);
        bool faute = false;
        for (int item = 0; item < 2; ++item) {
            int x = -1;
            std::vector<int> bons;
            for (int i = 0; i < 3; ++i) {
                auto* b = Controle<BoutonImage>(e, ("Btn_Reponse_" + std::to_string(i)).c_str());
                EXPECT_TRUE(b->isVisible());
                EXPECT_EQ(b->Tag(), 320);
                const std::string mot = MotDe(Controle(e, ("photo_" + std::to_string(i)).c_str()));
                if (intrus.count(mot))
                    x = i;
                else
                    bons.push_back(i);
            }
            ASSERT_GE(x, 0);
            ASSERT_EQ(bons.size(), 2u);
            auto bouton = [&](int i) {
                return Controle<BoutonImage>(e, ("Btn_Reponse_" + std::to_string(i)).c_str());
            };
            if (!faute) {
                Clique(bouton(x));
                EXPECT_FALSE(bouton(x)->isEnabled());
                EXPECT_EQ(bouton(x)->Image(), 341);
                faute = true;
            }
            Clique(bouton(bons[0]));
            EXPECT_FALSE(e->Suivant()->isEnabled());
            // The word found is written under its picture, its o highlighted.
            const std::string col = "Etiq_Pho" + std::to_string(bons[0]) + "_";
            bool surligne = false;
            for (int j = 0; j < 12; ++j) {
                auto* l = Controle<QLabel>(e, (col + std::to_string(j)).c_str());
                if (l->isVisible() && l->text() == "o")
                    surligne = l->palette().color(QPalette::Window) == QColor(112, 112, 255);
            }
            EXPECT_TRUE(surligne);
            Clique(bouton(bons[1]));
            EXPECT_TRUE(e->Suivant()->isEnabled());
            if (item == 0) {
                EXPECT_EQ(bouton(x)->Image(), 343);
                EXPECT_EQ(e->Logique().palmiers[0], "083");
                // A found word's button goes on.
                Clique(bouton(bons[0]));
            }
        }
        EXPECT_EQ(e->Suivant()->Tag(), 120);
        EXPECT_EQ(DepuisQt(e->Suivant()->toolTip()), "Revenir au menu");
        Clique(e->Suivant());
    });
    EXPECT_EQ(ligne, "[ID]ZOZIL_001|[EX]c|[N]1|[M]4|[J]4|[F]1");
    // The four words with the sound, credited 5 each on top of their rank.
    EXPECT_EQ(Faits(), (std::map<std::string, int>{
                           {"judo", 10}, {"radio", 10}, {"sirop", 10}, {"velo", 10}}));
}

TEST_F(EcransEcoute, LocaliseSyllabeEnBoites) {
    // The syllable holding o in each word; tortue's, of three codes, is left to level 2.
    const std::map<std::string, int> bonne = {
        {"velo", 1}, {"judo", 1}, {"sirop", 1}, {"bocal", 0}, {"piano", 1}};
    MotsEnO();
    Mot(test::Entree("piano", "p.i.a.n.o", "p.j.a.n.o", "pia.no", "pja.no"));
    const std::string ligne = Joue<EcranLocaliseSyllabe>(4, [&](EcranLocaliseSyllabe* e) {
        Clique(Controle(e, "Btn_niveau_0"));
        bool faute = false;
        for (int item = 0; item < 5; ++item) {
            const std::string mot = MotDe(Controle(e, "photo"));
            ASSERT_TRUE(bonne.count(mot)) << mot;
            const int b = bonne.at(mot), m = 1 - b;
            auto boite = [&](int i) {
                return Controle<BoutonImage>(e, ("Symbole_" + std::to_string(i)).c_str());
            };
            auto syllabe = [&](int i) {
                return Controle<QLabel>(e, ("Etiq_syllabe_" + std::to_string(i)).c_str());
            };
            // Empty boxes of the syllables' widths, the written syllables hidden below.
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(boite(i)->isVisible());
                EXPECT_FALSE(syllabe(i)->isVisible());
                EXPECT_EQ(boite(i)->Image(), 480);
                EXPECT_EQ(GeometrieTwips(boite(i)).largeur, GeometrieTwips(syllabe(i)).largeur);
                EXPECT_LE(syllabe(i)->sizeHint().width(), syllabe(i)->width() + 1) << mot;
            }
            EXPECT_FALSE(boite(2)->isVisible());
            if (!faute) {
                Clique(boite(m));
                EXPECT_EQ(boite(m)->Image(), 483);
                EXPECT_TRUE(syllabe(m)->isVisible());
                EXPECT_EQ(syllabe(m)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
                Clique(boite(m)); // no second penalty
                EXPECT_EQ(e->Logique().fausses, 1);
                faute = true;
            }
            Clique(boite(b));
            EXPECT_EQ(boite(b)->Image(), 481);
            EXPECT_TRUE(syllabe(0)->isVisible() && syllabe(1)->isVisible());
            EXPECT_EQ(syllabe(b)->palette().color(QPalette::Window), QColor(112, 112, 255));
            if (item < 4)
                Clique(item % 2 ? static_cast<QWidget*>(syllabe(b)) : boite(b));
        }
        EXPECT_EQ(e->Logique().palmiers[0], "090");
        EXPECT_EQ(DepuisQt(e->Suivant()->toolTip()), "Revenir au menu");
        Clique(e->Suivant());
    });
    EXPECT_EQ(ligne, "[ID]ZOZIL_001|[EX]e|[N]1|[M]5|[J]5|[F]1");
    EXPECT_EQ(Faits(),
              (std::map<std::string, int>{
                  {"bocal", 13}, {"judo", 13}, {"piano", 13}, {"sirop", 13}, {"velo", 13}}));
}

TEST_F(EcransEcoute, LocalisePhonemeEnBoites) {
    // At level 1, sirop (its silent p) and tortue (o in a syllable of three codes) are left
    // out; the grapheme of o in the others, one letter a grapheme.
    MotsEnO();
    const std::map<std::string, int> bonne = {{"velo", 3}, {"judo", 3}, {"bocal", 1}};
    const std::map<std::string, std::vector<int>> boites = {{"velo", {400, 430, 410, 400}},
                                                            {"judo", {420, 400, 410, 400}},
                                                            {"bocal", {410, 400, 400, 400, 410}}};
    const std::string ligne = Joue<EcranLocalisePhoneme>(13, [&](EcranLocalisePhoneme* e) {
        EXPECT_EQ(e->Titre()->text().toStdString(),
                  "Voliane - Localiser le phon\xC3\xA8me - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        bool faute = false;
        for (int item = 0; item < 3; ++item) {
            const std::string mot = MotDe(Controle(e, "photo"));
            ASSERT_TRUE(bonne.count(mot)) << mot;
            const int b = bonne.at(mot), m = b == 1 ? 0 : 1;
            auto boite = [&](int i) {
                return Controle<BoutonImage>(e, ("Symbole_" + std::to_string(i)).c_str());
            };
            auto grapheme = [&](int i) {
                return Controle<QLabel>(e, ("Etiq_Phoneme_" + std::to_string(i)).c_str());
            };
            const auto& formes = boites.at(mot);
            for (size_t i = 0; i < formes.size(); ++i) {
                EXPECT_TRUE(boite(static_cast<int>(i))->isVisible());
                EXPECT_EQ(boite(static_cast<int>(i))->Image(), formes[i]) << mot << i;
                EXPECT_FALSE(grapheme(static_cast<int>(i))->isVisible());
            }
            EXPECT_FALSE(boite(static_cast<int>(formes.size()))->isVisible());
            // The boxes stand where the letters are written, just above the written line.
            const QPoint coin = boite(0)->mapTo(e->SupportExo(), QPoint(0, 0));
            EXPECT_EQ(coin.x(), grapheme(0)->x());
            EXPECT_LT(coin.y() + boite(0)->height(), grapheme(0)->y());
            EXPECT_TRUE(Controle<QLabel>(e, "Etiq_Modele")->text().isEmpty());
            if (!faute) {
                Clique(boite(m));
                EXPECT_EQ(boite(m)->Image(), formes[static_cast<size_t>(m)] + 3);
                EXPECT_TRUE(grapheme(m)->isVisible());
                Clique(grapheme(m));
                EXPECT_EQ(e->Logique().palmiers[0], "080"); // one penalty of 20
                faute = true;
            }
            Clique(boite(b));
            EXPECT_EQ(boite(b)->Image(), formes[static_cast<size_t>(b)] + 1);
            for (size_t i = 0; i < formes.size(); ++i)
                EXPECT_TRUE(grapheme(static_cast<int>(i))->isVisible());
            EXPECT_EQ(grapheme(b)->text(), "o");
            EXPECT_EQ(grapheme(b)->palette().color(QPalette::Window), QColor(112, 112, 255));
            if (item < 2)
                Clique(item == 0 ? static_cast<QWidget*>(boite(b)) : grapheme(b));
        }
        EXPECT_EQ(DepuisQt(e->Suivant()->toolTip()), "Revenir au menu");
        Clique(e->Suivant());
    });
    EXPECT_EQ(ligne, "[ID]ZOZIL_001|[EX]n|[N]1|[M]3|[J]3|[F]1");
    EXPECT_EQ(Faits(), (std::map<std::string, int>{{"bocal", 13}, {"judo", 13}, {"velo", 13}}));
}

} // namespace
} // namespace voliane
