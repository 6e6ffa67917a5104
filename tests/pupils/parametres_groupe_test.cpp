// The group settings dialog on a results folder of its own, and group moves and deletions
// cut short at every step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "app/echange.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/ui/texte_qt.h"
#include "pupils/dossier_bilans.h"
#include "pupils/eleves.h"
#include "pupils/groupes.h"
#include "pupils/ui/parametres_groupe.h"
#include "support/ecrans.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::Clique;
using test::Controle;

// A check box takes the clicks on its box and its text, not on the rest of its width.
void Coche(QWidget* c) {
    // Stops here on a missing widget, whose height the next line would read through a null
    // pointer.
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

// Every file of the results folder, below it too, by name.
std::map<std::string, std::string> Contenus(const fs::path& dossier) {
    // Maps the path relative to the folder to the full content, so two states can be compared as a
    // whole. Files in the staging folder of a group operation are included. Folders are skipped,
    // so an empty one that stays behind goes unnoticed here.
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(dossier)) {
        if (!e.is_regular_file())
            continue;
        std::string c;
        LitFichier(e.path(), c);
        r[fs::relative(e.path(), dossier).string()] = c;
    }
    return r;
}

// Supplies 24 exercises, a to x, two methods, and helpers that build groups on disk and open the
// dialog on one of them. The step budget of the group operations is global, so it is lifted after
// each test, even one that stopped early.
class GroupesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string liste;
        for (char c = 'a'; c <= 'x'; ++c)
            liste += std::string(1, c) + " - Exercice " + c + "\r\n";
        p.dossier.ecrit("Ressources/Liste_Exercices.txt", liste);
        p.dossier.ecrit("Lecons/ZOZI/descriptif.txt", "[TITRE]Zozi\r\n");
        p.dossier.ecrit("Lecons/CPTM/descriptif.txt", "[TITRE]Autre m\xE9thode\r\n");
    }
    void TearDown() override { LimiteEtapesGroupes(-1); }
    // Group gg with two pupils (slots 00 and 04), results and histories.
    void CreeGroupe(const std::string& gg, const std::string& methode = "ZOZI") {
        // Each group has five files: its own, two pupils and two histories. The step counts in the
        // tests below rest on that number.
        std::string t = "[NOM]G" + gg + "\r\n[METHODE]" + methode + "\r\n[TSCORE]1\r\n";
        for (char c = 'a'; c <= 'x'; ++c)
            t += std::string("[") + c + "]FMD\r\n";
        p.dossier.ecrit("Bilans/" + gg + "___grp.txt", t);
        // The slots are not consecutive, so the operations have to find the pupils that exist and
        // cannot just count from 00.
        for (const char* pp : {"00", "04"}) {
            // The group and slot are written into the content, so every file is unique and can be
            // followed after it is renamed.
            p.dossier.ecrit("Bilans/" + gg + pp + "_elv.txt",
                            "[_NOM]E" + gg + pp + "\r\n[_MOP]\r\n[DT]20250101|[ID]ZOZIL_001\r\n");
            // History files begin with E, which puts the group number at position 1 instead of 0.
            p.dossier.ecrit("Bilans/E" + gg + pp + "_elv_mf.txt", "chat " + gg + pp + "\r\n");
        }
    }
    std::unique_ptr<Parametres_Groupe> Ouvre(const std::string& requete) {
        // The constructor reads the request, so the string is filled first.
        ChaineEchange() = requete;
        auto d = std::make_unique<Parametres_Groupe>();
        d->show();
        return d;
    }
    QListWidget* liste(QWidget* d) { return Controle<QListWidget>(d, "Liste_groupes"); }
    bool actif(QWidget* d, const char* nom) { return Controle(d, nom)->isEnabled(); }

  public:
    // Public because CoupeAChaqueEtape, a free function, needs the folder.
    test::ProgrammeTemp p;
};

