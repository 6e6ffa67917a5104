// The word base editor opened as a real dialog on a small program folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/ui/texte_qt.h"
#include "lexicon/mots_fixture.h"
#include "pupils/dossier_bilans.h"
#include "support/ecrans.h"
#include "teacher/editeur_mots.h"
#include "teacher/ui/controles.h"
#include "teacher/ui/editeur_mots.h"
#include "teacher/voix_mot.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::Clique;
using test::Controle;

std::string Ligne(const std::string& mot, const std::string& rang = "05") {
    return "[MOT]" + test::EntreeBase(mot, mot.substr(0, 1), "a", "a", "a", rang) + "\r\n";
}

class EditeurMotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.dossier.ecrit("Bases/base_mots.csv", Ligne("abeille") + Ligne("bateau") + Ligne("zoo"));
        p.dossier.ecrit("Bases/zoo.jpg", "jpg");
        p.dossier.ecrit("Bases/zoo.mp3", "mp3");
        avant = OuvreurDocuments();
        OuvreurDocuments() = [this](const fs::path& f) { ouverts.push_back(f); };
    }
    void TearDown() override { OuvreurDocuments() = avant; }
    std::unique_ptr<Editeur_Mots> Ouvre() {
        auto e = std::make_unique<Editeur_Mots>();
        e->show();
        return e;
    }
    QLineEdit* S(QWidget* e, int i) {
        return Controle<QLineEdit>(e, ("Saisie_" + std::to_string(i)).c_str());
    }
    void Choisit(QWidget* e, int i) {
        auto* l = Controle<QListWidget>(e, "Liste_Mots");
        l->setCurrentRow(i);
        emit l->itemClicked(l->item(i));
    }
    void Remplit(QWidget* e, const std::vector<std::string>& v) {
        for (int i = 0; i < static_cast<int>(v.size()); ++i)
            S(e, i)->setText(VersQt(v[static_cast<size_t>(i)]));
    }
    test::ProgrammeTemp p;
    std::vector<fs::path> ouverts;
    std::function<void(const fs::path&)> avant;
};

