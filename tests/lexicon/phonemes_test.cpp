/*
 * Checks that the phoneme inventory is read from the resources folder and that a code leads to its
 * sound file. Each test that relies on the default folders points them at a temporary one first,
 * while the last reads the inventory of the source tree by its path.
 */
#include "lexicon/phonemes.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "support/fixtures.h"

using namespace voliane;

TEST(Phonemes, PremiereLigneDuCodeExact) {
    test::DossierTemp d;
    d.ecrit("Ressources/liste_phonemes.DAT", "[CODE]e\t[LIB][\xE9] comme dans v\xE9lo\t[FIC]e\r\n"
                                             "\r\n"
                                             "[CODE]E\t[LIB][\xE8] comme dans m\xE8re\t[FIC]ai\r\n"
                                             "[CODE]e\t[LIB]doublon\t[FIC]autre\r\n"
                                             "[CODE]\xA7\t[LIB][on]\t[FIC]on\r\n");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    const auto liste = ChargePhonemes();
    // The blank line is dropped but the second "e" stays in the list; only the lookup below
    // prefers the first.
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[1].code, "E");
    EXPECT_EQ(liste[1].libelle, "[\xE8] comme dans m\xE8re");
    EXPECT_EQ(FichierSonPhoneme("e"), d / "Ressources" / "ph_e.mp3");
    // The file name comes from [FIC], not from the code, and e and E are distinct codes.
    EXPECT_EQ(FichierSonPhoneme("E"), d / "Ressources" / "ph_ai.mp3");
    EXPECT_EQ(FichierSonPhoneme("\xA7"), d / "Ressources" / "ph_on.mp3");
    EXPECT_TRUE(FichierSonPhoneme("x").empty());
    EXPECT_TRUE(FichierSonPhoneme("").empty());
    // Unknown codes, missing sounds: nothing is played and nothing is said.
    test::RecueilMessages recueil;
    JouePhoneme("x");
    JouePhoneme("e");
    EXPECT_TRUE(recueil.messages.empty());
}

TEST(Phonemes, InventaireAbsent) {
    test::DossierTemp d;
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    EXPECT_TRUE(ChargePhonemes().empty());
    EXPECT_TRUE(FichierSonPhoneme("a").empty());
    // Nothing is compared here: the call only has to return.
    JouePhoneme("a");
}

TEST(Phonemes, InventaireInstalle) {
    const auto liste =
        ChargePhonemes(test::DossierSources() / "data/Ressources/Liste_Phonemes.dat");
    ASSERT_FALSE(liste.empty());
    for (const Phoneme& p : liste) {
        // One byte per code.
        EXPECT_EQ(p.code.size(), 1u) << p.libelle;
        EXPECT_FALSE(p.fichier.empty()) << p.code;
    }
}
