/*
 * Checks the rules behind the exercise board: which slots are offered, which level masks apply,
 * how past results colour the bars, and what is handed to an exercise and written back afterwards.
 * Most tests pass literal text blocks in the bracketed key format straight to the functions, with
 * made-up rows in place of real screens. Slots are numbered from 0 in the code and lettered from a
 * in the texts, so the helpers convert between the two. Only the tests on sound files and on the
 * result line need a temporary folder.
 */
#include "exercises/tableau.h"

#include <gtest/gtest.h>

#include <ctime>

#include "app/dossiers.h"
#include "exercises/exercices.h"
#include "pedagogy/catalogue.h"
#include "pupils/resultats.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

// One letter per slot, a to x, in slot order: the position in this vector is what ties a key such
// as [d] to slot 3.
std::vector<std::string> Lettres() {
    std::vector<std::string> l;
    for (char c = 'a'; c <= 'x'; ++c)
        l.emplace_back(1, c);
    return l;
}

// Turns the flags into the letters of the offered slots, so an expectation reads as a word: slots
// 0 and 1 give "ab", and slot 17 appears as r.
std::string Offerts(const std::array<bool, kNombreSlots>& o) {
    std::string r;
    for (int i = 0; i < kNombreSlots; ++i)
        if (o[static_cast<size_t>(i)])
            r += static_cast<char>('a' + i);
    return r;
}

// The graphemes contain a "." on purpose: slot 17 is then offered by default, and a test has to
// remove the dot to see it disappear.
ParametresTableau Avec(const std::string& phoneme) {
    ParametresTableau p;
    p.phoneme = phoneme;
    p.graphemes = "o.eau";
    return p;
}

// Rows standing for the 24 screens, with the needs their slots have, so the board's rules
// are checked whatever screens are built yet.
const FicheExercice* FicheFactice(int i) {
    // Static, so the rows are built once and the pointers handed out stay valid after the function
    // returns. Every row starts as a copy of the same real one, and only the needs are changed.
    static const std::vector<FicheExercice> fiches = [] {
        std::vector<FicheExercice> f(kNombreSlots, FicheDe("EcrisMot"));
        for (int s : {0, 1, 4, 5, 6, 13})
            f[static_cast<size_t>(s)].besoin = Besoin::Phoneme;
        f[17].besoin = Besoin::GraphemesPointes;
        return f;
    }();
    return &fiches[static_cast<size_t>(i)];
}
const auto kTous = [](int i) { return FicheFactice(i); };
const SourcesMots kSansMots;

TEST(Tableau, SlotsProposes) {
    const auto l = Lettres();
    std::vector<std::string> fmd(kNombreSlots, "FMD");
    EXPECT_EQ(Offerts(SlotsProposes(Avec("o"), fmd, "[PROPOSE]1\r\n[EXERCICES]ab\r\n", l, kTous,
                                    kSansMots)),
              "ab");
    EXPECT_EQ(Offerts(SlotsProposes(Avec("o"), fmd, "[PROPOSE]0\r\n[EXERCICES]ab\r\n", l, kTous,
                                    kSansMots)),
              "abcdefghijklmnopqrstuvwx");
    // Without a phoneme, slots 0, 1, 4, 5, 6 and 13 are never offered.
    for (const char* sans : {"", "#"})
        EXPECT_EQ(Offerts(SlotsProposes(Avec(sans), fmd, "", l, kTous, kSansMots)),
                  "cdhijklmopqrstuvwx");
    // Slot 17 needs a "." in the graphemes or the spellings.
    ParametresTableau p = Avec("o");
    // With no spellings set either, no "." is left in the two fields and r drops out. Setting
    // graphies alone then brings it back, which shows that a dot in one field is enough.
    p.graphemes = "o";
    EXPECT_EQ(Offerts(SlotsProposes(p, fmd, "", l, kTous, kSansMots)).find('r'), std::string::npos);
    p.graphies = "au.eau";
    EXPECT_NE(Offerts(SlotsProposes(p, fmd, "", l, kTous, kSansMots)).find('r'), std::string::npos);
    // A mask "XXX" and a screen not built yet grey their slot.
    fmd[3] = "XXX";
    // The lookup knows slots 1 and 3 only and gives a null pointer for the rest. Slot 3 is masked
    // "XXX", so b alone survives.
    EXPECT_EQ(Offerts(SlotsProposes(
                  Avec("o"), fmd, "", l,
                  [](int i) { return i == 1 || i == 3 ? FicheFactice(i) : nullptr; }, kSansMots)),
              "b");
    // A screen's own rule is asked with the slot's parameter block, [MODE] included.
    FicheExercice avecRegle = *FicheFactice(2);
    // Static because the rule below captures nothing and could not otherwise reach a local
    // variable.
    static std::string modeVu;
    avecRegle.proposee = [](const SourcesMots&, const ParametresExercice& pe) {
        modeVu = pe.mode;
        return false;
    };
    // The mask "XXX" set on slot 3 above is still in force: c is refused by its own rule and d by
    // its mask, so e follows b.
    EXPECT_EQ(Offerts(SlotsProposes(
                          Avec("o"), fmd, "", l,
                          [&](int i) { return i == 2 ? &avecRegle : FicheFactice(i); }, kSansMots))
                  .substr(0, 3),
              "abe");
    EXPECT_EQ(modeVu, "0");
}