TEST_F(GroupesTest, DeletingGroup01Of00To02RenamesThe02Files) {
    for (const char* g : {"00", "01", "02"})
        CreeGroupe(g);
    auto d = Ouvre("[NOUVEAU]0\r\n[GROUPE]01\r\n");
    EXPECT_EQ(d->Groupe(), 1);
    EXPECT_EQ(Controle<QLineEdit>(d.get(), "Saisie_Nom")->text(), "G01");
    {
        // Answers no. It lives in a block of its own so that it is gone before the collector that
        // answers yes takes over.
        test::RecueilMessages non(false);
        Clique(Controle(d.get(), "Btn_SupprimerGroupe"));
        ASSERT_EQ(non.messages.size(), 1u);
        EXPECT_EQ(non.messages[0].texte, "\xCAtes-vous s\xFBr de vouloir supprimer ce groupe avec "
                                         "tous ses \xE9l\xE8ves et leurs bilans ?");
        EXPECT_TRUE(non.messages[0].nonParDefaut) << "Enter must not delete a group";
        EXPECT_EQ(GroupesExistants().size(), 3u);
    }
    test::RecueilMessages oui(true);
    Clique(Controle(d.get(), "Btn_SupprimerGroupe"));
    EXPECT_EQ(liste(d.get())->count(), 2);
    // The name is kept in the group's file, so the entry still reads G02 while its number has
    // become 01.
    EXPECT_EQ(liste(d.get())->item(1)->text(), "G02");
    EXPECT_EQ(d->Groupe(), 1) << "the former 02 takes the deleted group's place";
    EXPECT_EQ(Controle<QLineEdit>(d.get(), "Saisie_Nom")->text(), "G02");
    // Only the file name changes: the pupil of 0204 is now found under 0104 with the same content.
    EXPECT_EQ(p.dossier.lit("Bilans/0104_elv.txt"),
              "[_NOM]E0204\r\n[_MOP]\r\n[DT]20250101|[ID]ZOZIL_001\r\n");
    EXPECT_EQ(p.dossier.lit("Bilans/E0100_elv_mf.txt"), "chat 0200\r\n");
    // Nothing may stay under the old numbers, nor may the journal or the staging folder outlive a
    // finished operation.
    for (const char* parti : {"02___grp.txt", "0200_elv.txt", "0204_elv.txt", "E0204_elv_mf.txt",
                              "groupes_en_cours.txt", "groupes_en_cours"})
        EXPECT_FALSE(fs::exists(p.bilans() / parti)) << parti;
    EXPECT_EQ(p.dossier.lit("Bilans/0000_elv.txt"),
              "[_NOM]E0000\r\n[_MOP]\r\n[DT]20250101|[ID]ZOZIL_001\r\n");

    // Deleting the last group selects the one before it.
    Clique(Controle(d.get(), "Btn_SupprimerGroupe"));
    EXPECT_EQ(d->Groupe(), 0);
    // With no group left the selection is -1, and the buttons that need a group are disabled.
    Clique(Controle(d.get(), "Btn_SupprimerGroupe"));
    EXPECT_EQ(d->Groupe(), -1);
    EXPECT_FALSE(actif(d.get(), "Btn_SupprimerGroupe"));
    EXPECT_FALSE(actif(d.get(), "Btn_Enregistrer"));
}

TEST_F(GroupesTest, MovesAtTheEndsAreDisabledAndAMoveTakesThePupilsAlong) {
    for (const char* g : {"00", "01", "03"})
        CreeGroupe(g);
    // 02 was deleted by hand: the entries keep their real numbers.
    auto d = Ouvre("[NOUVEAU]0\r\n[GROUPE]03\r\n");
    // The row is not the group number: with 02 missing, group 03 stands in row 2.
    EXPECT_EQ(liste(d.get())->currentRow(), 2);
    EXPECT_EQ(d->Groupe(), 3);
    EXPECT_FALSE(actif(d.get(), "Btn_DescendreGroupe"));
    EXPECT_TRUE(actif(d.get(), "Btn_MonterGroupe"));
    // Moving up swaps the group with the nearest one that exists, 01, and not with the empty
    // number 02.
    Clique(Controle(d.get(), "Btn_MonterGroupe"));
    EXPECT_EQ(d->Groupe(), 1);
    EXPECT_EQ(liste(d.get())->currentRow(), 1);
    EXPECT_EQ(ChargeGroupe(1).nom, "G03");
    EXPECT_EQ(ChargeGroupe(3).nom, "G01");
    // The pupils keep their slots and change group: the one from 0304 is now 0104.
    EXPECT_EQ(NomEleve(FichierEleve(1, 4)), "E0304");
    EXPECT_EQ(NomEleve(FichierEleve(3, 0)), "E0100");
    EXPECT_EQ(p.dossier.lit("Bilans/E0304_elv_mf.txt"), "chat 0104\r\n");
    // The gap stays a gap, and the swap leaves no file under 02.
    EXPECT_FALSE(fs::exists(p.bilans() / "02___grp.txt"));

    liste(d.get())->setCurrentRow(0);
    EXPECT_EQ(d->Groupe(), 0);
    EXPECT_FALSE(actif(d.get(), "Btn_MonterGroupe"));
    EXPECT_TRUE(actif(d.get(), "Btn_DescendreGroupe"));
}

