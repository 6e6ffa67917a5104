// The method and lesson editor opened as a real dialog on a small program folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/hasard.h"
#include "app/liste_triee.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/ui/texte_qt.h"
#include "lexicon/mots_fixture.h"
#include "pupils/dossier_bilans.h"
#include "support/droits.h"
#include "support/ecrans.h"
#include "teacher/editeur_lecons.h"
#include "teacher/ui/choix_script.h"
#include "teacher/ui/controles.h"
#include "teacher/ui/editeur.h"
#include "teacher/ui/selection_image.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::Clique;
using test::Controle;
using test::EntreeBase;

class EditeurTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string liste;
        for (char c = 'a'; c <= 'x'; ++c)
            liste += std::string(1, c) + " - Exercice " + std::string(1, c) + "\r\n";
        p.dossier.ecrit("Ressources/Liste_Exercices.txt", liste);
        p.dossier.ecrit("Ressources/Liste_Phonemes.dat", "[CODE]o\t[LIB]o\t[FIC]o\r\n");
        p.dossier.ecrit("Lecons/ABCD/descriptif.txt", "[TITRE]Ma m\xE9thode\r\n");
        for (const char* mot : {"bateau", "cadeau", "chapeau", "gateau", "rateau", "poteau",
                                "manteau", "marteau", "couteau", "oiseau"}) {
            const std::string m = mot;
            const std::string sgo =
                m.substr(0, 1) + "." + m.substr(1, 1) + "." + m.substr(2, m.size() - 5) + ".eau";
            base.Ajoute(EntreeBase(m, sgo, "b.a.t.o", m.substr(0, 2) + "." + m.substr(2), "ba.to"));
        }
        avant = OuvreurDocuments();
        OuvreurDocuments() = [this](const fs::path& f) { ouverts.push_back(f); };
    }
    void TearDown() override { OuvreurDocuments() = avant; }
    std::unique_ptr<Editeur> Ouvre() {
        auto e = std::make_unique<Editeur>(base);
        e->show();
        return e;
    }
    // Selects the method ABCD and opens its lessons.
    void OuvreLecons(Editeur* e) {
        auto* liste = Controle<QListWidget>(e, "Liste_Methodes");
        ASSERT_EQ(liste->count(), 1);
        liste->setCurrentRow(0);
        emit liste->itemClicked(liste->item(0));
        Clique(Controle(e, "Btn_MethodeModifierLecons"));
    }
    void ChoisitLecon(Editeur* e, int i) {
        auto* liste = Controle<QListWidget>(e, "Liste_Lecons");
        liste->setCurrentRow(i);
        emit liste->itemClicked(liste->item(i));
    }
    std::string Lettres(Editeur* e, bool cochees) {
        auto* l = Controle<QListWidget>(e, "Liste_Exercices");
        std::string r;
        for (int i = 0; i < l->count(); ++i)
            if (!cochees || EstCochee(l, i))
                r += TexteEntree(l, i)[0];
        return r;
    }
    test::ProgrammeTemp p;
    ListeTriee base;
    std::vector<fs::path> ouverts;
    std::function<void(const fs::path&)> avant;
};