TEST(Tableau, MasquesTousXXX) {
    const auto l = Lettres();
    std::string groupe = "[NOM]CP\r\n";
    for (char c = 'a'; c <= 'x'; ++c)
        groupe += std::string("[") + c + "]XXX\r\n";
    // When all 24 masks are "XXX" no slot would remain, so each one falls back to "FMD". A single
    // other mask, as in unSeul below, is enough for the "XXX" entries to be kept.
    auto m = MasquesNiveaux(groupe, l);
    EXPECT_EQ(m[0], "FMD");
    EXPECT_EQ(m[23], "FMD");
    groupe += "";
    const std::string unSeul = "[a]XMX\r\n[b]XXX\r\n";
    m = MasquesNiveaux(unSeul, l);
    EXPECT_EQ(m[0], "XMX");
    EXPECT_EQ(m[1], "XXX");
    EXPECT_EQ(m[2], ""); // a missing key stays offered with an empty mask
    EXPECT_EQ(Offerts(SlotsProposes(Avec("o"), m, "", l, kTous, kSansMots)).substr(0, 2), "ac");
}

TEST(Tableau, CouleursDesBarres) {
    const auto l = Lettres();
    // Line order matters: slot d has two results for this lesson and the later one, 2 out of 10,
    // decides its colour. Slot e has a perfect score, but under another lesson identifier.
    const std::string bilan = "[_NOM]Lucie\r\n"
                              "[DT]20240315|[ID]ZOZIL_001|[EX]d|[N]1|[M]10|[J]9|[F]0|[TP]40\r\n"
                              "[DT]20240315|[ID]ZOZIL_002|[EX]e|[N]1|[M]10|[J]10|[F]0|[TP]40\r\n"
                              "[DT]20240316|[ID]ZOZIL_001|[EX]d|[N]1|[M]10|[J]2|[F]0|[TP]40\r\n"
                              "[DT]20240316|[ID]ZOZIL_001|[EX]c|[N]1|[M]4|[J]0|[F]4|[TP]40\r\n"
                              "[DT]20240316|[ID]ZOZIL_001|[EX]f|[N]1|[M]0|[J]2|[F]0|[TP]40\r\n"
                              "[DT]20240316|[ID]ZOZIL_001|[EX]g|[N]1|[M]4|[J]2|[F]0|[TP]40\r\n";
    const auto b = ColoreBarres("ab", l, bilan, "ZOZIL_001");
    EXPECT_EQ(b[0].etat, EtatBarre::Conseille);
    // Accents are single bytes here, \xE9 for é, so a tooltip produced in UTF-8 would not match.
    // When editing these literals, note that a hex escape also swallows any hex digit that follows
    // it directly.
    EXPECT_EQ(b[0].infobulle, "Exercice conseill\xE9");
    EXPECT_EQ(b[1].etat, EtatBarre::Conseille);
    EXPECT_EQ(b[2].etat, EtatBarre::AReprendre); // -50 shows as 8
    EXPECT_EQ(b[2].infobulle, "Exercice \xE0 reprendre (8)");
    EXPECT_EQ(b[3].etat, EtatBarre::AReprendre); // 90 then 20: the last one counts
    EXPECT_EQ(b[3].infobulle, "Exercice \xE0 reprendre (20)");
    EXPECT_EQ(b[4].etat, EtatBarre::Fond); // another lesson's result
    EXPECT_EQ(b[4].infobulle, "");
    EXPECT_EQ(b[5].etat, EtatBarre::Fond); // [M]0 colours nothing
    EXPECT_EQ(b[6].etat, EtatBarre::Moyen);
    EXPECT_EQ(b[6].infobulle, "Exercice moyennement r\xE9ussi (50)");
    // Scores on either side of a limit: 67 is a success and 66 is not, while 33 still has to be
    // taken up again. The number displayed is bounded apart from the colour, so 112 reads as 100.
    EXPECT_EQ(BarreDeScore(67).etat, EtatBarre::Reussi);
    EXPECT_EQ(BarreDeScore(66).etat, EtatBarre::Moyen);
    EXPECT_EQ(BarreDeScore(33).etat, EtatBarre::AReprendre);
    EXPECT_EQ(BarreDeScore(112).infobulle, "Exercice bien r\xE9ussi (100)");
}

