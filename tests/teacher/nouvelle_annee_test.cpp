// The new school year and the anonymised export, on a results folder and a documents folder
// that also hold files the program never wrote.
#include <gtest/gtest.h>

#include <deque>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/dossier_bilans.h"
#include "pupils/parametres.h"
#include "support/fixtures.h"
#include "teacher/nouvelle_annee.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

using test::Le;

// Records every message and answers the questions in turn.
class Reponses {
  public:
    // The answers come in the order the questions will be asked. Both handlers below append to
    // dits, so a test can check how questions and plain messages follow each other in one list.
    explicit Reponses(std::deque<bool> r) : reponses_(std::move(r)) {
        // Installing returns the handlers that were there before, kept for the destructor. The
        // lambdas capture this, so they hold only as long as this object is alive.
        avant_ = InstalleInterlocuteur({[this](const Message& m) { dits.push_back(m); },
                                        [this](const Message& m) {
                                            dits.push_back(m);
                                            EXPECT_FALSE(reponses_.empty()) << m.texte;
                                            // front() on an empty deque is undefined, so one
                                            // question too many is recorded as a failure and
                                            // answered no, the answer that erases nothing.
                                            if (reponses_.empty())
                                                return false;
                                            const bool r = reponses_.front();
                                            reponses_.pop_front();
                                            return r;
                                        }});
    }
    // Puts the former handlers back, so that no later message reaches a destroyed object.
    ~Reponses() { InstalleInterlocuteur(avant_); }
    std::vector<Message> dits;

  private:
    std::deque<bool> reponses_;
    Interlocuteur avant_;
};

class NouvelleAnneeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Program files...
        p.dossier.ecrit("Bilans/param.txt", "[ASTUCE]0\r\n[MOP]4A4B\r\n[SEPARATEUR]2\r\n");
        p.dossier.ecrit("Bilans/00___grp.txt", "[NOM]CP\r\n");
        // Two results separated by an empty line, under a name and a password: the export must
        // keep the two [DT] lines and drop the rest.
        p.dossier.ecrit("Bilans/0103_elv.txt",
                        "[_NOM]Lucie\r\n[_MOP]77AB\r\n[DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|"
                        "[J]14|[F]3|[TP]187\r\n\r\n[DT]20240316|[ID]CPTML_013|[EX]a\r\n");
        // A pupil file without a single result: it is erased with the others but adds nothing to
        // an export.
        p.dossier.ecrit("Bilans/0000_elv.txt", "[_NOM]Utilisateur 1\r\n[_MOP]\r\n");
        // Its [DT] line would show up in the export if this file were read as a pupil's results.
        // The reset still has to erase it.
        p.dossier.ecrit("Bilans/E0103_elv_mf.txt", "[DT]pas un bilan\r\n");
        p.dossier.ecrit("Documents/20240315_Bilan_A7.pdf", "%PDF");
        p.dossier.ecrit("Documents/20240315_Bilan_General_3C.csv", "a;b");
        // The extension is in capitals on purpose: the reset must recognise this export as well as
        // the lower-case one above.
        p.dossier.ecrit("Documents/20240315_Bilan_Marie_B2.CSV", "a;b");
        // ... and a stranger's, in each folder.
        for (const char* etranger :
             {"Bilans/liste_classe.txt", "Bilans/notes_elv.txt", "Bilans/Coordonnees.dat",
              "Documents/rapport.pdf", "Documents/notes.csv", "Documents/Bilan_juin.pdf",
              "Documents/Test.txt"})
            p.dossier.ecrit(etranger, std::string("garde ") + etranger);
    }
    // The seed fixed by the export test belongs to the generator behind Alea(), not to the
    // fixture, so it is released after each test.
    void TearDown() override { Alea().LibereGraine(); }
    bool existe(const std::string& relatif) const { return fs::exists(p.dossier / relatif); }
    std::vector<std::string> exports() const {
        std::vector<std::string> r;
        for (const auto& nom : ListeFichiers(LesDossiers().documents, "Bilans_VLN4_*.txt"))
            r.push_back(nom);
        return r;
    }
    test::ProgrammeTemp p;
};