TEST_F(GroupesTest, AnEditLocksTheGroupListUntilSavedAndTheSaveKeepsOtherLines) {
    CreeGroupe("00");
    // No method folder of this name exists, which is the case of a method removed after the group
    // was set up.
    CreeGroupe("01", "GONE");
    // Adds a key that the dialog has no box for, to see whether saving rewrites the file without
    // losing it.
    p.dossier.ecrit("Bilans/01___grp.txt",
                    p.dossier.lit("Bilans/01___grp.txt") + "[AUTRE]garde\r\n");
    auto d = Ouvre("[NOUVEAU]0\r\n[GROUPE]01\r\n");
    EXPECT_FALSE(d->Modifie());
    EXPECT_FALSE(actif(d.get(), "Btn_Enregistrer"));
    // A method whose folder is gone selects nothing.
    EXPECT_TRUE(Controle<QListWidget>(d.get(), "Liste_Methodes")->selectedItems().isEmpty());
    auto* nom = Controle<QLineEdit>(d.get(), "Saisie_Nom");
    nom->clear();
    // The brackets are refused, since they mark the keys in the group file, while the bar is
    // accepted.
    QTest::keyClicks(nom, "CP [matin]|B");
    // What the group file cannot hold is refused at typing.
    QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("Ω"));
    QApplication::sendEvent(nom, &omega);
    EXPECT_EQ(nom->text(), "CP matin|B");
    EXPECT_TRUE(d->Modifie());
    // While an edit is pending, no other group can be chosen, moved or deleted, so the edit cannot
    // end up on the wrong one.
    for (const char* n : {"Liste_groupes", "Btn_SupprimerGroupe", "Btn_MonterGroupe"})
        EXPECT_FALSE(actif(d.get(), n)) << n;
    // The same helper serves for the radio button, which also takes clicks only on its mark and
    // its text.
    Coche(Controle(d.get(), "Option_Score_0"));
    Coche(Controle(d.get(), "Coche_mop"));
    Clique(Controle(d.get(), "Btn_Enregistrer"));
    EXPECT_FALSE(d->Modifie());
    EXPECT_TRUE(actif(d.get(), "Liste_groupes"));
    EXPECT_EQ(liste(d.get())->item(1)->text(), "CP matin|B");
    const Groupe g = ChargeGroupe(1);
    EXPECT_EQ(g.nom, "CP matin|B");
    EXPECT_EQ(g.methode, "GONE") << "no method chosen: the code stays";
    EXPECT_EQ(g.tscore, "0");
    EXPECT_TRUE(g.motPasseEleve);
    // A level that was not touched comes through the save unchanged.
    EXPECT_EQ(g.Niveaux('x'), "FMD");
    EXPECT_EQ(LitCle("[AUTRE]", g.texte), "garde");
}