TEST(Tableau, BlocDeParametres) {
    ParametresTableau p;
    p.phoneme = "o";
    p.nom = "Lucie";
    p.identifiant = "0103";
    p.graphemes = "o.eau";
    p.graphies = "";
    p.chaine = "";
    EXPECT_EQ(BlocParametresExercice(p, 1, "FMD", "1"),
              "[PHONEME]o\r\n[NOM]Lucie\r\n[IDENTIFIANT]0103\r\n[GRAPHEMES]o.eau\r\n"
              "[GRAPHIES]\r\n[CHAINE]\r\n[NIVEAUX]FMD\r\n[TSCORE]1\r\n");
    // Slot 2 has a mode, so its block gains an empty line and a [MODE] key with no line break
    // after it. The block of slot 1 simply ends after [TSCORE].
    EXPECT_EQ(BlocParametresExercice(p, 2, "FXD", "0"),
              "[PHONEME]o\r\n[NOM]Lucie\r\n[IDENTIFIANT]0103\r\n[GRAPHEMES]o.eau\r\n"
              "[GRAPHIES]\r\n[CHAINE]\r\n[NIVEAUX]FXD\r\n[TSCORE]0\r\n\r\n[MODE]0");
    EXPECT_EQ(std::string(Slot(8).mode), "3");
}

TEST(Tableau, ConsignesDesCases) {
    test::DossierTemp d;
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    // Position i holds the letter of the sound file for slot i, and several slots share one: slots
    // 4, 5, 6 and 13 all use Com_E.mp3, and slots 8, 12, 14 and 16 use Com_I.mp3.
    const std::string consignes = "ABCDEEEHIJKLIEIPIRSTUVWX";
    for (int i = 0; i < kNombreSlots; ++i)
        EXPECT_EQ(FichierConsigne(i), d / "Ressources" / ("Com_" + consignes.substr(i, 1) + ".mp3"))
            << i;
    // An index below the first slot gives an empty path.
    EXPECT_TRUE(FichierConsigne(-1).empty());
}

TEST(Tableau, ExerciceAPresMinuit) {
    test::DossierTemp d;
    // Local time, ten seconds before midnight. tm counts years from 1900 and months from 0, so 124
    // and 2 mean March 2024, and tm_isdst = -1 leaves daylight saving to mktime.
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 15;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 50;
    t.tm_isdst = -1;
    const auto debut = std::chrono::system_clock::from_time_t(std::mktime(&t));
    // Ends 30.6 seconds later, past midnight. The expected line carries the day of the end, not of
    // the start, and [TP]30 shows that the fraction is cut off rather than rounded up to 31.
    const auto fin = debut + std::chrono::seconds(30) + std::chrono::milliseconds(600);
    d.ecrit("0103_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
    ASSERT_TRUE(
        AjouteResultat(d / "0103_elv.txt", "ZOZIL_001", "b", "[N]1|[M]10|[J]10|[F]1", debut, fin));
    // An empty result still counts as success but adds no line, so the file compared below holds
    // one result and not two.
    ASSERT_TRUE(AjouteResultat(d / "0103_elv.txt", "ZOZIL_001", "b", "", debut, fin));
    EXPECT_EQ(d.lit("0103_elv.txt"),
              "[_NOM]Lucie\r\n[_MOP]\r\n"
              "[DT]20240316|[ID]ZOZIL_001|[EX]b|[N]1|[M]10|[J]10|[F]1|[TP]30\r\n");
}

} // namespace
} // namespace voliane
