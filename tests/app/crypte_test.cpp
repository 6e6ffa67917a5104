/*
 * Checks the scrambling of texts with a key, as it is used for values kept in files. A scrambled
 * value is a string of hexadecimal digits that holds a masked random prefix followed by the masked
 * text; the key decides both the mask and the length of the prefix, so reading back needs the same
 * key and nothing else. The tests share two default keys, and go from the keys to the round trip,
 * then to the mask and the prefix taken apart.
 */
#include "app/crypte.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.h"

namespace voliane {
namespace {

// Both keys are computed during static initialisation, before a test runs, from a folder that
// holds no settings, so they are the built-in defaults.
const std::string kMots = CleMotsDePasse("/nulle-part");
const std::string kConnexion = CleConnexion("/nulle-part");

bool EstHexaMajuscule(const std::string& s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

TEST(Crypte, ClesParDefautOntLaFormeAttendue) {
    ASSERT_EQ(kMots.size(), 9u);
    ASSERT_EQ(kConnexion.size(), 14u);
    int accents = 0;
    // The loop variable is unsigned on purpose: where plain char is signed, an accented byte is
    // negative and would not compare above 127.
    for (unsigned char c : kMots)
        accents += c > 127 ? 1 : 0;
    EXPECT_EQ(accents, 1);
    int hauts = 0;
    for (unsigned char c : kConnexion) {
        EXPECT_GE(c, 32);
        hauts += c > 127 ? 1 : 0;
    }
    EXPECT_EQ(hauts, 1);
    EXPECT_EQ(LongueurPrefixe(kMots), 3u);
    EXPECT_EQ(LongueurPrefixe(kConnexion), 5u);
}

TEST(Crypte, AllerRetourSurDesTextesVaries) {
    // 300 bytes run past position 255, where the position mask starts over.
    const std::string longue(300, '\xFF');
    const std::string textes[] = {"a",
                                  "Lucie",
                                  "mot de passe",
                                  "\xE9l\xE8ve \xE0 l'\xE9\x63ole \xE7\xE0 \xFF",
                                  std::string("\x01\x00\x7F\x80", 4),
                                  longue,
                                  "  espaces autour  "};
    for (const std::string& cle : {kMots, kConnexion}) {
        const std::size_t p = LongueurPrefixe(cle);
        for (const std::string& t : textes) {
            SCOPED_TRACE(t);
            const std::string s = CrypteTexte(t, cle);
            // Two digits stand for one byte of prefix or text: "Lucie" with kMots gives 2 * (5 +
            // 3) = 16 digits.
            EXPECT_EQ(s.size(), 2 * (t.size() + p));
            EXPECT_TRUE(EstHexaMajuscule(s));
            EXPECT_EQ(DecrypteTexte(s, cle), t);
        }
    }
}

TEST(Crypte, DeuxBrouillagesDifferentMaisSeDecryptentPareil) {
    const std::string a = CrypteTexte("secret", kConnexion);
    // It starts empty so that the loop draws at least once.
    std::string b;
    // Five random characters: an identical draw is one chance in 92^5; retrying keeps a
    // clock that did not move from making the test flaky.
    for (int essai = 0; essai < 5 && (b.empty() || b == a); ++essai)
        b = CrypteTexte("secret", kConnexion);
    EXPECT_NE(a, b);
    // The prefixes differ, but the key alone tells how many bytes to drop, so both values give the
    // same text.
    EXPECT_EQ(DecrypteTexte(a, kConnexion), "secret");
    EXPECT_EQ(DecrypteTexte(b, kConnexion), "secret");
}

TEST(Crypte, TextesVidesEtValeursLuesDansUnFichier) {
    EXPECT_EQ(CrypteTexte("", kMots), "");
    // A text of nothing but spaces counts as empty, while spaces around words are kept, as the
    // round trip above shows.
    EXPECT_EQ(CrypteTexte("    ", kMots), "");
    EXPECT_EQ(DecrypteTexte("", kMots), "");
    EXPECT_EQ(DecrypteTexte("  \r\n\r\n", kMots), "");
    const std::string s = CrypteTexte("Bonjour", kMots);
    // Line ends and spaces around the digits, as a file may add them, must be dropped before the
    // digits are read in pairs.
    for (const std::string& lu : {s + "\r\n", s + "\r\n\r\n", " " + s + " ", " " + s + "\r\n"}) {
        SCOPED_TRACE(lu);
        EXPECT_EQ(DecrypteTexte(lu, kMots), "Bonjour");
    }
    // Lower-case digits, as a hand-edited file might hold, read the same.
    std::string minuscules = s;
    for (char& c : minuscules)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(DecrypteTexte(minuscules, kMots), "Bonjour");
    // Shorter than the prefix: nothing to give back.
    EXPECT_EQ(DecrypteTexte("41", kMots), "");
}

TEST(Crypte, MasqueDependDeLaPositionEtDeLaCle) {
    // A zero key leaves the position mask alone: 255 − (j mod 255).
    const std::string zero(1, '\0');
    // Masking zero bytes with a zero key returns the mask itself, since XOR with 0 changes
    // nothing.
    std::string texte(256, '\0');
    const std::string m = MasqueTexte(texte, zero);
    struct Cas {
        // Counted from 1, hence the j - 1 when the result is indexed.
        std::size_t j;
        unsigned char masque;
    };
    // The mask runs from 254 down to 1, then gives 255 at j = 255, because 255 mod 255 is 0, and
    // 254 again at 256. It is never 0.
    for (const Cas c : {Cas{1, 254}, Cas{2, 253}, Cas{254, 1}, Cas{255, 255}, Cas{256, 254}}) {
        SCOPED_TRACE(c.j);
        EXPECT_EQ(static_cast<unsigned char>(m[c.j - 1]), c.masque);
    }
    // The key cycles: with "AB", characters 1 and 3 meet "A", character 2 meets "B".
    const std::string ab = MasqueTexte(std::string(3, '\0'), "AB");
    EXPECT_EQ(static_cast<unsigned char>(ab[0]), 254 ^ 'A');
    EXPECT_EQ(static_cast<unsigned char>(ab[1]), 253 ^ 'B');
    EXPECT_EQ(static_cast<unsigned char>(ab[2]), 252 ^ 'A');
    const std::string t = "Texte \xE0 masquer";
    // The mask is an XOR, so applying it twice with the same key gives the text back.
    EXPECT_EQ(MasqueTexte(MasqueTexte(t, kMots), kMots), t);
    EXPECT_EQ(MasqueTexte("", kMots), "");
}

TEST(Crypte, PrefixeEnCaracteresImprimables) {
    // Unmasking a scrambled value shows the prefix: codes 32 to 123.
    for (int essai = 0; essai < 50; ++essai) {
        // The prefix is random, so the range is checked on many draws.
        const std::string s = CrypteTexte("x", kConnexion);
        std::string octets;
        for (std::size_t k = 0; k < s.size(); k += 2)
            octets += static_cast<char>(std::stoi(s.substr(k, 2), nullptr, 16));
        const std::string clair = MasqueTexte(octets, kConnexion);
        // 5 is the prefix length for kConnexion, checked in the first test.
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_GE(static_cast<unsigned char>(clair[k]), 32);
            EXPECT_LE(static_cast<unsigned char>(clair[k]), 123);
        }
    }
}

TEST(Crypte, ClesLuesDansLesParametresDInstallation) {
    test::DossierTemp prog;
    prog.ecrit("installation.txt", "[cle_mots_de_passe]Ours\xEF\x62leu\r\n[cle_connexion]\r\n");
    EXPECT_EQ(CleMotsDePasse(prog.chemin()), "Ours\xEF\x62leu");
    // The file names this key but leaves it empty, which must give the default, as if the key were
    // not there.
    EXPECT_EQ(CleConnexion(prog.chemin()), kConnexion);
    // A value scrambled with one key does not read back with the other.
    const std::string s = CrypteTexte("secret", CleMotsDePasse(prog.chemin()));
    EXPECT_NE(DecrypteTexte(s, kMots), "secret");
    EXPECT_EQ(DecrypteTexte(s, CleMotsDePasse(prog.chemin())), "secret");
}

} // namespace
} // namespace voliane
