/*
 * Checks the settings file Bilans/param.txt both as raw bytes and through the functions that read
 * it back. The tests build a ProgrammeTemp before their first call, and the settings functions
 * then work on the file in its dossier. Values are planted with dossier.ecrit or stored with
 * EcritParametre, then read with LitParametres, RendSeparateur or MotPasseProfesseur. The raw
 * comparisons also fix the key order and the CRLF line ends, so a change of layout fails here even
 * when the settings still read back correctly.
 */
#include <gtest/gtest.h>

#include "app/fichiers.h"
#include "app/texte.h"
#include "pupils/dossier_bilans.h"
#include "pupils/parametres.h"

using namespace voliane;

TEST(Parametres, FichierParDefautOctetPourOctet) {
    test::ProgrammeTemp p;
    ASSERT_TRUE(CreeParametresParDefaut());
    EXPECT_EQ(p.dossier.lit("Bilans/param.txt"), "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n"
                                                 "[ELV_AUTO_INSCRIPTION]1\r\n"
                                                 "[ELV_CREER_GROUPE]1\r\n[MOP]\r\n");
    const ParametresGeneraux g = LitParametres();
    EXPECT_TRUE(g.astuce);
    EXPECT_FALSE(g.pleinEcran);
    EXPECT_TRUE(g.autoInscription);
    EXPECT_TRUE(g.creerGroupe);
    EXPECT_EQ(g.motPasseCrypte, "");
    EXPECT_EQ(RendSeparateur(), "\t");

    // An existing file is never replaced by the defaults.
    ASSERT_TRUE(EcritParametre("[PLEIN_ECRAN]", "1"));
    // Success is returned for a file that already exists too, so true means the settings file is
    // there, not that it was just created.
    ASSERT_TRUE(CreeParametresParDefaut());
    EXPECT_TRUE(LitParametres().pleinEcran);
    EXPECT_EQ(p.dossier.lit("Bilans/param.txt"), "[ASTUCE]1\r\n[PLEIN_ECRAN]1\r\n"
                                                 "[ELV_AUTO_INSCRIPTION]1\r\n"
                                                 "[ELV_CREER_GROUPE]1\r\n[MOP]\r\n");
}

TEST(Parametres, LectureDesValeurs) {
    test::ProgrammeTemp p;
    struct Cas {
        const char* texte;
        bool astuce, plein, inscription, groupe;
    };
    // The keys do not share one rule for odd values. An absent or empty [ASTUCE] counts as on,
    // while the other three are off when absent. "5" turns [ELV_AUTO_INSCRIPTION] on, yet "2"
    // leaves [ELV_CREER_GROUPE] and [ASTUCE] off. Trailing text ("1x") and a leading space (" 1")
    // do not spoil a 1.
    const Cas cas[] = {
        {"", true, false, false, false},
        {"[ASTUCE]0\r\n[PLEIN_ECRAN]1\r\n[ELV_AUTO_INSCRIPTION]0\r\n[ELV_CREER_GROUPE]0\r\n", false,
         true, false, false},
        {"[ASTUCE]2\r\n[PLEIN_ECRAN]1x\r\n[ELV_AUTO_INSCRIPTION]5\r\n[ELV_CREER_GROUPE]2\r\n",
         false, true, true, false},
        {"[ASTUCE]\r\n[ELV_AUTO_INSCRIPTION]oui\r\n[ELV_CREER_GROUPE] 1\r\n", true, false, false,
         true},
    };
    for (const auto& c : cas) {
        p.dossier.ecrit("Bilans/param.txt", c.texte);
        const ParametresGeneraux g = LitParametres();
        EXPECT_EQ(g.astuce, c.astuce) << c.texte;
        EXPECT_EQ(g.pleinEcran, c.plein) << c.texte;
        EXPECT_EQ(g.autoInscription, c.inscription) << c.texte;
        EXPECT_EQ(g.creerGroupe, c.groupe) << c.texte;
    }
}

