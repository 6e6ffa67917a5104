// The syllable assembly screen, opened from the board on a small program folder and played
// through a level-1 series with one wrong answer.
#include <gtest/gtest.h>

#include <QLabel>
#include <map>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "exercises/mots_fixture.h"
#include "exercises/tableau_fixture.h"
#include "exercises/ui/ecran_assembler_syllabes.h"
#include "exercises/ui/ecran_choix_exercice.h"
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

// The lesson's two words, each with its syllables, and the other words of the base.
const std::map<std::string, std::vector<std::string>> kSyllabes = {{"moto", {"mo", "to"}},
                                                                   {"bateau", {"ba", "teau"}}};

class EcranAssemblage : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(d.chemin()));
        test::PrepareTableau(d, "o", "o", "h");
        LaBase().Vide();
        LaListeMotsLecon().Vide();
        const char* mots[][3] = {
            {"moto", "m.o.t.o", "mo.to"},     {"momie", "m.o.m.ie", "mo.mie"},
            {"loto", "l.o.t.o", "lo.to"},     {"bateau", "b.a.t.eau", "ba.teau"},
            {"bazar", "b.a.z.a.r", "ba.zar"}, {"rateau", "r.a.t.eau", "ra.teau"}};
        for (const auto& m : mots)
            LaBase().Ajoute(test::Entree(m[0], m[1], m[1], m[2], m[2]));
        for (const char* m : {"moto", "bateau"})
            LaListeMotsLecon().Ajoute(std::string("05 ") + m);
        d.ecrit("Bases/Compile.dat", "bateau|bazar|rateau\r\nmoto|momie|loto\r\n");
        Alea().FixeGraine(11);
    }
    void TearDown() override {
        Alea().LibereGraine();
        LaBase().Vide();
        LaListeMotsLecon().Vide();
    }
    // The first shown box that reads the text and is not on the answer line.
    static QLabel* Boite(EcranAssemblerSyllabes* e, const std::string& texte) {
        for (int b = 0; b < kBoitesAssemblage; ++b) {
            auto* l = e->findChild<QLabel*>(QString("Etiqu_Syllabe_%1").arg(b));
            if (l && l->isVisible() && DepuisQt(l->text()) == texte && !e->Logique().SurLaLigne(b))
                return l;
        }
        ADD_FAILURE() << "no box " << texte;
        return nullptr;
    }
    test::DossierTemp d;
};

TEST_F(EcranAssemblage, SerieDuNiveau1AvecUneFaute) {
    EcranChoixExercice tableau;
    tableau.show();
    ASSERT_TRUE(tableau.Propose(7));
    tableau.ChoisitSlot(7);
    QuandOuvert<EcranAssemblerSyllabes>([&](EcranAssemblerSyllabes* e) {
        EXPECT_EQ(DepuisQt(e->Titre()->text()),
                  "Voliane - Assembler les syllabes pour constituer le mot manquant - (Lucie)");
        Clique(Controle(e, "Btn_niveau_0"));
        auto* support = Controle<QLabel>(e, "Support_Mot");
        for (int item = 0; item < 2; ++item) {
            const std::string mot = SerieExercice::MotDe(
                DepuisQt(Controle(e, "photo_5")->property("entree").toString()));
            const auto& syllabes = kSyllabes.at(mot);
            // No picture file: the neutral picture stands in the frame.
            EXPECT_TRUE(Controle(e, "photo_5")->property("sansImage").toBool());
            EXPECT_FALSE(e->Suivant()->isEnabled());
            Clique(Boite(e, syllabes[0]));
            if (mot == "moto") {
                // "momie" is longer than the word: one wrong answer; taking "mie" back is free.
                QLabel* mie = Boite(e, "mie");
                Clique(mie);
                EXPECT_EQ(e->Logique().fausses, 1);
                Clique(mie);
                EXPECT_EQ(e->Logique().fausses, 1);
            }
            Clique(Boite(e, syllabes[1]));
            EXPECT_EQ(DepuisQt(support->text()), mot);
            EXPECT_TRUE(e->Suivant()->isEnabled());
            // The word's line goes on to the next word; the arrow closes the screen.
            Clique(item == 0 ? static_cast<QWidget*>(support) : e->Suivant());
        }
    });
    Clique(Controle(&tableau, "Btn_Suivant"));
    const std::string ligne = test::DerniereLigneBilan(d);
    EXPECT_EQ(ligne.substr(0, ligne.find("|[TP]")),
              "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]h|[N]1|[M]2|[J]2|[F]1");
}

TEST_F(EcranAssemblage, SansFichierCompileLeTableauNeLeProposePas) {
    std::filesystem::remove(d / "Bases/Compile.dat");
    EcranChoixExercice tableau;
    tableau.show();
    EXPECT_FALSE(tableau.Propose(7));
    // The adult is told why on the slot's square; an offered slot says nothing.
    EXPECT_TRUE(Controle(&tableau, "Btn_Exo_7")->toolTip().contains("Compile.dat"));
    EXPECT_TRUE(Controle(&tableau, "Btn_Exo_1")->toolTip().isEmpty());
}

} // namespace
} // namespace voliane
