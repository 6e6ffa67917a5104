// The script pickers and the picture pickers opened as real dialogs on a small program
// folder: the returned pieces, the tried lists and the print file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/echange.h"
#include "app/fichiers.h"
#include "app/liste_triee.h"
#include "app/ui/texte_qt.h"
#include "lexicon/mots_fixture.h"
#include "pupils/dossier_bilans.h"
#include "support/ecrans.h"
#include "teacher/choix_script.h"
#include "teacher/ui/choix_script.h"
#include "teacher/ui/controles.h"
#include "teacher/ui/selection_image.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::Clique;
using test::Controle;
using test::EntreeBase;

// Sets up a program folder with two phonemes and six words, and swaps the document opener for one
// that records paths, so printing starts no outside program. The recorder captures this fixture,
// so TearDown must put the old opener back before the fixture dies.
class ChoixTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The file is in Windows-1252, where \xE9 is é. The escape ends at the l only because l is
        // not a hex digit; a letter from a to f there would be swallowed.
        p.dossier.ecrit(
            "Ressources/Liste_Phonemes.dat",
            "[CODE]a\t[LIB]a comme ami\t[FIC]a\r\n[CODE]o\t[LIB]o comme v\xE9lo\t[FIC]o\r\n");
        // The first three words write the sound o as eau, au and o. The last three share the
        // letters fra, but France has a capital and framboise goes on with an m, which the case
        // and exclusion checks rely on. Result lines begin with the sixth value, or 05 where it is
        // not given.
        base.AjouteTous({EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "08"),
                         EntreeBase("auto", "au.t.o", "o.t.o", "au.to", "o.to", "09"),
                         EntreeBase("olive", "o.l.i.v.e", "o.l.i.v.*", "o.li.ve", "o.li.v*"),
                         EntreeBase("France", "F.r.an.c.e", "f.R.@.s.*", "Fran.ce", "fR@.s*"),
                         EntreeBase("fracture", "f.r.a.c.t.u.r.e", "f.R.a.k.t.y.R.*", "frac.tu.re",
                                    "fRak.ty.R*"),
                         EntreeBase("framboise", "f.r.am.b.oi.s.e", "f.R.@.b.wa.z.*", "fram.boi.se",
                                    "fR@.bwa.z*")});
        avant = OuvreurDocuments();
        OuvreurDocuments() = [this](const fs::path& f) { ouverts.push_back(f); };
    }
    void TearDown() override { OuvreurDocuments() = avant; }
    static std::vector<std::string> Textes(QListWidget* l) {
        std::vector<std::string> r;
        for (int i = 0; i < l->count(); ++i)
            r.push_back(TexteEntree(l, i));
        return r;
    }
    test::ProgrammeTemp p;
    ListeTriee base;
    std::vector<fs::path> ouverts;
    std::function<void(const fs::path&)> avant;
};

TEST_F(ChoixTest, PhonemePieceGraphemesPlacesAndTrial) {
    {
        // Nothing chosen: an empty code, no grapheme, the three places ticked.
        Editeur_ChoixPhonemes c(base);
        c.show();
        Clique(Controle(&c, "Btn_Ok"));
        EXPECT_EQ(ChaineEchange(), "[PHONEME]\r\n[GRAPHEMES]\r\n[POSITION]111\r\n");
    }
    Editeur_ChoixPhonemes c(base);
    c.show();
    EXPECT_EQ(c.windowTitle(), QString::fromUtf8("Voliane - Éditeur - Choix phonème"));
    auto* phonemes = Controle<QListWidget>(&c, "Liste_Phonemes");
    EXPECT_EQ(Textes(phonemes),
              (std::vector<std::string>{"a   - a comme ami", "o   - o comme v\xE9lo"}));
    phonemes->setCurrentRow(1);
    auto* graphemes = Controle<QListWidget>(&c, "Liste_Graphemes");
    // The spellings come from the word base: eau from bateau, au and o from auto, o again from
    // olive. The repeated o is listed once, and all start ticked.
    EXPECT_EQ(Textes(graphemes), (std::vector<std::string>{"au", "eau", "o"}));
    EXPECT_EQ(NombreCochees(graphemes), 3);
    Coche(graphemes, 0, false);                                    // au
    // This also keeps out auto's second o, which is written with the ticked grapheme o but ends
    // its syllable.
    Coche(Controle<QListWidget>(&c, "Liste_Positions"), 2, false); // Fin
    Clique(Controle(&c, "Btn_Mots"));
    // bateau ends a syllable with o and auto's o is written au: only olive stays.
    EXPECT_EQ(Textes(Controle<QListWidget>(&c, "Liste_Mots")),
              std::vector<std::string>{"05 olive - (o.li.v*) (o.l.i.v.*)"});
    Clique(Controle(&c, "Btn_Imprimer"));
    Clique(Controle(&c, "Btn_Ok"));
    // Ticked graphemes are joined with dots, and the digits follow the rows of Liste_Positions:
    // unticking row 2 turns 111 into 110.
    EXPECT_EQ(ChaineEchange(), "[PHONEME]o\r\n[GRAPHEMES]eau.o\r\n[POSITION]110\r\n");
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(p.dossier.lit("Documents/Impression_Liste.txt"),
              "\r\n ------- o   - o comme v\xE9lo - eau - o -------\r\nolive - ");
}

