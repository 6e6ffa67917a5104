/*
 * Follows pupil results from the line appended to a Bilans/..._elv.txt file, through the reading
 * of that file, to the score and its colour band, then checks the small helpers for dates, columns
 * and titles. The folders in use are state shared by the whole process, so tests that touch the
 * disk start with a Programme, which points them at a temporary folder and puts the former ones
 * back at the end. Planted files and expected texts use Windows-1252 bytes such as \xE9 and CRLF
 * line ends.
 */
#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "pupils/resultats.h"
#include "support/fixtures.h"

using namespace voliane;
using namespace std::chrono_literals;

namespace {

// Swaps the process-wide folders for the life of a test. The destructor body runs before the
// members are destroyed, so the former folders are back in force before dossier goes away.
struct Programme {
    Programme() : avant(LesDossiers()) {
        Dossiers d = DossiersParDefaut(dossier.chemin());
        std::filesystem::create_directories(d.bilans);
        DefinitDossiers(d);
    }
    ~Programme() { DefinitDossiers(avant); }
    test::DossierTemp dossier;
    Dossiers avant;
};

// Takes the usual calendar numbers, while std::tm counts years from 1900 and months from 0. The -1
// in tm_isdst lets mktime decide whether summer time applies; a fixed 0 or 1 could shift the
// result by an hour.
Horodatage local(int annee, int mois, int jour, int h, int m, int s) {
    std::tm t{};
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = jour;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

} // namespace

TEST(Resultats, AjoutSansRecrireLesLignes) {
    Programme p;
    const std::string entete = "[_NOM]Lucie\r\n[_MOP]\r\n";
    p.dossier.ecrit("Bilans/0103_elv.txt", entete);
    const auto f = LesDossiers().bilans / "0103_elv.txt";

    // Left at once: nothing written.
    ASSERT_TRUE(AjouteResultat(f, "CPTML_012", "d", "", local(2024, 3, 15, 10, 0, 0)));
    EXPECT_EQ(p.dossier.lit("Bilans/0103_elv.txt"), entete);

    // Across midnight: dated the new day, seconds counted across it, fractions dropped.
    ASSERT_TRUE(AjouteResultat(f, "CPTML_012", "d", "[N]2|[M]15|[J]14|[F]3",
                               local(2024, 3, 15, 23, 59, 50),
                               local(2024, 3, 16, 0, 0, 20) + 900ms));
    ASSERT_TRUE(AjouteResultat(f, "CPTML_013", "a", "[N]1|[M]4|[J]4|[F]0",
                               local(2024, 3, 16, 9, 0, 0), local(2024, 3, 16, 9, 3, 7)));
    // From 23:59:50 to 00:00:20.9 is 30.9 s, written as 30; from 9:00:00 to 9:03:07 is 187 s. The
    // two header lines must come through byte for byte, since results are added after them.
    EXPECT_EQ(p.dossier.lit("Bilans/0103_elv.txt"),
              entete + "[DT]20240316|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]30\r\n"
                       "[DT]20240316|[ID]CPTML_013|[EX]a|[N]1|[M]4|[J]4|[F]0|[TP]187\r\n");

    // A missing pupil file is created.
    const auto g = LesDossiers().bilans / "0104_elv.txt";
    ASSERT_TRUE(AjouteResultat(g, "ZOZIL_001", "x", "[N]1|[M]1|[J]1|[F]0",
                               local(2024, 1, 2, 8, 0, 0), local(2024, 1, 2, 8, 0, 5)));
    EXPECT_EQ(p.dossier.lit("Bilans/0104_elv.txt"),
              "[DT]20240102|[ID]ZOZIL_001|[EX]x|[N]1|[M]1|[J]1|[F]0|[TP]5\r\n");
}

TEST(Resultats, UnChampNeFabriquePasDeLigne) {
    // The lesson and the exercise lose bars, brackets and line ends, because these would start a
    // new field or line. The counts arrive as ready-made tagged text, so their bars and brackets
    // stay and just the line ends go.
    EXPECT_EQ(LigneResultat("20240101", "ZO|[EX]z\r\n[DT]1", "a]", "[N]1|[M]2\r\n[DT]x", 4),
              "[DT]20240101|[ID]ZOEXzDT1|[EX]a|[N]1|[M]2[DT]x|[TP]4\r\n");
}

TEST(Resultats, LectureEtScore) {
    Programme p;
    p.dossier.ecrit("Bilans/0001_elv.txt",
                    "[_NOM]Tom\r\n[_MOP]\r\n\r\n"
                    "[DT]20240315|[ID]CPTML_012|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187\r\n"
                    "pas un resultat\r\n"
                    "[DT]20240301|[ID]|[EX]b|[M]x|[TP]\r\n");
    // Lines without a result are passed over, and the two kept stay in file order although the
    // second is older.
    const auto r = ChargeResultats(LesDossiers().bilans / "0001_elv.txt");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].date, "20240315");
    EXPECT_EQ(r[0].lecon, "CPTML_012");
    EXPECT_EQ(r[0].exercice, "d");
    EXPECT_EQ(r[0].Niveau(), 2);
    EXPECT_EQ(r[0].Items(), 15);
    EXPECT_EQ(r[0].Justes(), 14);
    EXPECT_EQ(r[0].Fausses(), 3);
    EXPECT_EQ(r[0].Secondes(), 187);
    EXPECT_EQ(r[1].lecon, "");
    // A count that is not a number ("x") and a missing one both read as 0.
    EXPECT_EQ(r[1].Items(), 0);
    EXPECT_EQ(r[1].Niveau(), 0);
    // Dates written as yyyymmdd sort as plain text in calendar order, which the start-date filters
    // rely on.
    EXPECT_GE(r[0].date, "20240301");
    EXPECT_TRUE(ChargeResultats(LesDossiers().bilans / "0002_elv.txt").empty());

    struct Cas {
        const char *m, *j, *f;
        long score;
    };
    // The score is 100 × (right − wrong / 2) / items: 4, 3, 4 gives (3 − 2) / 4 = 25. Exact halves
    // go to the even number, so 62.5 becomes 62 and 63.5 becomes 64. Items that are empty, zero or
    // negative give 100. Results are not held within 0 to 100 here: -75 and 112 pass through, up
    // to a ceiling of 1000000000.
    const Cas cas[] = {
        {"4", "3", "4", 25},
        {"4", "0", "6", -75},
        {"4", "5", "1", 112},
        {"8", "5", "0", 62},
        {"8", "5", "1", 56},
        {"0", "3", "0", 100},
        {"", "3", "0", 100},
        {"15", "14", "3", 83},
        {"100", "63", "1", 62},
        {"200", "127", "0", 64},
        // Counts read digit by digit up to 15 digits, as a number beyond.
        {"000000000000004", "3", "4", 25},
        {"0000000000000004", "3", "4", 25},
        {"4", "3x", "+2", 50},
        {"4.0", "2", "0", 50},
        {"-4", "3", "0", 100},
        {"4", "999999999999999", "999999999999999", 1000000000},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ScoreExercice(c.m, c.j, c.f), c.score) << c.m << " " << c.j << " " << c.f;
    // Damaged counts give a bounded number, never undefined behaviour.
    const std::string enorme(400, '9');
    EXPECT_EQ(ScoreExercice("0.000000000000000000001", "5", "0"), 1000000000);
    EXPECT_EQ(ScoreExercice("4", enorme, enorme), 0);
    EXPECT_EQ(LitResultat("[DT]1|[M]" + enorme).Items(), 9000000000000000000L);
    EXPECT_EQ(ScoreExercice(r[0]), 83);

    // The bands meet without a gap: up to 33, 34 to 66, and from 67.
    EXPECT_EQ(BandeScore(8), Bande::AReprendre);
    EXPECT_EQ(BandeScore(33), Bande::AReprendre);
    EXPECT_EQ(BandeScore(34), Bande::Moyen);
    EXPECT_EQ(BandeScore(66), Bande::Moyen);
    EXPECT_EQ(BandeScore(67), Bande::Reussi);
}

