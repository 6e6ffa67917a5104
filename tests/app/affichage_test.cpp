/*
 * Checks three display helpers against literal results: fitting an image into a frame, shortening
 * a long path and counting matches.
 */
#include <gtest/gtest.h>

#include "app/affichage.h"

using namespace voliane;

TEST(AjusteDansCadre, PaysagePortraitEtCarre) {
    struct Cas {
        long w, h;
        Cadre attendu;
    };
    // Left and top differ, so swapping them would fail. For 640x480 the width fills 6000, the
    // height becomes 6000 * 480 / 640 = 4500, and half of the 1500 left over lowers the top by
    // 750.
    const Cadre cadre{120, 360, 6000, 6000};
    const Cas cas[] = {
        {400, 200, {120, 360 + 1500, 6000, 3000}}, // centred vertically
        {200, 400, {120 + 1500, 360, 3000, 6000}}, // centred horizontally
        {300, 300, {120, 360, 6000, 6000}},
        {640, 480, {120, 360 + 750, 6000, 4500}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(AjusteDansCadre(cadre, c.w, c.h), c.attendu);
    }
    // With a zero side there is no ratio to keep, and the result is a default frame.
    EXPECT_EQ(AjusteDansCadre(cadre, 0, 200), Cadre{});
    EXPECT_EQ(AjusteDansCadre(cadre, 200, 0), Cadre{});
}

TEST(RaccourciChemin, CourtInchangeLongRaccourci) {
    const std::string court = "C:\\Voliane\\Bilans\\";
    EXPECT_EQ(RaccourciChemin(court), court);
    const std::string quarante(40, 'x');
    EXPECT_EQ(RaccourciChemin(quarante), quarante);

    // 45 characters: the first "\" at or after the fifth character ends the kept head.
    const std::string p = "C:\\Documents\\Ecole\\Voliane\\Bilans\\fichier.txt";
    ASSERT_EQ(p.size(), 45u);
    // The tail is the last 29 characters, cut by count even inside a folder name: here it starts
    // at the "le" of "Ecole".
    EXPECT_EQ(RaccourciChemin(p), "C:\\Documents\\..." + p.substr(45 - 29));
    // The "\" of the drive comes before the fifth character and is not the one.
    const std::string q = "C:\\a\\bcdefghijklmnopqrstuvwxyz0123456789ABCDEF";
    EXPECT_EQ(RaccourciChemin(q), "C:\\a\\..." + q.substr(q.size() - 29));
    const std::string sans(45, 'y');
    // With no separator there is no head to keep, only the dots and the tail.
    EXPECT_EQ(RaccourciChemin(sans), "..." + std::string(29, 'y'));
    const std::string unix_ = "/home/ecole/Documents/Voliane/Bilans/eleves.txt";
    // "/" ends a head as well; the leading one comes too early, so the one after "home" is taken.
    EXPECT_EQ(RaccourciChemin(unix_), "/home/..." + unix_.substr(unix_.size() - 29));
}

TEST(CompteOccurrences, ChevauchementsCompris) {
    struct Cas {
        const char* texte;
        const char* cherche;
        int n;
    };
    // "aaa" holds "aa" at positions 0 and 1: after a match the search moves on by one character,
    // not by the match's length.
    const Cas cas[] = {
        {"b.a.t.o", ".", 3}, {"aaa", "aa", 2},    {"aaaa", "aa", 3}, {"bateau", "x", 0},
        {"", "a", 0},        {"ch.a.t", "ch", 1}, {"a", "aa", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " / " + c.cherche);
        EXPECT_EQ(CompteOccurrences(c.texte, c.cherche), c.n);
    }
}
