// The group report, the pupil histogram and the spreadsheet files on a fixture results
// folder.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "app/affichage.h"

#include "app/hasard.h"
#include "app/texte.h"
#include "pupils/parametres.h"
#include "reports/bilan_groupe.h"
#include "reports/fixture_bilans.h"
#include "reports/histogramme.h"
#include "reports/lecture.h"
#include "reports/libelles.h"
#include "reports/tableur.h"

using namespace voliane;
using namespace voliane::test;

namespace {

std::vector<std::string> Textes(const std::vector<LigneBilan>& lignes) {
    std::vector<std::string> t;
    for (const auto& l : lignes)
        t.push_back(l.texte);
    return t;
}

// Runs the same chain for the tests below: load the group's records, then total them by pupil from
// the start date on. The default date leaves out records of 2023, such as Marie's of 20231231.
std::vector<LigneBilan> Bilan(int groupe, Statistique s, const std::string& debut = "20240101") {
    return CalculeBilan(ChargeEnregistrementsGroupe(groupe), s, debut, NomsGroupe(groupe));
}

// Python's csv module reading the file back with the separator; one line per record,
// fields joined by " ¦ ".
std::string LuParPython(const std::filesystem::path& f, const std::string& sep) {
    // newline='' hands the CRLF ends to the csv module untouched, so the module itself judges the
    // quoting and line ends that were written. Decoding from cp1252 is why the expected texts
    // below can hold plain accented letters.
    const std::string script = "import csv,sys\n"
                               "with open(sys.argv[1], encoding='cp1252', newline='') as f:\n"
                               "    for r in csv.reader(f, delimiter=sys.argv[2]):\n"
                               "        print(' \\u00a6 '.join(r))\n";
    // The separator and the path travel as quoted arguments, because ";", "|" and a tab would
    // otherwise mean something to the shell.
    return Execute("python3 -c " + Guillemets(script) + " " + Guillemets(f) + " " + Guillemets(sep))
        .texte;
}

} // namespace

TEST(BilanGroupe, TheThreeStatisticsAndTheirExactLines) {
    ProgrammeBilans p;
    p.Groupe(0, "CP|Mme Martin");
    // Marie: 75, 100, 16 (4 items, J3 F1 = 62.5 -> 62; J4 F0 = 100; J1 F1 = 12.5 -> 12)
    p.Eleve(0, 0, "Marie",
            {LigneRes("20240315", 3, 1), LigneRes("20240316", 4, 0), LigneRes("20240317", 1, 1),
             LigneRes("20231231", 4, 0)});
    // Paul: [M]0 scores 100, [J] > [M] is clamped to 100, a negative score to 0.
    p.Eleve(
        0, 3, "Paul",
        {LigneRes("20240401", 0, 0, 0), LigneRes("20240402", 7, 0, 5), LigneRes("20240403", 0, 6)});
    // Zoé: every record scored 0 leaves her out of the average only.
    p.Eleve(0, 7, "Zo\xE9", {LigneRes("20240410", 0, 4)});
    // A pupil without records has no line in any of the three statistics.
    p.Eleve(0, 9, "Sans r\xE9sultat", {});

    // A record is worth ten points. Marie has 62 + 100 + 12 = 174 over three records, hence 58%
    // and 17.4 points out of 30. Paul has 100 + 100 + 0, hence 67% and 20 points. Lines come out
    // in rising order of percentage.
    EXPECT_EQ(Textes(Bilan(0, Statistique::Moyenne)),
              (std::vector<std::string>{
                  " 58% - soit 17.4 points sur 30 possibles - Marie",
                  " 67% - soit 20 points sur 30 possibles - Paul",
              }));
    // A record counts here when it reaches 100 after clamping, so Paul's record without items and
    // his 7 out of 4 both count: 2 of 3, or 67%. Zoé, left out of the average, does appear here
    // with 0%.
    EXPECT_EQ(Textes(Bilan(0, Statistique::SansErreur)),
              (std::vector<std::string>{
                  "  0% - soit 0 juste(s) du premier coup pour 1 r\xE9"
                  "alis\xE9(s) - Zo\xE9",
                  " 33% - soit 1 juste(s) du premier coup pour 3 r\xE9"
                  "alis\xE9(s) - Marie",
                  " 67% - soit 2 juste(s) du premier coup pour 3 r\xE9"
                  "alis\xE9(s) - Paul",
              }));
    // Statistic 2: the pupil with the most records has the 100% line.
    EXPECT_EQ(Textes(Bilan(0, Statistique::Nombre)),
              (std::vector<std::string>{
                  " 33% - Soit 1 exercices contre 3 pour celui qui en a fait le plus - Zo\xE9",
                  "100% - Soit 3 exercices contre 3 pour celui qui en a fait le plus - Marie",
                  "100% - Soit 3 exercices contre 3 pour celui qui en a fait le plus - Paul",
              }));
    // The record before the start date counts once the date is earlier.
    EXPECT_EQ(Bilan(0, Statistique::Nombre, "20231231").back().texte,
              "100% - Soit 4 exercices contre 4 pour celui qui en a fait le plus - Marie");
    // A start date after the last record gives an empty list, not lines at 0%.
    EXPECT_TRUE(Bilan(0, Statistique::Moyenne, "20250101").empty());
}

