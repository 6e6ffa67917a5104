// The two report screens, opened on a fixture results folder and clicked by name.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/affichage.h"
#include "app/echange.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "programme/ui/branchements.h"
#include "pupils/ui/choix_eleve.h"
#include "reports/bilan_groupe.h"
#include "reports/fixture_bilans.h"
#include "reports/ui/bilan.h"
#include "reports/ui/bilan_histogramme.h"
#include "support/ecrans.h"

using namespace voliane;
using namespace voliane::test;

namespace {

// Reads the labels Etiqu_0 to Etiqu_(nombre - 1) in order and keeps the texts of those shown.
// Hidden or absent ones are skipped without a gap, so the size of the result is the number of
// lines on screen, and nombre may exceed the number of labels.
std::vector<std::string> EtiquettesVisibles(QWidget* ecran, int nombre) {
    std::vector<std::string> t;
    for (int i = 0; i < nombre; ++i) {
        auto* e = Controle<QLabel>(ecran, ("Etiqu_" + std::to_string(i)).c_str());
        if (e && e->isVisibleTo(ecran))
            t.push_back(DepuisQt(e->text()));
    }
    return t;
}

std::string CouleurBarre(QWidget* ecran, int i) {
    const QString s = Controle<QFrame>(ecran, ("Barre_" + std::to_string(i)).c_str())->styleSheet();
    // The search starts at index 1 so that a '#' opening the style sheet, as in an id selector, is
    // not taken for the colour. The seven characters from the next '#' are then the "#rrggbb"
    // value.
    const int d = s.indexOf('#', 1);
    return s.mid(d, 7).toStdString();
}

// The extension is compared with its dot. With the error code, a missing folder gives an empty
// list instead of an exception. The order of a directory listing is unspecified, so the tests use
// [0] only after asserting that there is a single file.
std::vector<std::filesystem::path> Documents(const std::string& extension) {
    std::vector<std::filesystem::path> r;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(LesDossiers().documents, ec))
        if (f.path().extension() == extension)
            r.push_back(f.path());
    return r;
}

} // namespace