TEST_F(GroupesTest, LevelTicksButtonsAndTheMaskSaved) {
    CreeGroupe("00");
    // Replaces the group file with one that has levels for a and b only. The letters of b are out
    // of order, and c to x have no key at all.
    p.dossier.ecrit("Bilans/00___grp.txt", "[NOM]G\r\n[METHODE]ZOZI\r\n[a]FXD\r\n[b]DMF\r\n");
    // A new group starts modified: it is saved once with its settings.
    auto d = Ouvre("[NOUVEAU]1\r\n[GROUPE]00\r\n");
    EXPECT_TRUE(d->Modifie());
    EXPECT_TRUE(actif(d.get(), "Btn_Enregistrer"));
    // The number is the exercise's place in the alphabet: 0 for a, 1 for b, up to 23 for x.
    auto coche = [&](const char* c, int i) {
        return Controle<QCheckBox>(d.get(),
                                   ("Coche_" + std::string(c) + "_" + std::to_string(i)).c_str());
    };
    EXPECT_TRUE(coche("F", 0)->isChecked());
    EXPECT_FALSE(coche("M", 0)->isChecked());
    EXPECT_TRUE(coche("M", 1)->isChecked()) << "a letter anywhere ticks its level";
    EXPECT_FALSE(coche("D", 2)->isChecked()) << "a missing key ticks none";
    // Writes one level as 24 characters, 1 for a ticked box, so that a whole column can be
    // compared at once.
    const auto ticks = [&](const char* c) {
        std::string s;
        for (int i = 0; i < 24; ++i)
            s += coche(c, i)->isChecked() ? '1' : '0';
        return s;
    };
    const std::string faciles = ticks("F");
    Clique(Controle(d.get(), "Btn_Coche_0"));
    // The button inverts the column. Only a and b had F, so "110" and 21 zeros becomes "001" and
    // 21 ones, and a second click restores it.
    EXPECT_EQ(ticks("F"), std::string("001") + std::string(21, '1')) << ticks("F");
    Clique(Controle(d.get(), "Btn_Coche_0"));
    EXPECT_EQ(ticks("F"), faciles);
    // "Orthographe" inverts the three ticks of slots 14 to 17.
    Clique(Controle(d.get(), "Btn_Coche_5"));
    // Slots 12 to 19 are read, two more on each side of the inverted four, to show that the
    // neighbours stay as they were.
    EXPECT_EQ(ticks("D").substr(12, 8), "00111100");
    // Only the middle level of slot 2 ("c").
    Coche(Controle(d.get(), "Coche_M_2"));
    Clique(Controle(d.get(), "Btn_Enregistrer"));
    const Groupe g = ChargeGroupe(0);
    EXPECT_EQ(g.Niveaux('a'), "FXD");
    // DMF was read and FMD is written: the save puts the letters in a fixed order, with X for an
    // unticked level.
    EXPECT_EQ(g.Niveaux('b'), "FMD");
    EXPECT_EQ(g.Niveaux('c'), "XMX");
    // The letter o is slot 14, the first of those inverted by the button.
    EXPECT_EQ(g.Niveaux('o'), "FMD");
    // An exercise that had no key is saved as XXX, with no level ticked.
    EXPECT_EQ(g.Niveaux('d'), "XXX");
}

TEST_F(GroupesTest, ClearingPasswordsCountsThePupilsWhoHadOne) {
    CreeGroupe("00");
    auto d = Ouvre("[NOUVEAU]0\r\n[GROUPE]00\r\n");
    test::RecueilMessages oui(true);
    Clique(Controle(d.get(), "Btn_SupprimerMotPasse"));
    // The first message is the question and the second is the report, which appears even when no
    // pupil had a password.
    ASSERT_EQ(oui.messages.size(), 2u);
    EXPECT_EQ(oui.messages[0].texte, "Voulez-vous supprimer les mots de passe de ce groupe ?\r\n"
                                     "Les \xE9l\xE8ves devront se cr\xE9"
                                     "er un nouveau mot de passe.");
    EXPECT_EQ(oui.messages[1].texte,
              "Nombre d'\xE9l\xE8ves pour lesquels le mot de passe a \xE9t\xE9 supprim\xE9 : 0");
    // Anything but an empty value counts as a password, so one of the two pupils now has one and
    // the count is 1.
    EcritMotPasseEleve(FichierEleve(0, 4), "3F2A");
    Clique(Controle(d.get(), "Btn_SupprimerMotPasse"));
    EXPECT_TRUE(FinitPar(oui.messages.back().texte, ": 1"));
    EXPECT_EQ(MotPasseEleve(FichierEleve(0, 4)), "");
}