TEST(BilanGroupe, DamagedLinesAreSkippedAndNeverOverflow) {
    ProgrammeBilans p;
    p.Groupe(0, "CE1");
    p.Eleve(0, 1, "Ana",
            {LigneRes("20240315", 3, 1), "[DT]2024031", "[DT]abcdefgh|[ID]X|[M]4|[J]4",
             "[DT]20240231|[M]4|[J]4|[F]0", "[DT]20240320|[ID]CPTML_012|[M]x|[J]y",
             "[DT]20240321|[M]4|[J]-8|[F]-2", "[DT]20240322|[M]-3|[J]2", "texte sans cl\xE9",
             "[DT]20240323|[ID]CPTML_012|[EX]b|[N]1|[M]4|[J]3"});
    // A pupil "file" that is a folder.
    std::filesystem::create_directories(FichierEleve(0, 2));
    // Loading skips the folder that stands in for a pupil file and still returns Ana's records.
    const auto e = ChargeEnregistrementsGroupe(0);
    std::vector<long> scores;
    for (const auto& r : e)
        scores.push_back(r.score);
    // Five lines have a real date; 31 February is not one. In order: 62.5 rounded to 62;
    // unreadable items, so 100; −8 + 1 = −7 right answers out of 4, raised to 0; negative items,
    // so 100; and 3 of 4 without any [F], so 75.
    EXPECT_EQ(scores, (std::vector<long>{62, 100, 0, 100, 75}));
    // Every percentage stays within 0 … 100.
    for (const auto s : {Statistique::Moyenne, Statistique::SansErreur, Statistique::Nombre})
        for (const auto& l : Bilan(0, s))
            EXPECT_TRUE(l.pourcentage >= 0 && l.pourcentage <= 100) << l.texte;

    // Totals are wide: 40,000 perfect records do not wrap around.
    std::vector<EnregistrementGroupe> beaucoup(40000, {5, "20240101", 100});
    std::array<std::string, PlacesParGroupe> noms{};
    // The index must be the pupil's place given first in the records, 5 here, since that is how a
    // total finds its name.
    noms[5] = "Record";
    EXPECT_EQ(CalculeBilan(beaucoup, Statistique::Moyenne, "20240101", noms)[0].texte,
              "100% - soit 400000 points sur 400000 possibles - Record");
}

TEST(BilanGroupe, NumbersDatesAndTies) {
    // Positive numbers and zero keep a blank where the minus sign would stand, and the zero before
    // a decimal point is dropped: 0.5 gives " .5" and -0.5 gives "-.5". The report lines then
    // supply no space of their own before the points.
    for (const auto& [v, t] : std::vector<std::pair<double, std::string>>{
             {45.5, " 45.5"}, {60, " 60"}, {0.5, " .5"}, {0, " 0"}, {-0.5, "-.5"}, {17.4, " 17.4"}})
        EXPECT_EQ(CommeNombre(v), t) << v;

    std::string d;
    // The form is strict: two-digit day, two-digit month, dashes, and a day that exists in that
    // year. 29 February passes for 2024 and fails for 2023.
    for (const char* faux : {"31-02-2024", "abc", "29-02-2023", "1-03-2024", "01/03/2024", ""})
        EXPECT_FALSE(LitDateDepart(faux, d)) << faux;
    ASSERT_TRUE(LitDateDepart("29-02-2024", d));
    // The date is handed back as yyyymmdd, the form in which records are compared with it.
    EXPECT_EQ(d, "20240229");

    // From 21-12-2025 one year ago to 20-12-2026 (a Sunday): 52 Mondays.
    const auto dates = DatesDepart(20, 12, 2026, 1);
    ASSERT_EQ(dates.size(), 52u);
    EXPECT_EQ(dates.front(), "22-12-2025");
    EXPECT_EQ(dates.back(), "14-12-2026");
    // The date first offered is the eighth from the end: index 44 of 52, seven weeks before
    // 14-12-2026.
    EXPECT_EQ(dates[static_cast<size_t>(IndexDateInitiale(dates.size()))], "26-10-2026");
    // Starting on a 29 February that the year before lacks.
    EXPECT_EQ(DatesDepart(29, 2, 2028, 1).front(), "01-03-2027");

    // Equal percentages: the greater text first once read from the end.
    std::array<std::string, PlacesParGroupe> noms{};
    noms[0] = "Albert";
    noms[1] = "Bruno";
    const auto l = CalculeBilan({{0, "20240101", 50}, {1, "20240101", 50}}, Statistique::Moyenne,
                                "20240101", noms);
    // Both lines are at 50%, so their texts decide. The list rises, and a reader that starts from
    // its end meets Bruno before Albert.
    EXPECT_EQ(l.back().nom, "Bruno");
}