// With 45 results and 20 labels, the screen opens on the 20 newest; going back shows 20 more, then
// the 5 oldest.
TEST(EcranHistogramme, PagesColoursAndExports) {
    ProgrammeBilans p;
    p.Groupe(0, "CP");
    std::vector<std::string> lignes;
    // i % 28 + 1 stays between 1 and 28, so the day exists in March: i = 1 gives 02, i = 28 gives
    // 01, i = 45 gives 18. Three right out of 4 make 75%.
    for (int i = 1; i <= 45; ++i)
        lignes.push_back(LigneRes("202403" + DeuxChiffres(i % 28 + 1), 3, 0, 4));
    lignes[44] = LigneRes("20240330", 17, 0, 50); // 34: orange on screen
    lignes[43] = LigneRes("20240329", 0, 4, 4);   // -50 drawn as 8
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the "a" of the name would be read as part of it.
    const auto f = p.Eleve(0, 0,
                           "L\xE9"
                           "a",
                           lignes);
    // The screen learns its result file and the pupil's name from the exchange string, so this is
    // filled before the screen is built. The title checked below comes from [NOM_ELEVE].
    ChaineEchange() = "[NOMFIC_BILAN]" + TexteDe(f) +
                      "\r\n[NOM_ELEVE]L\xE9"
                      "a\r\n";
    BilanHistogramme ecran;
    ecran.show();
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&ecran, "Etiqu_logiciel")->text()),
              "L\xE9"
              "a - Bilan Voliane pour apprendre \xE0 lire");
    // Newest first: label 0 is the last line of the file, label 1 the one before. The second label
    // carries the drawn value, 8%, and not the negative score.
    auto page = EtiquettesVisibles(&ecran, 20);
    ASSERT_EQ(page.size(), 20u);
    EXPECT_EQ(page[0], "30/03/2024 - Le son [a] - Son pr\xE9sent ou absent - Score : 34%");
    EXPECT_EQ(page[1], "29/03/2024 - Le son [a] - Son pr\xE9sent ou absent - Score : 8%");
    EXPECT_EQ(CouleurBarre(&ecran, 0), "#ffc080");
    EXPECT_EQ(CouleurBarre(&ecran, 1), "#ff8080");
    EXPECT_EQ(CouleurBarre(&ecran, 2), "#80ff80");
    auto* precedent = Controle<BoutonImage>(&ecran, "Btn_Precedent");
    auto* suivant = Controle<BoutonImage>(&ecran, "Btn_Suivant");
    EXPECT_TRUE(precedent->isEnabled());
    EXPECT_FALSE(suivant->isEnabled());
    EXPECT_EQ(suivant->Image(), 122);
    // Two steps back from 45: the page ending at result 25, then the one ending at result 5. Five
    // visible labels show that the other fifteen were hidden and do not keep texts of the former
    // page.
    Clique(precedent);
    Clique(precedent);
    page = EtiquettesVisibles(&ecran, 20);
    EXPECT_EQ(page.size(), 5u);
    EXPECT_FALSE(precedent->isEnabled());
    EXPECT_TRUE(suivant->isEnabled());
    // Back to the middle page, whose newest entry is result 25. The PDF check below depends on
    // this position.
    Clique(suivant);
    EXPECT_EQ(EtiquettesVisibles(&ecran, 20).size(), 20u);

    // Gathers the messages in place of dialogs and answers no, so the offer to open the exported
    // file starts no viewer.
    RecueilMessages non(false);
    // The random generator is fixed for the two exports only. It is released before the first
    // ASSERT, which would leave the function on failure and keep the seed for later tests.
    Alea().FixeGraine(11);
    Clique(Controle(&ecran, "Btn_Pdf"));
    Clique(Controle(&ecran, "Btn_CSV"));
    Alea().LibereGraine();
    ASSERT_EQ(non.messages.size(), 2u);
    EXPECT_EQ(non.messages[0].icone, Icone::Question);
    EXPECT_TRUE(Contient(non.messages[0].texte, "_Bilan_L\xE9"
                                                "a_"))
        << non.messages[0].texte;
    EXPECT_TRUE(FinitPar(non.messages[0].texte, "Voulez-vous l'ouvrir (n\xE9"
                                                "cessite un lecteur "
                                                "de fichiers PDF) ?"));
    const auto pdf = Documents(".pdf");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(VerifiePdf(pdf[0]).code, 0);
    // The PDF starts at the newest entry of the page shown (results 25 down to 1).
    const std::string texte = TextePdf(pdf[0]);
    EXPECT_EQ(CompteOccurrences(texte, "Son présent ou absent"), 25);
    // Unlike the PDF, the CSV does not depend on the page shown: it takes the 45 results.
    const auto csv = Documents(".csv");
    ASSERT_EQ(csv.size(), 1u);
    EXPECT_EQ(Decoupe(p.dossier.lit(("Documents/" + csv[0].filename().string())), "\r\n").size(),
              47u); // the header, 45 results, a final ""
    Clique(Controle(&ecran, "Btn_Quitter"));
    EXPECT_TRUE(ChaineEchange().empty());
}

TEST(EcranHistogramme, OpenedByTheMainWindowsBilanButton) {
    ProgrammeBilans p;
    p.Groupe(0, "CP");
    p.Eleve(0, 0, "Lucie", {LigneRes("20240315", 3, 0)});
    Choix_Eleve fenetre;
    BrancheEcrans(fenetre);
    fenetre.Actualise();
    fenetre.show();
    Clique(Controle(&fenetre, "btn_nom_0"));
    bool vu = false;
    // Registered before the click that opens the screen. The callback closes the screen itself
    // through Btn_Quitter, and vu shows that it ran; without that flag its expectations could be
    // skipped unnoticed.
    QuandOuvert<BilanHistogramme>([&](BilanHistogramme* e) {
        vu = true;
        EXPECT_EQ(e->Entrees().size(), 1u);
        EXPECT_EQ(EtiquettesVisibles(e, 20),
                  std::vector<std::string>{
                      "15/03/2024 - Le son [a] - Son pr\xE9sent ou absent - Score : 75%"});
        Clique(Controle(e, "Btn_Quitter"));
    });
    Clique(Controle(&fenetre, "Btn_Bilan"));
    EXPECT_TRUE(vu);
}