TEST_F(NouvelleAnneeTest, TheExportNameCarriesTheDayCountTheRandomCodeAndTheSite) {
    struct Cas {
        int heure;
        double r;
        const char* nom;
    };
    // 15 March 2024 is day 45366; noon adds half a day, rounded to the even 45366 (B136).
    const Cas cas[] = {{12, 0.0, "Bilans_VLN4_0000_B136_1.txt"},
                       {13, 0.5, "Bilans_VLN4_0000_B137_80.txt"},
                       {0, 0.9999, "Bilans_VLN4_0000_B136_FF.txt"}};
    // In hexadecimal 45366 is B136. At 13:00 the day is 45366.54, which rounds up to 45367, hence
    // B137. The random code goes from 1 for 0.0 through 80 (128) for 0.5 to FF (255) for 0.9999.
    for (const Cas& c : cas)
        EXPECT_EQ(NomExportAnonyme("0000", Le(15, 3, 2024, c.heure), c.r), c.nom);

    // Replaces the stranger's text of SetUp with real tags; the site part of the name must now be
    // the [ANONYME] value.
    p.dossier.ecrit("Bilans/Coordonnees.dat", "[NOTIFICATION_RMT]01-05-2025\r\n[ANONYME]Ec9z\r\n");
    // With a fixed seed the sequence can be replayed: r is its first value after a restart, and
    // the name expected below is built from it. It matches only if the export gets that same
    // value.
    Alea().FixeGraine(3);
    Alea().ReInitialise();
    const double r = Alea().Suivant();
    const ResultatExport e = EcritExportAnonyme(Le(15, 3, 2024, 12));
    ASSERT_EQ(e.etat, Export::Fait);
    EXPECT_EQ(e.fichier,
              LesDossiers().documents / NomExportAnonyme("Ec9z", Le(15, 3, 2024, 12), r));
    // Result lines only, of real pupil files, in name order: no name, password or history.
    EXPECT_EQ(p.dossier.lit("Documents/" + e.fichier.filename().string()),
              "[GE]0103[DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187\r\n"
              "[GE]0103[DT]20240316|[ID]CPTML_013|[EX]a\r\n");

    // A hand-edited identifier that would name another folder is not used.
    p.dossier.ecrit("Bilans/Coordonnees.dat", "[ANONYME]../x\r\n");
    // 0000 takes the place of the refused identifier, so the file stays in the documents folder.
    EXPECT_TRUE(CommencePar(EcritExportAnonyme().fichier.filename().string(), "Bilans_VLN4_0000_"));
}

TEST_F(NouvelleAnneeTest, NoToTheFirstQuestionLeavesEveryFile) {
    // The names are listed before the call and compared afterwards, which would show a file added
    // as well as one removed.
    const auto avant = ListeFichiers(LesDossiers().bilans, "*");
    Reponses r({false});
    EXPECT_FALSE(NouvelleAnnee("Acc\xE8s Professeur", {}));
    // A single message means that the refusal ended everything: no export question, no closing
    // message.
    ASSERT_EQ(r.dits.size(), 1u);
    EXPECT_EQ(r.dits[0].texte, "Vous allez maintenant effacer tous les groupes, \xE9l\xE8ves, "
                               "bilans.\r\nConfirmez-vous l'effacement ?");
    EXPECT_EQ(r.dits[0].icone, Icone::Erreur);
    EXPECT_EQ(r.dits[0].titre, "Acc\xE8s Professeur");
    EXPECT_EQ(ListeFichiers(LesDossiers().bilans, "*"), avant);
    EXPECT_TRUE(existe("Documents/20240315_Bilan_A7.pdf"));
}