TEST_F(ChoixTest, GraphemePieceWithAndWithoutPhoneme) {
    // Row 0 is "Aucun" and the phonemes follow it, so row 2 is o, the second line of the phoneme
    // file.
    for (int phoneme : {0, 2}) {
        Editeur_ChoixGrapheme c(base);
        c.show();
        auto* combo = Controle<QComboBox>(&c, "Liste_Phonemes");
        EXPECT_EQ(combo->currentText(), "Aucun");
        combo->setCurrentIndex(phoneme);
        Controle<QLineEdit>(&c, "Saisie_Graphie")->setText("eau");
        Clique(Controle(&c, "Btn_MotGrapheme"));
        // Both passes find the same word: the fourth grapheme of b.a.t.eau is eau, and the fourth
        // sound of b.a.t.o is o, so adding the phoneme removes nothing.
        EXPECT_EQ(Textes(Controle<QListWidget>(&c, "Liste_Mots")),
                  std::vector<std::string>{"08 bateau (ba.to) (b.a.t.o)"});
        Clique(Controle(&c, "Btn_Ok"));
        EXPECT_EQ(ChaineEchange(), phoneme ? "[GRAPHIE]eau/o" : "[GRAPHIE]eau");
    }
    // A typed "/" or tag would break the script: refused, the picker stays open.
    test::RecueilMessages messages;
    Editeur_ChoixGrapheme c(base);
    c.show();
    Controle<QLineEdit>(&c, "Saisie_Graphie")->setText("e/a");
    Clique(Controle(&c, "Btn_Ok"));
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(c.isVisible());
    // The loop above left a piece in the exchange string; it must not remain after a refusal, or a
    // caller would take it for an answer.
    EXPECT_EQ(ChaineEchange(), "");
}

TEST_F(ChoixTest, StringPieceTrialRespectsCaseAndExclusionsThenPrintsTwice) {
    Editeur_ChoixChaine c(base);
    c.show();
    Controle<QLineEdit>(&c, "Saisie_Graphie")->setText("fra");
    Controle<QLineEdit>(&c, "Saisie_exclus")->setText("fram.fran");
    Clique(Controle(&c, "Btn_essayer"));
    // framboise contains the excluded fram. France is missing because of its capital F, since the
    // excluded fran is in lower case too.
    EXPECT_EQ(Textes(Controle<QListWidget>(&c, "Liste_Mots")),
              std::vector<std::string>{"05 fracture"});
    Clique(Controle(&c, "Btn_Imprimer"));
    Controle<QLineEdit>(&c, "Saisie_exclus")->clear();
    // With no exclusions framboise comes back but France still does not, which shows that the
    // search itself respects case.
    Clique(Controle(&c, "Btn_essayer"));
    Clique(Controle(&c, "Btn_Imprimer"));
    // The second print is added after the first, with its own heading, and does not replace it.
    EXPECT_EQ(p.dossier.lit("Documents/Impression_Liste.txt"),
              "\r\n ------- fra -------\r\nfracture - "
              "\r\n ------- fra -------\r\nfracture - framboise - ");
    Controle<QLineEdit>(&c, "Saisie_exclus")->setText("fram.fran");
    Clique(Controle(&c, "Btn_Ok"));
    // The slash separates the searched letters from the exclusions, and dots separate the
    // exclusions from each other.
    EXPECT_EQ(ChaineEchange(), "[CHAINE]fra/fram.fran");

    Editeur_ChoixChaine annule(base);
    annule.show();
    Controle<QLineEdit>(&annule, "Saisie_Graphie")->setText("fra");
    Clique(Controle(&annule, "Btn_Annuler"));
    // The piece returned by the first picker was still in the exchange string, so this checks that
    // cancelling empties it.
    EXPECT_EQ(ChaineEchange(), "");
}