TEST(EcranBilan, GroupsStatisticsBarsAndExports) {
    ProgrammeBilans p;
    p.Groupe(0, "CP");
    p.Groupe(2, "CE1|Mme Roux"); // group 01 was deleted: a gap in the numbers
    // i % 4 + 1 right answers out of 4 give 25, 50, 75 and 100% in turn. These 25 pupils and the
    // four below make 29 lines, more than the 20 labels can show.
    for (int i = 0; i < 25; ++i)
        p.Eleve(2, i, "\xC9l\xE8ve " + std::to_string(i + 1), {LigneRes("20240315", i % 4 + 1, 0)});
    // 33, 34, 66, 67 (items 300 so that the score is the count of right answers / 3)
    p.Eleve(2, 25, "Rouge", {LigneRes("20240315", 99, 0, 300)});
    p.Eleve(2, 26, "Jaune", {LigneRes("20240315", 102, 0, 300)});
    p.Eleve(2, 27, "Jaune bis", {LigneRes("20240315", 198, 0, 300)});
    p.Eleve(2, 28, "Vert", {LigneRes("20240315", 201, 0, 300)});

    Bilan ecran;
    ecran.show();
    EXPECT_EQ(ecran.windowTitle(),
              QString::fromUtf8("Voliane pour apprendre à lire - Bilan des groupes"));
    auto* groupes = Controle<QListWidget>(&ecran, "Liste_groupes");
    // The list has one row per existing group, so a row is not a group number: row 1 is group 2.
    // The '|' of the stored name is shown as a space.
    ASSERT_EQ(groupes->count(), 2);
    EXPECT_EQ(groupes->item(1)->text(), "CE1 Mme Roux");
    auto* jours = Controle<QComboBox>(&ecran, "Liste_jours");
    // The last entry has index count - 1, so the choice at opening is seven entries before it.
    EXPECT_EQ(jours->currentIndex(), jours->count() - 8);
    EXPECT_TRUE(Controle<QRadioButton>(&ecran, "OptionRes_0")->isChecked());
    auto* csv = Controle<QPushButton>(&ecran, "Btn_CSV");
    auto* imprimer = Controle<QPushButton>(&ecran, "Btn_Imprimer");
    EXPECT_FALSE(csv->isVisibleTo(&ecran));

    groupes->setCurrentRow(1);
    // The date is the start of the period. This one precedes the records of 15 March 2024, so they
    // are all counted once Btn_Actualiser is clicked.
    jours->setEditText("01-01-2024");
    Clique(Controle(&ecran, "Btn_Actualiser"));
    ASSERT_EQ(ecran.Lignes().size(), 29u);
    EXPECT_EQ(EtiquettesVisibles(&ecran, 32).size(), 20u);
    EXPECT_TRUE(csv->isVisibleTo(&ecran));
    EXPECT_TRUE(imprimer->isVisibleTo(&ecran));
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&ecran, "Etiq_Complet")->text()),
              ExplicationStatistique(Statistique::Moyenne));

    // The two orders differ: the labels start with the best score, while Lignes() starts with the
    // lowest, 25%, or 2.5 points out of 10. The leading space gives it the width of "100%".
    const auto affichees = EtiquettesVisibles(&ecran, 32);
    EXPECT_TRUE(CommencePar(affichees.front(), "100% - soit 10 points sur 10 possibles - "));
    EXPECT_EQ(ecran.Lignes().front().texte,
              " 25% - soit 2.5 points sur 10 possibles - \xC9l\xE8ve 1");

    RecueilMessages non(false);
    Clique(csv);
    Clique(imprimer);
    Clique(Controle(&ecran, "Btn_Export_CSV"));
    ASSERT_EQ(non.messages.size(), 3u);
    EXPECT_TRUE(Contient(non.messages[0].texte, "(Si rien n'appara\xEEt, appuyez sur [ALT][TAB]"));
    // Three exports, three questions, but two CSV files and one PDF. The PDF lists the 29 pupils,
    // not just the 20 visible.
    EXPECT_EQ(Documents(".csv").size(), 2u);
    const auto pdf = Documents(".pdf");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(VerifiePdf(pdf[0]).code, 0);
    EXPECT_EQ(CompteOccurrences(TextePdf(pdf[0]), "points sur"), 29);

    // A typed date that is not a date is refused and nothing changes.
    non.messages.clear();
    // The first has the right form but names a day that does not exist; the second has no date
    // form at all. Each must give its own message and leave the 29 lines in place.
    for (const char* faux : {"31-02-2024", "abc"}) {
        jours->setEditText(faux);
        Clique(Controle(&ecran, "Btn_Actualiser"));
    }
    ASSERT_EQ(non.messages.size(), 2u);
    EXPECT_EQ(non.messages[0].texte, kDateInvalide);
    EXPECT_EQ(ecran.Lignes().size(), 29u);

    // After every record: nothing to show, exports hidden.
    jours->setEditText("01-01-2025");
    Clique(Controle(&ecran, "Btn_Actualiser"));
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&ecran, "Etiq_Complet")->text()), kPasDeResultats);
    EXPECT_TRUE(EtiquettesVisibles(&ecran, 32).empty());
    EXPECT_FALSE(csv->isVisibleTo(&ecran));
    EXPECT_FALSE(imprimer->isVisibleTo(&ecran));

    // Statistic 2 on group 00, which has no pupil with results.
    groupes->setCurrentRow(0);
    Controle<QRadioButton>(&ecran, "OptionRes_2")->setChecked(true);
    // This date gave 29 lines for the other group, so the empty answer can only come from the
    // group chosen.
    jours->setEditText("01-01-2024");
    Clique(Controle(&ecran, "Btn_Actualiser"));
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&ecran, "Etiq_Complet")->text()), kPasDeResultats);
    Clique(Controle(&ecran, "Btn_Quitter"));
}