TEST_F(NouvelleAnneeTest, YesThenNoErasesOnlyTheProgramsFilesWithoutExporting) {
    // Yes to the erasing, no to the export.
    Reponses r({true, false});
    EXPECT_TRUE(NouvelleAnnee("Acc\xE8s Professeur", {}));
    // The settings are written anew rather than merged: ASTUCE goes from 0 to 1, SEPARATEUR from 2
    // to 0, and the teacher's password is emptied.
    EXPECT_EQ(p.dossier.lit("Bilans/param.txt"),
              "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_CREER_GROUPE]1\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
              "[SEPARATEUR]0\r\n[MOP]\r\n");
    EXPECT_EQ(MotPasseProfesseur(), "");
    for (const char* parti :
         {"Bilans/00___grp.txt", "Bilans/0103_elv.txt", "Bilans/0000_elv.txt",
          "Bilans/E0103_elv_mf.txt", "Documents/20240315_Bilan_A7.pdf",
          "Documents/20240315_Bilan_General_3C.csv", "Documents/20240315_Bilan_Marie_B2.CSV"})
        EXPECT_FALSE(existe(parti)) << parti;
    // Comparing the contents, not just the presence, also catches a file that was emptied or
    // rewritten.
    for (const char* etranger :
         {"Bilans/liste_classe.txt", "Bilans/notes_elv.txt", "Bilans/Coordonnees.dat",
          "Documents/rapport.pdf", "Documents/notes.csv", "Documents/Bilan_juin.pdf",
          "Documents/Test.txt"})
        EXPECT_EQ(p.dossier.lit(etranger), std::string("garde ") + etranger);
    EXPECT_TRUE(exports().empty());
    // Two questions and the closing message.
    ASSERT_EQ(r.dits.size(), 3u);
    // The literal is cut after \xE9 because a hexadecimal escape takes every hexadecimal digit
    // that follows: the "e" would become part of the character code.
    EXPECT_EQ(r.dits[2].texte, "La remise \xE0 z\xE9ro du logiciel a \xE9t\xE9 effectu\xE9"
                               "e.\r\n"
                               "Vous devez maintenant le relancer puis choisir la\r\n"
                               "progression souhait\xE9"
                               "e pour chaque groupe.");
}

TEST_F(NouvelleAnneeTest, YesYesExportsThenOffersTheUploadThenErases) {
    std::vector<fs::path> deposes;
    // Yes to the erasing, to the export and to the upload.
    Reponses r({true, true, true});
    EXPECT_TRUE(NouvelleAnnee("T", [&](const fs::path& f) {
        // The file is complete when it is sent.
        EXPECT_TRUE(Contient(ChargeTexte(f), "[GE]0103[DT]20240316"));
        deposes.push_back(f);
    }));
    ASSERT_EQ(exports().size(), 1u);
    ASSERT_EQ(deposes.size(), 1u);
    EXPECT_EQ(deposes[0].filename().string(), exports()[0]);
    // Three questions and the closing message; the upload question comes third, once the file name
    // is known.
    ASSERT_EQ(r.dits.size(), 4u);
    EXPECT_EQ(r.dits[2].texte,
              "Les bilans anonymis\xE9s ont \xE9t\xE9 export\xE9s dans le fichier \r\n" +
                  TexteDe(deposes[0]) +
                  "\r\nVoulez-vous maintenant les d\xE9poser sur le serveur ?");
    EXPECT_FALSE(existe("Bilans/0103_elv.txt"));
    // The export is the year's only copy of the results: the reset keeps it.
    EXPECT_TRUE(existe("Documents/" + exports()[0]));
}

TEST_F(NouvelleAnneeTest, YesYesWithNoResultSaysSoAndErases) {
    // The other pupil file has no result line, so without this one there is nothing to export.
    fs::remove(p.dossier / "Bilans/0103_elv.txt");
    // Two answers are enough: were the upload offered with no file to send, the third question
    // would fail the test.
    Reponses r({true, true});
    EXPECT_TRUE(NouvelleAnnee("T", {}));
    ASSERT_EQ(r.dits.size(), 4u);
    EXPECT_EQ(r.dits[2].texte, "Aucun bilan n'a \xE9t\xE9 trouv\xE9");
    EXPECT_TRUE(exports().empty());
    EXPECT_FALSE(existe("Bilans/0000_elv.txt"));
}

TEST_F(NouvelleAnneeTest, AnExportThatCannotBeWrittenErasesNothing) {
    Dossiers d = LesDossiers();
    // An ordinary file stands where the documents folder should be, so no export can be created
    // inside it.
    p.dossier.ecrit("pas_un_dossier", "");
    d.documents = p.dossier / "pas_un_dossier";
    DefinitDossiers(d);
    Reponses r({true, true});
    // The user said yes twice, but the failed export must stop the reset before the first file is
    // erased.
    EXPECT_FALSE(NouvelleAnnee("T", {}));
    EXPECT_TRUE(existe("Bilans/0103_elv.txt"));
    EXPECT_EQ(r.dits.back().texte, "Rien n'a \xE9t\xE9 effac\xE9.");
}

} // namespace
} // namespace voliane
