// The listening screens, opened from the board on a small program folder and played to the
// end of a level-1 series by clicks, the right answers taken from the fixture's words.
#include <gtest/gtest.h>

#include <QLabel>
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
#include "exercises/ui/ecran_boite_syllabes.h"
#include "exercises/ui/ecran_choix_exercice.h"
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

} // namespace
} // namespace voliane