TEST(EcranBilan, BarColoursAtTheBandLimits) {
    ProgrammeBilans p;
    p.Groupe(0, "CP");
    // Out of 300 items, 99, 102, 198 and 201 right answers make 33, 34, 66 and 67%, on either side
    // of both limits. Here 34% is yellow, whereas the histogram screen paints it orange.
    const struct {
        const char* nom;
        int justes;
        const char* couleur;
    } cas[] = {
        {"A", 99, "#ff8080"}, {"B", 102, "#ffff80"}, {"C", 198, "#ffff80"}, {"D", 201, "#80ff80"}};
    for (int i = 0; i < 4; ++i)
        p.Eleve(0, i, cas[i].nom, {LigneRes("20240315", cas[i].justes, 0, 300)});
    Bilan ecran;
    ecran.show();
    // No row is selected by the test, so the screen must already work on the single group.
    Controle<QComboBox>(&ecran, "Liste_jours")->setEditText("01-03-2024");
    Clique(Controle(&ecran, "Btn_Actualiser"));
    // Best first: 67, 66, 34, 33.
    const auto t = EtiquettesVisibles(&ecran, 32);
    ASSERT_EQ(t.size(), 4u);
    // The cases go from worst to best and the labels from best to worst, hence 3 - i: label 0 is
    // compared with D, 67%.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(FinitPar(t[static_cast<size_t>(i)], std::string(" - ") + cas[3 - i].nom))
            << t[i];
        EXPECT_EQ(CouleurBarre(&ecran, i), cas[3 - i].couleur) << cas[3 - i].nom;
    }
}

TEST(EcranBilan, WithoutAnyGroup) {
    ProgrammeBilans p;
    Bilan ecran;
    ecran.show();
    EXPECT_EQ(Controle<QListWidget>(&ecran, "Liste_groupes")->count(), 0);
    Clique(Controle(&ecran, "Btn_Actualiser"));
    EXPECT_EQ(DepuisQt(Controle<QLabel>(&ecran, "Etiq_Complet")->text()), kPasDeResultats);
    RecueilMessages m;
    // Without a group the export still answers, with an information message instead of a question,
    // and writes no file.
    Clique(Controle(&ecran, "Btn_Export_CSV"));
    ASSERT_EQ(m.messages.size(), 1u);
    EXPECT_EQ(m.messages[0].texte, "Aucun bilan n'a \xE9t\xE9 trouv\xE9");
    EXPECT_EQ(m.messages[0].icone, Icone::Information);
    EXPECT_TRUE(Documents(".csv").empty());
}