TEST(BilanGroupe, TwentyFivePupilsAllInThePdfAndTheSpreadsheet) {
    ProgrammeBilans p;
    p.Groupe(0, "CP");
    // Right answers run from 1 to 4 out of 4, so the 24 pupils share 25, 50, 75 and 100%, six
    // pupils each. The last pupil, added below, makes a seventh at 100%, with a name that holds a
    // semicolon.
    for (int i = 0; i < 24; ++i)
        p.Eleve(0, i, "\xC9l\xE8ve " + std::to_string(i + 1), {LigneRes("20240315", i % 4 + 1, 0)});
    p.Eleve(0, 24,
            "Dupont; L\xE9"
            "a",
            {LigneRes("20240315", 4, 0)});
    const auto lignes = Bilan(0, Statistique::Moyenne);
    ASSERT_EQ(lignes.size(), 25u);

    // A fixed seed makes the random part of the file name repeatable; the pattern below still
    // checks its form alone, two upper-case hexadecimal digits.
    Alea().FixeGraine(7);
    const auto pdf = FichierDocument("20240315", "_Bilan_", ".pdf");
    EXPECT_TRUE(
        std::regex_match(pdf.filename().string(), std::regex("20240315_Bilan_[0-9A-F]{2}\\.pdf")));
    ASSERT_TRUE(EcritPdfBilanGroupe(
        pdf, lignes, "Voliane pour apprendre \xE0 lire - Bilan des groupes", Statistique::Moyenne));
    const Sortie q = VerifiePdf(pdf);
    EXPECT_EQ(q.code, 0) << q.texte;
    const std::string texte = TextePdf(pdf);
    // The lines went in as Windows-1252 and are looked for as UTF-8, so an accent lost through the
    // PDF's fonts or encoding would show here.
    EXPECT_NE(texte.find("Voliane pour apprendre à lire - Bilan des groupes"), std::string::npos);
    EXPECT_NE(texte.find("Moyenne générale"), std::string::npos);
    EXPECT_NE(texte.find("100% - soit 10 points sur 10 possibles - Dupont; Léa"), std::string::npos)
        << texte;
    // One match per pupil: a line lost at the foot of a page or between two pages would lower the
    // count.
    EXPECT_EQ(CompteOccurrences(texte, "points sur"), 25);
    // When the variable names a folder, a copy of the PDF is kept there to look at; when it is
    // unset, getenv gives null and the copy is skipped.
    if (const char* garde = std::getenv("VOLIANE_GARDE_PDF"))
        std::filesystem::copy_file(pdf, std::filesystem::path(garde) / "groupe.pdf",
                                   std::filesystem::copy_options::overwrite_existing);

    for (const std::string sep : {";", ",", "\t", "|"}) {
        const auto f = p.dossier / "bilan.csv";
        ASSERT_TRUE(EcritDocument(f, TexteTableurBilan(LignesTableur(lignes), sep)));
        const std::string lu = LuParPython(f, sep);
        const auto enregistrements = Decoupe(lu, "\n");
        ASSERT_EQ(enregistrements.size(), 27u) << lu; // the header, 25 lines, a final ""
        EXPECT_EQ(enregistrements[0], "Score en % ¦ Points/Maxi ¦ Nom ¦ Histogramme");
        // The file runs from the highest percentage down. Among equals the greater text leads, and
        // "Élève 8" is greater than "Élève 24" because the comparison goes character by character.
        EXPECT_EQ(enregistrements[1],
                  "100% ¦ soit 10 points sur 10 possibles ¦ Élève 8 ¦ oooooooooo");
        // A quarter gives 2.5 marks, drawn as two "o": halves go to the even number here too.
        EXPECT_EQ(enregistrements[25], "25% ¦ soit 2.5 points sur 10 possibles ¦ Élève 1 ¦ oo");
        // The semicolon in the name must not split the field when ";" is also the separator, so
        // this is looked for under each of the four.
        EXPECT_NE(lu.find("\n100% ¦ soit 10 points sur 10 possibles ¦ Dupont; Léa ¦ oooooooooo\n"),
                  std::string::npos)
            << sep;
    }
    // The file on disk is the one from the last turn of the loop, written with "|".
    EXPECT_TRUE(
        CommencePar(p.dossier.lit("bilan.csv"), "Score en %|Points/Maxi|Nom|Histogramme\r\n100%|"));
}

TEST(Tableur, FieldsFollowTheSeparator) {
    struct Cas {
        const char* champ;
        const char* separateur;
        const char* ecrit;
    };
    // A separator met inside a field is replaced when it has a readable substitute: ", " becomes "
    // ; " in a comma file, " ; " becomes ", " in a semicolon file, and a tab becomes " ; ".
    // Otherwise the field is put in quotes, as for "Dupont; Léa" without a space before the
    // semicolon. Quotes inside a field are doubled. A separator not found in the field changes
    // nothing.
    for (const Cas& c :
         {Cas{"Le son [a], a", ",", "Le son [a] ; a"}, Cas{"rime ; rire", ";", "rime, rire"},
          Cas{"Dupont; L\xE9"
              "a",
              ";",
              "\"Dupont; L\xE9"
              "a\""},
          Cas{"a\tb", "\t", "a ; b"}, Cas{"dit \"oui\"", "|", "\"dit \"\"oui\"\"\""},
          Cas{"x:y", ":", "\"x:y\""}, Cas{"Le son [a], a", "|", "Le son [a], a"}})
        EXPECT_EQ(ChampTableur(c.champ, c.separateur), c.ecrit) << c.champ << " " << c.separateur;
    EXPECT_EQ(FormateLigneTableur("a|b||c", "|"), "a|b||c");
    // The line is split at its bars before the fields are treated, so the comma of "a, b" is
    // replaced while the bar becomes a real separator.
    EXPECT_EQ(FormateLigneTableur("a, b|c", ","), "a ; b,c");
    EXPECT_EQ(NomFichierSur("../L\xE9"
                            "a/x:y"),
              ".._L\xE9"
              "a_x_y");
    // Left as it is, ".." would name the parent folder, so its dots are replaced too, although
    // dots are kept inside longer names.
    EXPECT_EQ(NomFichierSur(".."), "__");
    // Eight "o" for 75 (7.5) and for 85 (8.5).
    EXPECT_EQ(TexteTableurBilan({{75, "d", "n"}, {85, "d", "n"}}, ";"),
              "Score en %;Points/Maxi;Nom;Histogramme\r\n75%;d;n;oooooooo\r\n85%;d;n;oooooooo\r\n");
}