TEST_F(EditeurMotsTest, NewWordSavedSortedWithItsExportFileAndRank) {
    auto e = Ouvre();
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Voliane - Éditeur de mots"));
    EXPECT_EQ(Controle<QLabel>(e.get(), "Etiq_Nombre")->text(), "3");
    Clique(Controle(e.get(), "Btn_Nouveau"));
    // mot, sgo, sgp, sso, ssp, fim, diff
    Remplit(e.get(), {"\xE9l\xE9phant", "\xE9.l.\xE9.ph.an.t", "e.l.e.f.@.#", "\xE9.l\xE9.phant",
                      "e.le.f@", "elephant", "2"});
    Clique(Controle(e.get(), "Btn_Rang"));
    EXPECT_EQ(S(e.get(), 7)->text(), "15"); // ph 5, an 4, mute t 2, 2 dots, diff 2
    test::RecueilMessages messages(false);  // no recording
    Clique(Controle(e.get(), "Btn_Enregistrer"));
    const std::string ligne = "[MOT]\xE9l\xE9phant\t[SGO]\xE9.l.\xE9.ph.an.t\t[SGP]e.l.e.f.@.#\t"
                              "[SSO]\xE9.l\xE9.phant\t[SSP]e.le.f@\t[FIM]elephant\t[DIFF]2\t"
                              "[RANG]15\t[NOEC]0";
    EXPECT_EQ(p.dossier.lit("Bases/base_mots.csv"),
              Ligne("abeille") + Ligne("bateau") + ligne + "\r\n" + Ligne("zoo"));
    EXPECT_EQ(p.dossier.lit("Bases/_export/elephant.txt"),
              "[MOT]\xE9l\xE9phant\r\n[SGO]\xE9.l.\xE9.ph.an.t\r\n[SGP]e.l.e.f.@.#\r\n"
              "[SSO]\xE9.l\xE9.phant\r\n[SSP]e.le.f@\r\n[FIM]elephant\r\n[DIFF]2\r\n[RANG]15\r\n"
              "[NOEC]0\r\n");
    EXPECT_FALSE(e->Modifie());
    EXPECT_EQ(Controle<QListWidget>(e.get(), "Liste_Mots")->currentRow(), -1);
    EXPECT_EQ(Controle<QLabel>(e.get(), "Etiq_Nombre")->text(), "4");

    // The same word again is refused; nothing is written.
    Clique(Controle(e.get(), "Btn_Nouveau"));
    Remplit(e.get(), {"bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "bateau", "1"});
    messages.messages.clear();
    Clique(Controle(e.get(), "Btn_Enregistrer"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].texte.find("d\xE9j\xE0 dans la base"), std::string::npos);
    EXPECT_TRUE(e->Modifie());
}

TEST_F(EditeurMotsTest, RankOfBateauAndTheMismatchMessages) {
    auto e = Ouvre();
    Remplit(e.get(), {"bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "bateau", "1"});
    Clique(Controle(e.get(), "Btn_Rang"));
    EXPECT_EQ(S(e.get(), 7)->text(), "08");
    test::RecueilMessages messages;
    S(e.get(), 2)->setText("b.a.to");
    Clique(Controle(e.get(), "Btn_Rang"));
    S(e.get(), 2)->setText("b.a.t.o");
    S(e.get(), 4)->setText("bato");
    Clique(Controle(e.get(), "Btn_Rang"));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte, "Probl\xE8me : il doit y avoir autant d'\xE9l\xE9ments "
                                          "dans les deux d\xE9"
                                          "coupages phon\xE9miques.");
    EXPECT_NE(messages.messages[1].texte.find("syllabiques"), std::string::npos);
    EXPECT_EQ(S(e.get(), 7)->text(), "08");
    // Saving such a word is refused too: the lessons pair the segments up.
    Clique(Controle(e.get(), "Btn_Enregistrer"));
    EXPECT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(p.dossier.lit("Bases/base_mots.csv"),
              Ligne("abeille") + Ligne("bateau") + Ligne("zoo"));
}

TEST_F(EditeurMotsTest, DeletingTheLastThenTheOnlyWordIntoTheArchive) {
    auto e = Ouvre();
    auto* liste = Controle<QListWidget>(e.get(), "Liste_Mots");
    test::RecueilMessages messages(true);
    Choisit(e.get(), 2); // zoo, the last
    Clique(Controle(e.get(), "Btn_Supprimer"));
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->currentRow(), 1);
    EXPECT_EQ(S(e.get(), 0)->text(), "bateau");
    EXPECT_EQ(p.dossier.lit("Bases/_arc/base_mots.csv"), Ligne("zoo"));
    EXPECT_TRUE(fs::exists(p.dossier / "Bases/_arc/zoo.jpg"));
    EXPECT_TRUE(fs::exists(p.dossier / "Bases/_arc/zoo.mp3"));
    EXPECT_FALSE(fs::exists(p.dossier / "Bases/zoo.jpg"));
    Clique(Controle(e.get(), "Btn_Supprimer"));
    Choisit(e.get(), 0);
    Clique(Controle(e.get(), "Btn_Supprimer"));
    EXPECT_EQ(liste->count(), 0);
    EXPECT_EQ(liste->currentRow(), -1);
    EXPECT_EQ(S(e.get(), 0)->text(), "");
    EXPECT_FALSE(Controle<QPushButton>(e.get(), "Btn_Supprimer")->isEnabled());
    EXPECT_EQ(p.dossier.lit("Bases/base_mots.csv"), "");
    EXPECT_EQ(p.dossier.lit("Bases/_arc/base_mots.csv"),
              Ligne("zoo") + Ligne("bateau") + Ligne("abeille"));
}

TEST_F(EditeurMotsTest, BaseChangedOnAnotherComputerIsReloadedBeforeTheSave) {
    auto e = Ouvre();
    Choisit(e.get(), 1);
    S(e.get(), 7)->setText("09");
    p.dossier.ecrit("Bases/base_mots.csv",
                    Ligne("abeille") + Ligne("bateau") + Ligne("cadeau") + Ligne("zoo"));
    {
        test::RecueilMessages non(false);
        Clique(Controle(e.get(), "Btn_Enregistrer"));
        EXPECT_NE(non.messages.at(0).texte.find("autre poste"), std::string::npos);
        EXPECT_EQ(p.dossier.lit("Bases/base_mots.csv").find("[RANG]09"), std::string::npos);
    }
    test::RecueilMessages oui(true);
    Clique(Controle(e.get(), "Btn_Enregistrer"));
    EXPECT_EQ(p.dossier.lit("Bases/base_mots.csv"),
              Ligne("abeille") + Ligne("bateau", "09") + Ligne("cadeau") + Ligne("zoo"));
}

TEST_F(EditeurMotsTest, ReportOfPhonemesAndGraphemes) {
    ListeTriee base;
    base.AjouteTous({test::EntreeBase("eau", "eau", "o", "eau", "o"),
                     test::EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to")});
    EXPECT_EQ(RapportBase(base),
              " ----------- Phon\xE8mes diff\xE9rents -------\r\na\r\nb\r\no\r\nt\r\n\r\n"
              " ----------- Graph\xE8mes par phon\xE8me -------\r\n"
              "a - a - nbre : 001 | bateau\r\nb - b - nbre : 001 | bateau\r\n"
              "o - eau - nbre : 002 | bateau eau\r\nt - t - nbre : 001 | bateau\r\n\r\n\r\n"
              " ----------- liste des Mots -------\r\n0001 bateau\r\n0002 eau\r\n");
}

TEST_F(EditeurMotsTest, NewWordRecordedWithTheDefaultRecordingsRecipeAndPlayed) {
    const OutilsVoix outils = TrouveOutilsVoix();
    if (outils.espeak.empty() || outils.sox.empty() || outils.python.empty())
        GTEST_SKIP() << "espeak-ng, sox or python3 missing (scripts/install-deps installs them)";
    const fs::path outils_ = test::DossierProgrammeConstruit() / "Outils";
    fs::copy(outils_, p.dossier / "Outils", fs::copy_options::recursive);
    auto e = Ouvre();
    Clique(Controle(e.get(), "Btn_Nouveau"));
    Remplit(e.get(), {"moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to", "moto", "1", "06"});
    test::RecueilMessages messages(true);
    Clique(Controle(e.get(), "Btn_Enregistrer"));
    ASSERT_EQ(messages.messages.size(), 1u) << messages.messages.back().texte;
    EXPECT_NE(messages.messages[0].texte.find("pas d'enregistrement"), std::string::npos);
    const fs::path son = p.dossier / (outils.lame.empty() ? "Bases/moto.wav" : "Bases/moto.mp3");
    ASSERT_TRUE(fs::exists(son));
    EXPECT_GT(fs::file_size(son), 1000u);
    // The word now plays from the base.
    Choisit(e.get(), 2);
    EXPECT_EQ(S(e.get(), 0)->text(), "moto");
    EXPECT_TRUE(Controle<QPushButton>(e.get(), "Btn_Ecouter")->isEnabled());
    Clique(Controle(e.get(), "Btn_Ecouter"));
}

} // namespace
} // namespace voliane