TEST_F(ChoixTest, PicturePickers) {
    fs::create_directories(p.dossier / "Bases");
    // A real picture is needed because the preview's pixmap is checked below; bateau.gif is just a
    // six-byte signature, enough for a file that is only listed by name.
    fs::copy_file(test::DossierSources() / "data" / "Bases" / "avion.jpg",
                  p.dossier / "Bases/avion.jpg", fs::copy_options::overwrite_existing);
    p.dossier.ecrit("Bases/bateau.gif", "GIF89a");
    const std::string bases = TexteDossier(p.dossier / "Bases");
    {
        // The exchange string carries both the request and the answer, so it is set before each
        // picker is built. Here a full path goes in and the bare file name comes out.
        ChaineEchange() = bases + "avion.jpg";
        SelectionImage s;
        s.show();
        auto* liste = Controle<QListWidget>(&s, "Liste_Fichiers");
        EXPECT_EQ(Textes(liste), (std::vector<std::string>{"avion.jpg", "bateau.gif"}));
        EXPECT_EQ(liste->currentRow(), 0);
        EXPECT_FALSE(Controle<QLabel>(&s, "photo")->pixmap().isNull());
        Clique(Controle(&s, "Btn_Ok"));
        EXPECT_EQ(ChaineEchange(), "avion.jpg");
    }
    {
        // A folder without a file name selects nothing, so Ok returns an empty string even though
        // the list has files.
        ChaineEchange() = bases;
        SelectionImage s;
        s.show();
        Clique(Controle(&s, "Btn_Ok"));
        EXPECT_EQ(ChaineEchange(), "");
    }
    // AVION.JPG must select avion.jpg: the name is matched without regard to case. The wmf pattern
    // matches no file and adds nothing to the list.
    ChaineEchange() =
        "[FILTRE]*.jpg;*.gif;*.wmf\r\n[FICHIER]AVION.JPG\r\n[DOSSIER]" + bases + "\r\n";
    SelectionFichierImage s;
    s.show();
    auto* fichiers = Controle<QListWidget>(&s, "Liste_fichiers");
    EXPECT_EQ(Textes(fichiers), (std::vector<std::string>{"avion.jpg", "bateau.gif"}));
    ASSERT_EQ(fichiers->currentRow(), 0);
    fichiers->setCurrentRow(1);
    // setCurrentRow does not emit itemClicked, so the signal a mouse click would send is emitted
    // by hand.
    emit fichiers->itemClicked(fichiers->item(1));
    Clique(Controle(&s, "Btn_Ok"));
    // The whole request comes back with only the [FICHIER] line changed; filter and folder are
    // kept as given.
    EXPECT_EQ(ChaineEchange(),
              "[FILTRE]*.jpg;*.gif;*.wmf\r\n[FICHIER]bateau.gif\r\n[DOSSIER]" + bases + "\r\n");

    // The chosen file deleted meanwhile by another program: nothing is returned.
    ChaineEchange() = "[FILTRE]*.jpg\r\n[FICHIER]avion.jpg\r\n[DOSSIER]" + bases + "\r\n";
    // The picker is opened while avion.jpg still exists, so the loss can only be noticed when Ok
    // is clicked.
    SelectionFichierImage t;
    t.show();
    fs::remove(p.dossier / "Bases/avion.jpg");
    Clique(Controle(&t, "Btn_Ok"));
    EXPECT_EQ(ChaineEchange(), "");
}

} // namespace
} // namespace voliane