TEST(Resultats, JoursEtAlignement) {
    // The month comes first, then the year. 1900 divides by 100 but not by 400, so it is no leap
    // year, while 2000 is one.
    EXPECT_EQ(JoursDansMois(2, 1900), 28);
    EXPECT_EQ(JoursDansMois(2, 2000), 29);
    EXPECT_EQ(JoursDansMois(2, 2024), 29);
    EXPECT_EQ(JoursDansMois(2, 2023), 28);
    EXPECT_EQ(JoursDansMois(4, 2023), 30);
    EXPECT_EQ(JoursDansMois(11, 2023), 30);
    EXPECT_EQ(JoursDansMois(12, 2023), 31);
    EXPECT_EQ(JoursDansMois(1, 2023), 31);
    EXPECT_EQ(AligneADroite("75", 3), " 75");
    // Text too wide for its column becomes "#" signs rather than being cut, as a cut number would
    // read as a different one.
    EXPECT_EQ(AligneADroite("1000", 3), "###");
    EXPECT_EQ(AligneADroite("100", 3), "100");
    EXPECT_EQ(AligneADroite("", 2), "  ");
}

TEST(Resultats, TitresEtLibelles) {
    Programme p;
    p.dossier.ecrit("Lecons/CPTM/descriptif.txt", "[TITRE]Ma m\xE9thode\r\n[IMAGE]a.jpg\r\n");
    p.dossier.ecrit("Lecons/CPTM/L_012.TXT", "[TITRE]Le son [o]\r\n");
    p.dossier.ecrit("Ressources/liste_exercices.txt",
                    "a - Syllabes\r\nb - Son\r\nx - Memory\r\nb - Son pr\xE9sent\r\n");
    EXPECT_EQ(RendTitreMethode("CPTM"), "Ma m\xE9thode");
    EXPECT_EQ(RendTitreMethode("ABCD"), "");
    // The first four characters name the folder under Lecons and the rest the lesson file, here
    // found with an upper-case extension. Brackets inside the title are kept.
    EXPECT_EQ(RendTitreLecon("CPTML_012"), "Le son [o]");
    EXPECT_EQ(RendTitreLecon("CPTML_999"), "");
    // A code that climbs out of the lessons folder gives an empty title, like an unknown one.
    EXPECT_EQ(RendTitreLecon("../../L_012"), "");
    EXPECT_EQ(RendLibelleExercice("x"), "Memory");
    // "b" is listed twice in the planted file, and the later line wins.
    EXPECT_EQ(RendLibelleExercice("b"), "Son pr\xE9sent");
    EXPECT_EQ(RendLibelleExercice("z"), "");
}