TEST_F(EditeurTest, MethodCodesRefusedThenNewMethodSavedAndDeletedWithItsFileCount) {
    for (const char* code : {"AB", "A.BC", "A/BC", "A BC"})
        EXPECT_NE(DefautCodeMethode(code), "") << code;
    EXPECT_EQ(DefautCodeMethode("M042"), "");

    auto e = Ouvre();
    Alea().FixeGraine(3);
    Clique(Controle(e.get(), "Btn_MethodeNouvelle"));
    Alea().LibereGraine();
    auto* code = Controle<QLineEdit>(e.get(), "Saisie_CheminMethode");
    EXPECT_TRUE(code->isEnabled());
    EXPECT_EQ(code->text().size(), 4);
    EXPECT_TRUE(code->text().startsWith("M"));
    code->setText("AB");
    Controle<QLineEdit>(e.get(), "Saisie_Methode_0")->setText("Nouvelle progression");
    {
        test::RecueilMessages messages;
        Clique(Controle(e.get(), "Btn_MethodeEnregistrer"));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_NE(messages.messages[0].texte.find("4 caract\xE8res"), std::string::npos);
        EXPECT_FALSE(fs::exists(p.dossier / "Lecons/AB"));
    }
    code->setText("NOUV");
    Clique(Controle(e.get(), "Btn_MethodeEnregistrer"));
    EXPECT_EQ(p.dossier.lit("Lecons/NOUV/descriptif.txt"), "[TITRE]Nouvelle progression\r\n");
    auto* liste = Controle<QListWidget>(e.get(), "Liste_Methodes");
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(CodeDeEntreeMethode(TexteEntree(liste, liste->currentRow())), "NOUV");
    EXPECT_FALSE(code->isEnabled());

    for (int i = 0; i < 11; ++i)
        p.dossier.ecrit("Lecons/NOUV/L_" + std::to_string(100 + i) + ".txt", "[TITRE]x\r\n");
    test::RecueilMessages messages(true);
    Clique(Controle(e.get(), "Btn_MethodeSupprimer"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              "\xCAtes-vous s\xFBr de vouloir supprimer cette m\xE9thode et ses 12 fichiers ?");
    EXPECT_FALSE(fs::exists(p.dossier / "Lecons/NOUV"));
    EXPECT_EQ(liste->count(), 1);
}

TEST_F(EditeurTest, LessonSavedWithNothingTickedThenPhonemeToStringScriptKeepsOtherTicks) {
    auto e = Ouvre();
    OuvreLecons(e.get());
    Clique(Controle(e.get(), "Btn_LeconNouvelle"));
    auto* nom = Controle<QLineEdit>(e.get(), "Saisie_NomficLecon");
    EXPECT_TRUE(nom->isEnabled());
    nom->setText("L_007.TXT");
    Controle<QLineEdit>(e.get(), "Saisie_Lecon_0")->setText("01 - Le son o");
    Controle<QPlainTextEdit>(e.get(), "Saisie_Lecon_1")
        ->setPlainText("Premi\xC3\xA8re ligne\nSeconde");
    test::QuandOuvert<Editeur_ChoixPhonemes>([](Editeur_ChoixPhonemes* c) {
        Controle<QListWidget>(c, "Liste_Phonemes")->setCurrentRow(0);
        Clique(Controle(c, "Btn_Ok"));
    });
    Clique(Controle(e.get(), "Btn_CompleterPhoneme"));
    EXPECT_EQ(Lettres(e.get(), false), "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(Controle<QListWidget>(e.get(), "Liste_exclus")->count(), 10);
    Clique(Controle(e.get(), "Btn_LeconEnregistrer"));
    EXPECT_EQ(p.dossier.lit("Lecons/ABCD/L_007.TXT"),
              "[TITRE]01 - Le son o\r\n[COMMENTAIRE]Premi\xE8re ligne|Seconde\r\n"
              "[SCRIPT][PHONEME]o|[GRAPHEMES]eau|[POSITION]111\r\n");
    EXPECT_FALSE(nom->isEnabled());
    EXPECT_FALSE(e->LeconModifiee());

    // Ticks b and k, then a string script: the phoneme exercises go, k stays ticked.
    auto* exercices = Controle<QListWidget>(e.get(), "Liste_Exercices");
    Coche(exercices, 1, true);
    Coche(exercices, 10, true);
    test::QuandOuvert<Editeur_ChoixChaine>([](Editeur_ChoixChaine* c) {
        Controle<QLineEdit>(c, "Saisie_Graphie")->setText("eau");
        Clique(Controle(c, "Btn_Ok"));
    });
    Clique(Controle(e.get(), "Btn_CompleterCar"));
    EXPECT_EQ(Controle<QPlainTextEdit>(e.get(), "Saisie_Lecon_2")->toPlainText(), "[CHAINE]eau");
    EXPECT_EQ(Lettres(e.get(), false), "hijklmopqrstuvwx");
    EXPECT_EQ(Lettres(e.get(), true), "k");
    test::RecueilMessages messages(true); // saved even when k cannot run
    Clique(Controle(e.get(), "Btn_LeconEnregistrer"));
    EXPECT_NE(p.dossier.lit("Lecons/ABCD/L_007.TXT").find("[EXERCICES]k\r\n"), std::string::npos);
}

TEST_F(EditeurTest, EighthGraphemeLineAsksAndNoKeepsTheScript) {
    std::string script;
    for (const char* g : {"a", "e", "i", "o", "u", "ou", "on"})
        script += std::string(script.empty() ? "" : "|") + "[GRAPHIE]" + g;
    p.dossier.ecrit("Lecons/ABCD/L_001.txt", "[TITRE]Sept\r\n[SCRIPT]" + script + "\r\n");
    auto e = Ouvre();
    OuvreLecons(e.get());
    ChoisitLecon(e.get(), 0);
    auto* boite = Controle<QPlainTextEdit>(e.get(), "Saisie_Lecon_2");
    const QString avant = boite->toPlainText();
    test::RecueilMessages messages(false);
    test::QuandOuvert<Editeur_ChoixGrapheme>([](Editeur_ChoixGrapheme* c) {
        Controle<QLineEdit>(c, "Saisie_Graphie")->setText("eau");
        Clique(Controle(c, "Btn_Ok"));
    });
    Clique(Controle(e.get(), "Btn_CompleterGrapheme"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].texte.find("7 graph\xE8mes"), std::string::npos);
    EXPECT_EQ(boite->toPlainText(), avant);
    EXPECT_FALSE(e->LeconModifiee());
}

TEST_F(EditeurTest, AssistantOnThreeVowelLessons) {
    for (int i = 1; i <= 3; ++i)
        p.dossier.ecrit("Lecons/ABCD/L_00" + std::to_string(i) + ".txt",
                        "[TITRE]0" + std::to_string(i) +
                            "\r\n[SCRIPT][PHONEME]o|[GRAPHEMES]eau|[POSITION]111\r\n"
                            "[EXERCICES]x\r\n[PROPOSE]1\r\n");
    auto e = Ouvre();
    OuvreLecons(e.get());
    test::RecueilMessages messages(true);
    Clique(Controle(e.get(), "Btn_AttribuerExo"));
    for (int i = 1; i <= 3; ++i) {
        const std::string texte = p.dossier.lit("Lecons/ABCD/L_00" + std::to_string(i) + ".txt");
        const std::string l = LitCle("[EXERCICES]", texte);
        EXPECT_TRUE(l == "abce" || l == "abcf") << i << " " << l;
        EXPECT_NE(texte.find("[PROPOSE]1"), std::string::npos) << "the option stays";
    }
    // A consonant lesson gets a, d, e or f: three letters, so g is added.
    Hasard h;
    const std::string l = ConseilsAssistant(1, "[PHONEME]t|[GRAPHEMES]t|[POSITION]111", h);
    EXPECT_TRUE(l == "adeg" || l == "adfg") << l;
}

TEST_F(EditeurTest, PlayabilityMarksFollowTheExclusions) {
    p.dossier.ecrit("Lecons/ABCD/L_001.txt", "[TITRE]eau\r\n[SCRIPT][GRAPHIE]eau\r\n");
    auto e = Ouvre();
    OuvreLecons(e.get());
    ChoisitLecon(e.get(), 0);
    const JouabiliteSlots avant = e->Jouabilites();
    auto* marques = Controle<QListWidget>(e.get(), "Liste_Jouabilite");
    ASSERT_EQ(marques->count(), 16);
    const QString marqueAvant = marques->item(0)->text();
    auto* exclus = Controle<QListWidget>(e.get(), "Liste_exclus");
    for (int i = 0; i < 7; ++i)
        Coche(exclus, i, true);
    EXPECT_EQ(Controle<QLabel>(e.get(), "Etiq_CompteExclus")->text(), "7/10");
    QTRY_VERIFY(e->Jouabilites() != avant);
    bool change = false;
    for (int i = 0; i < marques->count(); ++i)
        change |= marques->item(i)->text().contains("non");
    EXPECT_TRUE(change) << marqueAvant.toStdString();

    // Advising a slot the lesson cannot run at level 1 asks before saving; No keeps the file.
    auto* exercices = Controle<QListWidget>(e.get(), "Liste_Exercices");
    int injouable = -1;
    for (int i = 0; i < marques->count() && injouable < 0; ++i)
        if (marques->item(i)->text().startsWith("non"))
            injouable = i;
    ASSERT_GE(injouable, 0);
    Coche(exercices, injouable, true);
    const std::string avantFichier = p.dossier.lit("Lecons/ABCD/L_001.txt");
    test::RecueilMessages non(false);
    Clique(Controle(e.get(), "Btn_LeconEnregistrer"));
    ASSERT_EQ(non.messages.size(), 1u);
    const char lettre = TexteEntree(exercices, injouable)[0];
    EXPECT_NE(non.messages[0].texte.find(std::string("\r\n") + lettre + " : trop peu de mots"),
              std::string::npos)
        << non.messages[0].texte;
    EXPECT_EQ(p.dossier.lit("Lecons/ABCD/L_001.txt"), avantFichier);
    EXPECT_TRUE(e->LeconModifiee());
}

TEST_F(EditeurTest, PictureOfANewMethodCopiedAtItsSaveAndTheLessonListPrinted) {
    fs::create_directories(p.dossier / "Bases");
    fs::copy_file(test::DossierSources() / "data/Bases/avion.jpg", p.dossier / "Bases/avion.jpg");
    auto e = Ouvre();
    Clique(Controle(e.get(), "Btn_MethodeNouvelle"));
    Controle<QLineEdit>(e.get(), "Saisie_CheminMethode")->setText("AVIO");
    Controle<QLineEdit>(e.get(), "Saisie_Methode_0")->setText("Les avions");
    Controle<QPlainTextEdit>(e.get(), "Saisie_Methode_2")->setPlainText("Un\nDeux");
    test::QuandOuvert<SelectionFichierImage>([](SelectionFichierImage* s) {
        auto* fichiers = Controle<QListWidget>(s, "Liste_fichiers");
        ASSERT_EQ(fichiers->count(), 1);
        fichiers->setCurrentRow(0);
        Clique(Controle(s, "Btn_Ok"));
    });
    Clique(Controle(e.get(), "Btn_MethodeImageParcourir"));
    EXPECT_EQ(Controle<QLineEdit>(e.get(), "Saisie_Methode_1")->text(), "avion.jpg");
    EXPECT_FALSE(fs::exists(p.dossier / "Lecons/AVIO")) << "no folder before the save";
    Clique(Controle(e.get(), "Btn_MethodeEnregistrer"));
    EXPECT_TRUE(fs::exists(p.dossier / "Lecons/AVIO/avion.jpg"));
    EXPECT_EQ(p.dossier.lit("Lecons/AVIO/descriptif.txt"),
              "[TITRE]Les avions\r\n[IMAGE]avion.jpg\r\n[COMMENTAIRE]Un|Deux\r\n");

    p.dossier.ecrit("Lecons/AVIO/L_002.txt", "[TITRE]02 - b\r\n");
    p.dossier.ecrit("Lecons/AVIO/L_001.txt", "[TITRE]01 - a\r\n[COMMENTAIRE]x|y\r\n");
    Clique(Controle(e.get(), "Btn_MethodeModifierLecons"));
    Clique(Controle(e.get(), "Btn_ImprimerLecons"));
    EXPECT_EQ(p.dossier.lit("Documents/Test.txt"),
              "Les avions\r\nUn - Deux\r\n\r\n01 - a - x - y\r\n02 - b\r\n");
    ASSERT_EQ(ouverts.size(), 1u);
}

TEST_F(EditeurTest, LessonThatCannotBeReadIsNotShownEmptyToBeSavedOver) {
    p.dossier.ecrit("Lecons/ABCD/L_001.txt", "[TITRE]Avant\r\n[SCRIPT][GRAPHIE]eau\r\n");
    auto e = Ouvre();
    OuvreLecons(e.get());
    fs::permissions(p.dossier / "Lecons/ABCD/L_001.txt", fs::perms::none);
    test::SansDroitsRoot sansDroits;
    test::RecueilMessages messages;
    ChoisitLecon(e.get(), 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].texte.find("Impossible de lire"), std::string::npos);
    EXPECT_EQ(Controle<QLineEdit>(e.get(), "Saisie_NomficLecon")->text(), "");
    EXPECT_FALSE(Controle<QLineEdit>(e.get(), "Saisie_Lecon_0")->isEnabled());
    fs::permissions(p.dossier / "Lecons/ABCD/L_001.txt", fs::perms::owner_all);
}

TEST_F(EditeurTest, LessonChangedOnAnotherComputerIsNotSilentlyOverwritten) {
    p.dossier.ecrit("Lecons/ABCD/L_001.txt", "[TITRE]Avant\r\n[SCRIPT][GRAPHIE]eau\r\n");
    auto e = Ouvre();
    OuvreLecons(e.get());
    ChoisitLecon(e.get(), 0);
    Controle<QLineEdit>(e.get(), "Saisie_Lecon_0")->setText("Ici");
    p.dossier.ecrit("Lecons/ABCD/L_001.txt", "[TITRE]Ailleurs\r\n[SCRIPT][GRAPHIE]eau\r\n");
    test::RecueilMessages messages(true); // reload
    Clique(Controle(e.get(), "Btn_LeconEnregistrer"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].texte.find("autre poste"), std::string::npos);
    EXPECT_EQ(p.dossier.lit("Lecons/ABCD/L_001.txt"),
              "[TITRE]Ailleurs\r\n[SCRIPT][GRAPHIE]eau\r\n");
    EXPECT_EQ(Controle<QLineEdit>(e.get(), "Saisie_Lecon_0")->text(), "Ailleurs");
}

} // namespace
} // namespace voliane

namespace voliane {
namespace {

TEST(DefautSaisie, WhatATeacherMayType) {
    struct Cas {
        const char* texte; // UTF-8
        bool multiligne;
        bool accepte;
    } cas[] = {{"01 - Le son [o] \xE2\x82\xAC", false, true}, // the euro sign is in the code page
               {"voil\xC3\xA0\nsuite", true, true},
               {"voil\xC3\xA0\nsuite", false, false},
               {"x [TITRE]y", false, false},
               {"a|b", true, false},
               {"a\tb", false, false},
               {"\xC5\x82\xC3\xB3"
                "d\xC5\xBA",
                false, false}}; // outside the code page
    for (const Cas& c : cas)
        EXPECT_EQ(DefautSaisie(QString::fromUtf8(c.texte), "le titre", c.multiligne).empty(),
                  c.accepte)
            << c.texte;
    EXPECT_EQ(DefautSaisie("[PHONEME]o\n[GRAPHEMES]o", "le script", true, true), "");
}

} // namespace
} // namespace voliane