TEST(Tableur, PupilFileAndAllGroupsFile) {
    ProgrammeBilans p;
    p.Groupe(0, "CP|Mme Martin");
    p.Groupe(1, "CE1");
    // Arguments after the date are right answers, wrong answers, items and exercise. 14 right and
    // 3 wrong out of 15 give 83. The exercise "z" is in no list, so its label stays empty, and the
    // 2023 record tells the export with a start date from the one without.
    const auto marie = p.Eleve(0, 0, "Marie",
                               {LigneRes("20240315", 14, 3, 15), LigneRes("20231001", 4, 0),
                                LigneRes("20240316", 0, 0, 0, "z"), "[DT]pas une date"});
    p.Eleve(1, 4,
            "Dupont; L\xE9"
            "a",
            {LigneRes("20240320", 2, 1)});
    // Group 02 has no group file here. The pupil is still exported, with an empty group field.
    p.dossier.ecrit("Bilans/0205_elv.txt",
                    "[_NOM]Sans groupe\r\n" + LigneRes("20240401", 4, 0) + "\r\n");

    // The pupil file: every dated line, no start date; eight "O" for 88, ten for 100.
    EXPECT_EQ(TexteTableurEleve(marie, "Marie", ";"),
              "Marie;M\xE9thode;Le\xE7on;Exercice;Niveau;Mots;Bons;Erreurs;Temps en sec.;Score en "
              "%;Histogramme\r\n"
              "2024-03-15;M\xE9thode CP;Le son [a];Son pr\xE9sent ou absent;1;15;14;3;30;83; "
              "OOOOOOOO;\r\n"
              "2023-10-01;M\xE9thode CP;Le son [a];Son pr\xE9sent ou absent;1;4;4;0;30;100; "
              "OOOOOOOOOO;\r\n"
              "2024-03-16;M\xE9thode CP;Le son [a];;1;0;0;0;30;100; OOOOOOOOOO;\r\n");

    // The stored code 2 means ";", so the export takes its separator from the settings and not
    // from an argument.
    ASSERT_TRUE(EcritParametre("[SEPARATEUR]", "2"));
    Alea().FixeGraine(3);
    const ExportGeneral e = ExporteTableurGeneral("20240101");
    ASSERT_EQ(e.etat, EtatExport::Ecrit);
    // Two lines for Marie, whose 2023 record is before the start date, one for Dupont and one for
    // the pupil without a group. The header is not counted.
    EXPECT_EQ(e.lignes, 4);
    EXPECT_TRUE(std::regex_match(e.fichier.filename().string(),
                                 std::regex("[0-9]{8}_Bilan_General_[0-9A-F]{2}\\.csv")));
    EXPECT_EQ(e.fichier.parent_path(), LesDossiers().documents);
    // Scores are padded to three digits: 2 right and 1 wrong out of 4 give 37.5, rounded to the
    // even 38 and written "038". The bar in the group's name turns into a space.
    EXPECT_EQ(
        LuParPython(e.fichier, ";"),
        "Groupe ¦ Élève ¦ Date ¦ Méthode ¦ Leçon ¦ Exercice ¦ Niveau ¦ nb Items ¦ nb Justes ¦ "
        "nb Faux ¦ Durée ¦ % réussite\n"
        "CP Mme Martin ¦ Marie ¦ 20240315 ¦ Méthode CP ¦ Le son [a] ¦ Son présent ou absent ¦ "
        "1 ¦ 15 ¦ 14 ¦ 3 ¦ 30 ¦ 083\n"
        "CP Mme Martin ¦ Marie ¦ 20240316 ¦ Méthode CP ¦ Le son [a] ¦  ¦ 1 ¦ 0 ¦ 0 ¦ 0 ¦ 30 ¦ 100\n"
        "CE1 ¦ Dupont; Léa ¦ 20240320 ¦ Méthode CP ¦ Le son [a] ¦ Son présent ou absent ¦ "
        "1 ¦ 4 ¦ 2 ¦ 1 ¦ 30 ¦ 038\n"
        " ¦ Sans groupe ¦ 20240401 ¦ Méthode CP ¦ Le son [a] ¦ Son présent ou absent ¦ "
        "1 ¦ 4 ¦ 4 ¦ 0 ¦ 30 ¦ 100\n");

    // No pupil file at all: nothing is written.
    for (const auto& f : std::filesystem::directory_iterator(p.bilans()))
        if (FinitPar(f.path().string(), "elv.txt"))
            std::filesystem::remove(f.path());
    EXPECT_EQ(ExporteTableurGeneral("20240101").etat, EtatExport::AucunBilan);
}