TEST(Parametres, Separateur) {
    test::ProgrammeTemp p;
    EXPECT_EQ(RendSeparateur(), "\t");
    // Codes 0 to 3 stand for tab, comma, semicolon and bar, and an empty value for tab. Other text
    // is the separator itself, which is why "4" gives "4".
    const std::pair<const char*, const char*> cas[] = {
        {"0", "\t"}, {"", "\t"}, {"1", ","}, {"2", ";"}, {"3", "|"}, {":", ":"}, {"4", "4"},
    };
    for (const auto& [valeur, attendu] : cas) {
        p.dossier.ecrit("Bilans/param.txt",
                        std::string("[ASTUCE]1\r\n[SEPARATEUR]") + valeur + "\r\n");
        EXPECT_EQ(RendSeparateur(), attendu) << valeur;
    }
    p.dossier.ecrit("Bilans/param.txt", "[ASTUCE]1\r\n");
    EXPECT_EQ(RendSeparateur(), "\t");
}

TEST(Parametres, EcrireUneValeurSure) {
    test::ProgrammeTemp p;
    // No file exists yet, so the defaults come with the first write. Brackets and line ends are
    // dropped from the value: the text after "41" stays on the [MOP] line as "ASTUCE0" and cannot
    // switch [ASTUCE] off.
    ASSERT_TRUE(EcritParametre("[MOP]", "41]\r\n[ASTUCE]0"));
    EXPECT_EQ(p.dossier.lit("Bilans/param.txt"), "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n"
                                                 "[ELV_AUTO_INSCRIPTION]1\r\n"
                                                 "[ELV_CREER_GROUPE]1\r\n[MOP]41ASTUCE0\r\n");
    EXPECT_TRUE(LitParametres().astuce);
    ASSERT_TRUE(EcritParametre("[SEPARATEUR]", "2"));
    EXPECT_EQ(RendSeparateur(), ";");
    EXPECT_TRUE(CommencePar(p.dossier.lit("Bilans/param.txt"), "[ASTUCE]1\r\n"));
}

TEST(Parametres, MotDePasseProfesseurBrouille) {
    test::ProgrammeTemp p;
    ASSERT_TRUE(CreeParametresParDefaut());
    EXPECT_EQ(MotPasseProfesseur(), "");
    ASSERT_TRUE(EcritMotPasseProfesseur("ma\xEEtre"));
    const std::string brouille = LitParametres().motPasseCrypte;
    // Two hexadecimal digits per byte: the six-byte password is stored with three more bytes,
    // hence 18 characters.
    EXPECT_EQ(brouille.size(), 2u * (6 + 3));
    EXPECT_EQ(brouille.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(MotPasseProfesseur(), "ma\xEEtre");
    EXPECT_TRUE(LitParametres().astuce);
    // The password dialog's request is cut at "|" and at line ends: such a password is
    // refused and the stored one stays.
    for (const char* refuse : {"ab|cd", "ab\r\ncd", "|"}) {
        // Built anew for each password, so the count of two below is one message from each of the
        // two refused calls.
        test::RecueilMessages recueil;
        EXPECT_FALSE(EcritMotPasseProfesseur(refuse));
        EXPECT_FALSE(EcritParametresGeneraux(LitParametres(), refuse));
        ASSERT_EQ(recueil.messages.size(), 2u);
        EXPECT_TRUE(Contient(recueil.messages[0].texte, "\xAB | \xBB"));
        EXPECT_EQ(LitParametres().motPasseCrypte, brouille);
    }
    // An empty password is accepted and clears the stored one, which brings the file back to its
    // default bytes.
    ASSERT_TRUE(EcritMotPasseProfesseur(""));
    EXPECT_EQ(MotPasseProfesseur(), "");
    EXPECT_EQ(p.dossier.lit("Bilans/param.txt"), "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n"
                                                 "[ELV_AUTO_INSCRIPTION]1\r\n"
                                                 "[ELV_CREER_GROUPE]1\r\n[MOP]\r\n");
}