// Runs op with a budget of n steps, then as the next start would, and checks that no
// pupil's file or result was lost at the cut, then that the final state is the planned one.
void CoupeAChaqueEtape(GroupesTest& t, const std::function<void()>& prepare,
                       const std::function<bool()>& op,
                       const std::map<std::string, std::string>& attendu,
                       const std::vector<std::string>& effaces) {
    // The budget grows by one step each round until the operation completes, so every possible cut
    // is tried without knowing the number of steps beforehand.
    for (int n = 0;; ++n) {
        SCOPED_TRACE("cut after " + std::to_string(n) + " steps");
        // The previous round ended with the groups already changed, so each round starts again
        // from an empty folder.
        fs::remove_all(t.p.bilans());
        fs::create_directories(t.p.bilans());
        prepare();
        const auto avant = Contenus(t.p.bilans());
        LimiteEtapesGroupes(n);
        const bool fini = op();
        // Lifts the budget, or the resumption below would be cut short as well.
        LimiteEtapesGroupes(-1);
        // At the cut, every content is somewhere, once, unless it was being deleted.
        std::multiset<std::string> vus;
        // Files are counted by content and not by name, because at the cut some have the old name,
        // some the new one and some lie in the staging folder. The journal is no pupil's file and
        // is left out.
        for (const auto& [nom, c] : Contenus(t.p.bilans()))
            if (nom != "groupes_en_cours.txt")
                vus.insert(c);
        for (const auto& [nom, c] : avant) {
            const bool efface = std::find(effaces.begin(), effaces.end(), nom) != effaces.end();
            // Exactly one copy is required: 0 would be a lost file and 2 a doubled one. A file due
            // for deletion may be there or already gone, so its count is compared with itself.
            EXPECT_EQ(vus.count(c), efface ? vus.count(c) : 1u) << nom;
        }
        ASSERT_TRUE(ReprendOperationGroupes());
        // Cut before its journal was written, the operation never happened.
        EXPECT_EQ(Contenus(t.p.bilans()), n == 0 ? avant : attendu);
        // Tested after the comparison, so the last round, which ran without a cut, is checked too.
        if (fini)
            break;
        // Ends the loop if the operation never reports that it has finished.
        ASSERT_LT(n, 1000);
    }
}

TEST_F(GroupesTest, OpeningTheDialogFinishesADeletionCutShort) {
    for (const char* g : {"00", "01", "02"})
        CreeGroupe(g);
    // Enough steps for the journal to be written but not for the deletion to end, as the false
    // result and the journal left on disk confirm.
    LimiteEtapesGroupes(20);
    EXPECT_FALSE(SupprimeGroupe(0));
    LimiteEtapesGroupes(-1);
    EXPECT_TRUE(fs::exists(p.bilans() / "groupes_en_cours.txt"));
    // Opening the dialog resumes the deletion before the list is filled, so only the two remaining
    // groups appear, under their new numbers 00 and 01.
    auto d = Ouvre("[NOUVEAU]0\r\n[GROUPE]00\r\n");
    ASSERT_EQ(liste(d.get())->count(), 2);
    EXPECT_EQ(liste(d.get())->item(0)->text(), "G01");
    EXPECT_EQ(liste(d.get())->item(1)->text(), "G02");
    EXPECT_EQ(NomEleve(FichierEleve(1, 4)), "E0204");
    EXPECT_FALSE(fs::exists(p.bilans() / "groupes_en_cours.txt"));
}