TEST(Histogramme, EntriesPagingAndPdf) {
    ProgrammeBilans p;
    p.Groupe(0, "CP");
    std::vector<std::string> lignes;
    // i % 28 + 1 keeps the day between 01 and 28, so the dates exist in March. Of the 46 lines
    // written in the end, the one with no items is dropped, which leaves 45 entries.
    for (int i = 1; i <= 45; ++i)
        lignes.push_back(LigneRes("202403" + DeuxChiffres(i % 28 + 1), 3, 0, 4));
    lignes[0] = LigneRes("20240301", 0, 4, 4);                        // -50 → 8
    lignes[1] = LigneRes("20240302", 1, 0, 3);                        // 33
    lignes.insert(lignes.begin() + 2, LigneRes("20240302", 2, 0, 0)); // [M]0: left out
    const auto f = p.Eleve(0, 0,
                           "L\xE9"
                           "a",
                           lignes);
    const auto e = ChargeBilan(f);
    ASSERT_EQ(e.size(), 45u);
    // No right and four wrong out of four is −50, which the histogram raises to 8 where the group
    // report would use 0.
    EXPECT_EQ(e[0].score, 8);
    EXPECT_EQ(e[0].TextePdf(), "8% - 01/03/2024 - Le son [a] - Son pr\xE9sent ou absent");
    EXPECT_EQ(e[1].TexteEcran(),
              "02/03/2024 - Le son [a] - Son pr\xE9sent ou absent - Score : 33%");
    EXPECT_EQ(e[0].methode, "M\xE9thode CP");

    // Indexes follow the file, and a page shows up to twenty from the newest down: 44 to 25, 24 to
    // 5, then 4 to 0. Precedent goes towards older entries and Suivant back towards newer ones.
    PagesHistogramme pages(45);
    auto premiere = [&] { return pages.Page().front(); };
    auto derniere = [&] { return pages.Page().back(); };
    EXPECT_EQ(premiere(), 44);
    EXPECT_EQ(derniere(), 25);
    EXPECT_TRUE(pages.PrecedentActif());
    EXPECT_FALSE(pages.SuivantActif());
    pages.Precedent();
    EXPECT_EQ(premiere(), 24);
    EXPECT_TRUE(pages.SuivantActif());
    pages.Precedent();
    EXPECT_EQ(premiere(), 4);
    EXPECT_EQ(derniere(), 0);
    EXPECT_FALSE(pages.PrecedentActif());
    // The PDF starts from the entry at the top of the page being shown.
    EXPECT_EQ(pages.DebutPdf(), 4);
    pages.Suivant();
    EXPECT_EQ(premiere(), 24);
    pages.Suivant();
    EXPECT_EQ(premiere(), 44);
    EXPECT_FALSE(pages.SuivantActif());
    // With no entries, the page is empty and both buttons are off, so front() and back() must not
    // be called on it.
    PagesHistogramme vide(0);
    EXPECT_TRUE(vide.Page().empty());
    EXPECT_FALSE(vide.PrecedentActif());
    EXPECT_FALSE(vide.SuivantActif());

    const auto pdf = p.dossier / "eleve.pdf";
    // 44 is the index of the newest entry. Starting there, the PDF runs back over as many pages as
    // it needs, and the count below finds the 45 entries.
    ASSERT_TRUE(EcritPdfBilanEleve(pdf, e, 44,
                                   "L\xE9"
                                   "a",
                                   "Voliane pour apprendre \xE0 lire"));
    const Sortie q = VerifiePdf(pdf);
    EXPECT_EQ(q.code, 0) << q.texte;
    const std::string texte = TextePdf(pdf);
    EXPECT_NE(texte.find("Léa"), std::string::npos);
    EXPECT_NE(texte.find("8% - 01/03/2024 - Le son [a] - Son présent ou absent"), std::string::npos)
        << texte;
    EXPECT_EQ(CompteOccurrences(texte, "Son présent ou absent"), 45);
    if (const char* garde = std::getenv("VOLIANE_GARDE_PDF"))
        std::filesystem::copy_file(pdf, std::filesystem::path(garde) / "eleve.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    // The bars' colours by band: red to 33, yellow from 34 to 66, green from 67.
    const std::string octets = p.dossier.lit("eleve.pdf");
    // "rg" sets the fill colour in a PDF content stream, so the raw bytes show the bars' colours.
    // The scores here are 8, 33 and 75: red and green occur, and yellow has no bar to look for.
    EXPECT_NE(octets.find("1.000 0.000 0.000 rg\r\n0.57 w\r\n"), std::string::npos);
    EXPECT_NE(octets.find("0.000 1.000 0.000 rg\r\n0.57 w\r\n"), std::string::npos);
}

TEST(Tableur, AllGroupsFileOnAFolderOfTenThousandFiles) {
    ProgrammeBilans p;
    // Two hundred bytes of binary noise, the same on each run. They go into files whose names also
    // end in "elv.txt", so the export has to open them and find no result there.
    std::string bruit(200, '\0');
    for (size_t i = 0; i < bruit.size(); ++i)
        bruit[i] = static_cast<char>(i * 37);
    const std::string ligne = LigneRes("20240315", 3, 0) + "\r\n";
    for (int g = 0; g < 100; ++g) {
        for (int e = 0; e < 32; ++e) {
            const std::string id = DeuxChiffres(g) + DeuxChiffres(e);
            p.dossier.ecrit("Bilans/" + id + "_elv.txt", "[_NOM]E" + id + "\r\n" + ligne);
            p.dossier.ecrit("Bilans/E" + id + "_elv_mf.txt", "05 mot\r\n");
            if (e < 14)
                p.dossier.ecrit("Bilans/n" + id + "_elv.txt", bruit);
        }
    }
    // A pupil file that is a folder, and a cut one.
    std::filesystem::remove(p.bilans() / "0000_elv.txt");
    // This name still matches the pattern, but a folder is not counted among the files to read.
    // The cut file below is counted and gives no line.
    std::filesystem::create_directories(p.bilans() / "0000_elv.txt");
    p.dossier.ecrit("Bilans/0001_elv.txt", "[_NOM]Coup\xE9\r\n[DT]2024");
    size_t total = 0, appels = 0;
    bool aucun = true;
    long lignes = 0;
    const std::string t = TexteTableurGeneral(
        p.bilans(), "20240101", ";",
        [&](size_t, size_t n) {
            total = n;
            ++appels;
            return true;
        },
        &aucun, nullptr, &lignes);
    EXPECT_FALSE(aucun);
    // 3200 pupil files less the folder, plus 14 noise files for each of 100 groups. The
    // "_elv_mf.txt" files do not match the pattern and stay out of the total.
    EXPECT_EQ(total, 3199u + 1400u);
    // Progress is reported once more than there are files, so a progress bar must accept that
    // extra call.
    EXPECT_EQ(appels, total + 1);
    // One line per pupil file, less the folder and the cut file. The text has one more line end
    // than that, for the header.
    EXPECT_EQ(lignes, 3198);
    EXPECT_EQ(CompteOccurrences(t, "\r\n"), 3199);

    // Cancelled half way: nothing is written.
    bool interrompu = false;
    // Returning false from the progress function stops the work. The text made so far is thrown
    // away, and the flag tells this empty result from a folder without results.
    EXPECT_TRUE(TexteTableurGeneral(
                    p.bilans(), "20240101", ";", [](size_t fait, size_t) { return fait < 5; },
                    nullptr, &interrompu)
                    .empty());
    EXPECT_TRUE(interrompu);
    EXPECT_EQ(ExporteTableurGeneral("20240101", [](size_t fait, size_t) { return fait < 5; }).etat,
              EtatExport::Interrompu);
}

TEST(Tableur, AllGroupsFileWrittenAsItIsMade) {
    ProgrammeBilans p;
    p.Groupe(0, "CP");
    std::vector<std::string> lignes;
    // The varying counts change the scores and field widths from line to line, so a piece dropped,
    // doubled or swapped during writing would alter the text.
    for (int i = 0; i < 12000; ++i)
        lignes.push_back(LigneRes("202403" + DeuxChiffres(1 + i % 28), i % 5, i % 3));
    p.Eleve(0, 0, "Marie", lignes);
    p.Eleve(0, 1, "Paul", {LigneRes("20240315", 3, 1)});
    ASSERT_TRUE(EcritParametre("[SEPARATEUR]", ";"));
    const std::string t = TexteTableurGeneral(p.bilans(), "20240101", ";");
    ASSERT_GT(t.size(), 800000u) << "a text long enough to be written in several pieces";

    const ExportGeneral e = ExporteTableurGeneral("20240101");
    ASSERT_EQ(e.etat, EtatExport::Ecrit);
    EXPECT_EQ(e.lignes, 12001);
    std::string contenu;
    EXPECT_TRUE(LitFichier(e.fichier, contenu));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both long texts on a mismatch.
    EXPECT_TRUE(contenu == t);
    // The folder must be empty again for the check after the cancelled export to mean anything.
    std::filesystem::remove(e.fichier);

    // Cancelled once most of it has gone to disk: nothing is left behind.
    EXPECT_EQ(ExporteTableurGeneral("20240101", [](size_t fait, size_t) { return fait < 1; }).etat,
              EtatExport::Interrompu);
    EXPECT_TRUE(std::filesystem::is_empty(LesDossiers().documents));

    // A documents "folder" that is a file: a failure, the file named for the message.
    std::filesystem::remove(LesDossiers().documents);
    std::ofstream(LesDossiers().documents) << "x";
    const ExportGeneral echec = ExporteTableurGeneral("20240101");
    EXPECT_EQ(echec.etat, EtatExport::Echec);
    EXPECT_EQ(echec.fichier.parent_path(), LesDossiers().documents);
}

// The all-groups file as the plain reading gives it: each line read as tagged text, each
// field formatted on its own.
std::string TableurGeneralSimple(const std::filesystem::path& bilans, const std::string& debut,
                                 const std::string& sep) {
    // Serves as the yardstick for the real export: same header, same order of files, but one line
    // at a time and with no shortcuts. Keep it simple, since its worth lies in not sharing the
    // export's reading code.
    std::string t = Joint({"Groupe", "\xC9l\xE8ve", "Date", "M\xE9thode", "Le\xE7on", "Exercice",
                           "Niveau", "nb Items", "nb Justes", "nb Faux",
                           "Dur\xE9"
                           "e",
                           "% r\xE9ussite"},
                          sep) +
                    "\r\n";
    for (const std::string& f : ListeFichiers(bilans, "*elv.txt")) {
        // The first two characters of the file name are the group number. std::stoi throws when
        // they are not digits, so this reading suits folders without names such as
        // "n0000_elv.txt".
        const std::string groupe =
            Remplace(LitCleFichier("[NOM]", FichierGroupe(std::stoi(f.substr(0, 2)))), "|", " ");
        std::string eleve;
        std::string contenu;
        LitFichier(bilans / f, contenu);
        for (std::string ligne : Decoupe(contenu, "\n")) {
            if (FinitPar(ligne, "\r"))
                ligne.pop_back();
            // A name line changes the pupil for the lines after it, even in the middle of a file.
            // With no such line the name stays empty.
            if (CommencePar(ligne, "[_NOM]"))
                eleve = SansEspaces(ligne.substr(6));
            const Resultat r = LitResultat(ligne);
            // The date is checked before it is compared, since the text order holds just for
            // eight-digit dates: "2024-3-1" would otherwise be placed wrongly against the start
            // date.
            if (!EstLigneResultat(ligne) || !EstDateValide(r.date) || r.date < debut)
                continue;
            char score[8];
            std::snprintf(score, sizeof score, "%03ld", ScoreBilan(r));
            // Made anew for each line, so no label can carry over from the one before.
            Libelles l;
            t += FormateLigneTableur({groupe, eleve, r.date, l.Methode(r.lecon), l.Lecon(r.lecon),
                                      l.Exercice(r.exercice), r.niveau, r.items, r.justes,
                                      r.fausses, r.secondes, score},
                                     sep) +
                 "\r\n";
        }
    }
    return t;
}

TEST(Tableur, AllGroupsFileAsThePlainReadingGivesIt) {
    ProgrammeBilans p;
    p.Groupe(0, "CP|Mme; Martin, \"A\"");
    p.dossier.ecrit("Lecons/CPTM/L_013.txt", "[TITRE]rime ; rire, \"x\"\t|y\r\n");
    p.dossier.ecrit("Ressources/Liste_Exercices.txt",
                    "a - Compter, les ; syllabes\r\nb - Son pr\xE9sent ou absent\r\nc - \"Dict\xE9"
                    "e\"\tmuette\r\n");
    // A level of 70 digits and a time behind 30 spaces push the fields far beyond their usual
    // length; the second use of this line adds a broken tag with a "[" inside.
    const std::string longue = "[DT]20240315|[ID]CPTML_013|[EX]c|[N]" + std::string(70, '2') +
                               "|[M]4|[J]3|[F]1|[TP]" + std::string(30, ' ') + "12";
    p.Eleve(0, 0, "Marie",
            {LigneRes("20240315", 3, 1), LigneRes("20240316", 2, 0, 4, "a"),
             "[DT]20240317|[ID]CPTML_013|[EX]c|[N]1,5|[M]4 ;2|[J]3\t|[F]\"1\"|[TP]9|", longue,
             longue + "|[x[M]9", "[DT]20240318|[ID]CPTML_012|[EX]b|[M]0", "",
             "[DT]20231231|[M]4|[J]4", "[DT]2024-3-1|[M]4|[J]4", "[_NOM] Marie, ; \"B\" ",
             "[DT]20240319|[EX]b|[M]16|[J]15|[F]1", " [DT]20240320|[M]4|[J]4",
             "[DT] 20240321 |[ID] CPTML_012 |[EX]a|[N]|[M]5|[J]5"});
    // Line ends vary on purpose: bare LF, an empty line, and a last line closed by CR alone. The
    // next file has neither a name line nor a final line end, and its result must still come out.
    p.dossier.ecrit("Bilans/0203_elv.txt", "[_NOM]Sans groupe\n" + LigneRes("20240401", 4, 0) +
                                               "\n\n[DT]20240402|[ID]CPTML_013|[EX]z\r");
    p.dossier.ecrit("Bilans/0204_elv.txt", LigneRes("20240403", 1, 0));
    // The separators include one of two characters and the digit 2, taken here as it stands and
    // not as a settings code. As 2 occurs in the dates, nearly every field then needs quoting.
    for (const std::string debut : {"20240101", "20240317"})
        for (const std::string sep : {";", ",", "\t", "|", "::", "2"}) {
            const std::string t = TexteTableurGeneral(p.bilans(), debut, sep);
            EXPECT_EQ(t, TableurGeneralSimple(p.bilans(), debut, sep)) << debut << " " << sep;
            // From 20240101 there are eight lines for Marie and three from the other two files;
            // with the header, 12. The later start date drops her four lines of the 15th and 16th,
            // which leaves 8. A line that begins with a space before [DT] is not a result.
            EXPECT_EQ(CompteOccurrences(t, "\r\n"), debut == "20240101" ? 12 : 8) << sep;
        }

    // The group records, from the same reading.
    std::vector<std::string> attendus, lus;
    // The plain loading keeps results with an invalid date, so they are filtered here; the group
    // loading drops them by itself. No start date applies, hence the 2023 record is in both lists.
    for (const Resultat& r : ChargeResultats(FichierEleve(0, 0)))
        if (EstDateValide(r.date))
            attendus.push_back(r.date + " " + std::to_string(ScoreBilan(r)));
    for (const EnregistrementGroupe& e : ChargeEnregistrementsGroupe(0))
        lus.push_back(e.date + " " + std::to_string(e.score));
    EXPECT_EQ(lus, attendus);
}

// Hundreds of pupil files, read and formatted on several threads: the text is still the
// files' lines in the files' order.
TEST(Tableur, AllGroupsFileOfManyPupilsInTheFilesOrder) {
    ProgrammeBilans p;
    for (int g = 0; g < 9; ++g) {
        p.Groupe(g, "Groupe " + std::to_string(g) + (g % 3 ? "" : "; CE1"));
        for (int e = 0; e < 32; ++e) {
            std::vector<std::string> lignes;
            // Pupils get from 0 to 22 lines, so neighbouring files take unequal time and some add
            // nothing: a good test of the order when threads finish out of turn.
            for (int i = 0; i < (g * 32 + e) % 23; ++i)
                lignes.push_back(
                    LigneRes("2024" + DeuxChiffres(1 + i % 12) + "1" + std::to_string(i % 10),
                             i % 5, (i + e) % 3, 4 + i % 3, i % 2 ? "a" : "b"));
            // 30 February is a valid pattern but no date, so the line must vanish from the output.
            if (e % 7 == 0)
                lignes.push_back("[DT]20240230|[M]4|[J]4");
            p.Eleve(g, e, "\xC9l\xE8ve " + std::to_string(e) + (e % 5 ? "" : ", \"le grand\""),
                    lignes);
        }
    }
    for (const std::string sep : {";", "::"}) {
        const std::string t = TexteTableurGeneral(p.bilans(), "20240301", sep);
        // January and February results fall before the start date, so some files have lines both
        // kept and dropped.
        EXPECT_TRUE(t == TableurGeneralSimple(p.bilans(), "20240301", sep)) << sep;
    }
    ASSERT_TRUE(EcritParametre("[SEPARATEUR]", ";"));
    const ExportGeneral e = ExporteTableurGeneral("20240301");
    ASSERT_EQ(e.etat, EtatExport::Ecrit);
    std::string contenu;
    EXPECT_TRUE(LitFichier(e.fichier, contenu));
    EXPECT_TRUE(contenu == TableurGeneralSimple(p.bilans(), "20240301", ";"));
    std::filesystem::remove(e.fichier);

    // The disk full after the first lots, while the other threads still make theirs: a
    // failure, and no file, whole or cut, is left.
    ASSERT_GT(contenu.size(), 3 * 16384u);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
    rlimit limite = avant;
    // Lowering the soft limit alone is what allows it to be raised again below without special
    // rights.
    limite.rlim_cur = 16384;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const ExportGeneral plein = ExporteTableurGeneral("20240301");
    // Put back before the checks, since the limit holds for the whole process and would also cut a
    // test log written to a file.
    setrlimit(RLIMIT_FSIZE, &avant);
    EXPECT_EQ(plein.etat, EtatExport::Echec);
    EXPECT_TRUE(std::filesystem::is_empty(LesDossiers().documents));
}

// Holds the fast reader to the results of LitResultat, field by field, on lines with repeated
// keys, empty fields, stray bars, odd spacing and missing tags. A difference means the two
// readings have parted; the test does not say which one is right.
TEST(Lecture, InPlaceReadingAgreesWithTheTaggedTextLookup) {
    // One reader serves for all the lines, so a field left over from the line before would show up
    // where the next one lacks it.
    LecteurResultat lecteur;
    for (const char* ligne :
         {"[DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187",
          "[DT] 20240315 |[ID]CPTML_012|[M]15|[M]16", "[DT]20240315|[ID]ab[N]5|[N]2", "[DT]2024|",
          "[DT]", "[DT]20240315||[J]3|x|[EX]|[F]-2.5", "[DT]1[DT]2|[NOM]x|[N]1",
          "[DT]20240315|[ID]A|B|[J]3]|[TP]4", "[DT]20240315|[TP]12 34|[T]9|[TPX]1",
          "[DT]20240315|[J]\xE9|[ID]L\xE9on|[F]\t3", "[DT]20240315|[EX]a\r|[M]4",
          "[DT]20240315|[M]|[M]4|[J] |[J]2",
          // Lines past 64 and 16 characters, a "[" inside a field beyond them.
          "[DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187|[TP]1|[M]   7   |[J]2",
          "[DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187|[TP]1|[M]7|x[J]1",
          "[DT]2024|[M]4", "[DT]20240315|[M]4",
          "[DT]1234567890123456789012345678901234567890123456"
          "7890123|[M]2|[J]1"}) {
        const VueResultat v = lecteur.Lit(ligne);
        const Resultat r = LitResultat(ligne);
        EXPECT_EQ(v.date, r.date) << ligne;
        EXPECT_EQ(v.lecon, r.lecon) << ligne;
        EXPECT_EQ(v.exercice, r.exercice) << ligne;
        EXPECT_EQ(v.niveau, r.niveau) << ligne;
        EXPECT_EQ(v.items, r.items) << ligne;
        EXPECT_EQ(v.justes, r.justes) << ligne;
        EXPECT_EQ(v.fausses, r.fausses) << ligne;
        EXPECT_EQ(v.secondes, r.secondes) << ligne;
    }
}