TEST_F(GroupesTest, AFileWrittenMeanwhileUnderAFinalNameIsKeptAndSoIsTheMovedOne) {
    CreeGroupe("01");
    CreeGroupe("02");
    // Cut once every file is in the staging folder: the journal, ten moves, the phase.
    LimiteEtapesGroupes(12);
    EXPECT_FALSE(EchangeGroupes(1, 2));
    LimiteEtapesGroupes(-1);
    // Files in the staging folder already have their final names: this one is pupil 0100 on the
    // way to 0200.
    ASSERT_TRUE(fs::exists(p.bilans() / "groupes_en_cours" / "0200_elv.txt"));
    // Stands for a pupil who registers between the cut and the resumption and takes the name that
    // the moved file was to have.
    p.dossier.ecrit("Bilans/0200_elv.txt", "[_NOM]Nouveau\r\n[_MOP]\r\n");
    test::RecueilMessages m;
    // Reported as a success although one file could not be put in place: the new one is not
    // overwritten and the moved one stays in the staging folder.
    EXPECT_TRUE(ReprendOperationGroupes());
    EXPECT_EQ(p.dossier.lit("Bilans/0200_elv.txt"), "[_NOM]Nouveau\r\n[_MOP]\r\n");
    EXPECT_EQ(p.dossier.lit("Bilans/groupes_en_cours/0200_elv.txt"),
              "[_NOM]E0100\r\n[_MOP]\r\n[DT]20250101|[ID]ZOZIL_001\r\n");
    EXPECT_EQ(NomEleve(FichierEleve(1, 4)), "E0204");
    // The journal is removed even so, and the message names the file that was left behind.
    EXPECT_FALSE(fs::exists(p.bilans() / "groupes_en_cours.txt"));
    ASSERT_EQ(m.messages.size(), 1u);
    EXPECT_TRUE(Contient(m.messages[0].texte, "\r\n0200_elv.txt")) << m.messages[0].texte;
}

TEST_F(GroupesTest, AMoveCutShortAtAnyStepIsFinishedWithEveryPupil) {
    // Run once here to work out the expected state, and again by CoupeAChaqueEtape at the start of
    // each round.
    const auto prepare = [this] {
        CreeGroupe("00");
        CreeGroupe("01");
        CreeGroupe("02");
    };
    prepare();
    std::map<std::string, std::string> attendu;
    for (const auto& [nom, c] : Contenus(p.bilans())) {
        std::string n = nom;
        // The group number must stand at the head of the name, after the E for a history. The
        // second test is an else, or 0104, just renamed to 0204, would be turned back again.
        if (n.find("01") == (n[0] == 'E' ? 1u : 0u))
            n.replace(n[0] == 'E' ? 1 : 0, 2, "02");
        else if (n.find("02") == (n[0] == 'E' ? 1u : 0u))
            n.replace(n[0] == 'E' ? 1 : 0, 2, "01");
        attendu[n] = c;
    }
    // A swap deletes nothing, so the list of deleted files is empty and every content must be
    // present at each cut.
    CoupeAChaqueEtape(*this, prepare, [] { return EchangeGroupes(1, 2); }, attendu, {});
    EXPECT_EQ(ChargeGroupe(1).nom, "G02");
}

TEST_F(GroupesTest, ADeletionCutShortAtAnyStepIsFinishedWithEveryOtherPupil) {
    const auto prepare = [this] {
        // Group 03 is missing on purpose, to cover a deletion where the numbers above it already
        // have a gap.
        for (const char* g : {"00", "01", "02", "04"})
            CreeGroupe(g);
    };
    prepare();
    std::map<std::string, std::string> attendu;
    std::vector<std::string> effaces;
    for (const auto& [nom, c] : Contenus(p.bilans())) {
        const size_t at = nom[0] == 'E' ? 1 : 0;
        const std::string gg = nom.substr(at, 2);
        std::string n = nom;
        if (gg == "01") {
            // These files have no place in the expected state and are the only ones allowed to
            // vanish at a cut.
            effaces.push_back(nom);
            continue;
        }
        if (gg == "02")
            n.replace(at, 2, "01");
        // Each later group takes the number of the one before it, so 04 moves to 02 and not to 03.
        // Both tests look at the original number, so a file is renamed only once.
        if (gg == "04")
            n.replace(at, 2, "02");
        attendu[n] = c;
    }
    CoupeAChaqueEtape(
        *this, prepare, [] { return SupprimeGroupe(1); }, attendu, effaces);
    // The folder still holds the result of the last round, where the deletion ran to its end.
    EXPECT_EQ(ChargeGroupe(2).nom, "G04");
}

} // namespace
} // namespace voliane
