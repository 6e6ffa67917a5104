/*
 * Follows a lesson from its script to its word list. AnalyseScript finds the kind of lesson and
 * its data, ConstruitListeLecon picks the matching words from a base, and ChargeLecon does the
 * work from files, filling the shared list returned by LaListeMotsLecon. That path depends on
 * order: the folders are set first, then the base is filled, then a lesson is loaded. The base and
 * the word list outlive a single test, so each load has to replace the words of the one before.
 */
#include "pedagogy/lecon.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "lexicon/base_mots.h"
#include "lexicon/mots_fixture.h"
#include "lexicon/selection.h"
#include "support/fixtures.h"

using namespace voliane;
using test::EntreeBase;

namespace {

// Six words chosen to overlap: the sound o is spelled o, au or eau, and ch is found in three of
// them. Spelling and sounds are cut into matching pieces, b.a.t.eau against b.a.t.o. The last
// argument leads the listed entry, as in "08 bateau", and so sets the order of results.
ListeTriee baseExemple() {
    ListeTriee b;
    b.AjouteTous({
        EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "08"),
        EntreeBase("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to", "03"),
        EntreeBase("auto", "au.t.o", "o.t.o", "au.to", "o.to", "04"),
        EntreeBase("chat", "ch.a.t", "S.a.#", "chat", "Sa", "03"),
        EntreeBase("chien", "ch.i.en", "S.j.5", "chien", "Sj5", "06"),
        EntreeBase("cochon", "c.o.ch.on", "k.o.S.\xA7", "co.chon", "ko.S\xA7", "05"),
    });
    return b;
}

// Builds a lesson in memory from a script and, if given, the words to leave out, so the script
// rules are tested without files.
Lecon avecScript(const std::string& script, const std::string& exclus = "") {
    Lecon l;
    l.titre = "titre";
    l.script = script;
    l.exclus = exclus;
    return l;
}

std::vector<std::string> contenu(const ListeTriee& l) {
    return l.Entrees();
}

} // namespace

TEST(Lecon, NatureEtDonneesDuScript) {
    struct Cas {
        const char* script;
        NatureLecon nature;
        const char* phoneme;
        const char* graphemes;
        const char* graphies;
        const char* chaines;
    };
    // Repeated tags are joined with a dot in script order: au then eau/o gives "au.eau/o". A
    // phoneme tag with no value gives no lesson kind, and its graphemes are then dropped too.
    const Cas cas[] = {
        {"[PHONEME]o|[GRAPHEMES]o.au.eau|[POSITION]111", NatureLecon::Phoneme, "o", "o.au.eau", "",
         ""},
        {"[GRAPHIE]au|[GRAPHIE]eau/o|", NatureLecon::Graphie, "", "", "au.eau/o", ""},
        {"[CHAINE]ch/che.chi|[CHAINE]on", NatureLecon::Chaine, "", "", "", "ch/che.chi.on"},
        // a stale phoneme does not make a string lesson a phoneme lesson
        {"[PHONEME]o|[CHAINE]ch", NatureLecon::Chaine, "", "", "", "ch"},
        {"[PHONEME]|[GRAPHEMES]o", NatureLecon::Aucune, "", "", "", ""},
        {"", NatureLecon::Aucune, "", "", "", ""},
    };
    for (const Cas& c : cas) {
        const DonneesLecon d = AnalyseScript(avecScript(c.script));
        EXPECT_EQ(d.nature, c.nature) << c.script;
        EXPECT_EQ(d.phoneme, c.phoneme) << c.script;
        EXPECT_EQ(d.graphemes, c.graphemes) << c.script;
        EXPECT_EQ(d.graphies, c.graphies) << c.script;
        EXPECT_EQ(d.chaines, c.chaines) << c.script;
    }
    EXPECT_EQ(AnalyseScript(avecScript("[PHONEME]o|[GRAPHEMES]o|[POSITION]100")).position, "100");
}

TEST(Lecon, ListeDeMotsSelonLeScript) {
    const ListeTriee base = baseExemple();
    struct Cas {
        const char* script;
        const char* exclus;
        std::vector<std::string> attendu;
    };
    // In the first row, moto, auto and cochon match through o and bateau through eau. In the
    // CHAINE row, ch finds chat, chien and cochon; the part after the slash removes chien, the
    // excluded words remove chat, and ot adds moto. An excluded word that is not in the base has
    // no effect.
    const Cas cas[] = {
        {"[PHONEME]o|[GRAPHEMES]o.eau|[POSITION]111",
         "",
         {"03 moto", "04 auto", "05 cochon", "08 bateau"}},
        // a word selected by two grapheme lines is listed once
        {"[GRAPHIE]au|[GRAPHIE]eau", "", {"04 auto", "08 bateau"}},
        // an empty line of the script does not select the whole base
        {"[GRAPHIE]eau||", "", {"08 bateau"}},
        {"[CHAINE]ch/chi|[CHAINE]ot", "chat absent", {"03 moto", "05 cochon"}},
        {"", "", {}},
    };
    for (const Cas& c : cas) {
        ListeTriee l;
        // A leftover entry shows that the list is emptied first, even when the script is empty and
        // selects nothing.
        l.Ajoute("99 reste");
        ConstruitListeLecon(l, avecScript(c.script, c.exclus), base);
        EXPECT_EQ(contenu(l), c.attendu) << c.script;
    }
}

TEST(Lecon, ChargeLaLeconChoisie) {
    test::DossierTemp d;
    d.ecrit("Bases/base_mots.csv",
            "[MOT]" + EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "08") +
                "\r\n[MOT]" + EntreeBase("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to", "03") +
                "\r\n");
    // Both moto and bateau fit this script, but EXCLUS names moto, so one word must remain. The
    // bar in the comment is kept as it is.
    d.ecrit("Lecons/ZOZI/L_007.TXT", "[TITRE]07 - Le son [o]\r\n[COMMENTAIRE]a|b\r\n"
                                     "[SCRIPT][PHONEME]o|[GRAPHEMES]o.eau|[POSITION]111\r\n"
                                     "[EXERCICES]abn\r\n[EXCLUS]moto\r\n[PROPOSE]1\r\n\r\n");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    // Reads the base from the folders just set, so it comes after DefinitDossiers and before
    // ChargeLecon, which selects from it.
    ChargeBase();
    const DonneesLecon l = ChargeLecon("ZOZI", "L_007.TXT");
    // The identifier joins the method folder and the file name without its extension.
    EXPECT_EQ(l.identifiant, "ZOZIL_007");
    EXPECT_EQ(l.lecon.titre, "07 - Le son [o]");
    EXPECT_EQ(l.lecon.commentaire, "a|b");
    EXPECT_EQ(l.lecon.exercices, "abn");
    EXPECT_TRUE(l.lecon.propose);
    EXPECT_EQ(l.phoneme, "o");
    EXPECT_EQ(l.graphemes, "o.eau");
    EXPECT_EQ(contenu(LaListeMotsLecon()), (std::vector<std::string>{"08 bateau"}));
    // A lesson that is gone leaves no word and no data.
    const DonneesLecon absente = ChargeLecon("ZOZI", "L_999.txt");
    // The list held bateau from the load above, so this shows that a failed load clears it.
    EXPECT_TRUE(LaListeMotsLecon().EstVide());
    EXPECT_EQ(absente.nature, NatureLecon::Aucune);
    EXPECT_EQ(absente.lecon.titre, "");
}

TEST(Lecon, MethodeInstallee) {
    DefinitDossiers(DossiersParDefaut(test::DossierSources() / "data"));
    ListeTriee methodes;
    ChargeMethodes(methodes);
    // ChercheExact gives a position, 0 or more when the entry is found. The entry is rebuilt from
    // the method's own title and folder name, so the check does not depend on the wording of the
    // title.
    ASSERT_GE(methodes.ChercheExact(EntreeMethode(LitMethode("ZOZI").titre, "ZOZI")), 0);
    ListeTriee lecons;
    ChargeLecons(lecons, DossierMethode("ZOZI"));
    ASSERT_FALSE(lecons.EstVide());
    ChargeBase();
    ASSERT_FALSE(LaBase().EstVide());
    const DonneesLecon d = ChargeLecon("ZOZI", FichierDeEntreeLecon(lecons[0]));
    // Nine characters: four for ZOZI and five for a file name such as L_001.
    EXPECT_EQ(d.identifiant.size(), 9u);
    EXPECT_FALSE(LaListeMotsLecon().EstVide());
}

TEST(Lecon, FichiersHorsNormes) {
    test::DossierTemp d;
    d.ecrit("Lecons/ZOZI/descriptif.txt", "[TITRE]Zozi\r\n");
    d.ecrit("Lecons/ZOZI/L_001.txt", "[TITRE]Sans script\r\n");
    // Folders that bear a lesson file name, one empty and one with a folder inside, must not be
    // listed as lessons.
    std::filesystem::create_directories(d / "Lecons/ZOZI/L_002.txt");
    std::filesystem::create_directories(d / "Lecons/ZOZI/L_003.txt/sous");
    d.ecrit("Lecons/ZOZI/L_004.txt", std::string("\0\xFF[TITRE]\x01\x02\r\n[SCRIPT]|||\r\n", 28));
    std::filesystem::create_directories(d / "Lecons/VIDE");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    ListeTriee methodes;
    ChargeMethodes(methodes);
    // VIDE has no descriptif.txt and is not counted as a method.
    EXPECT_EQ(methodes.Taille(), 1);
    ListeTriee lecons;
    ChargeLecons(lecons, DossierMethode("ZOZI"));
    std::vector<std::string> fichiers;
    for (const std::string& e : lecons)
        fichiers.push_back(FichierDeEntreeLecon(e));
    // The order follows the titles, not the file names: the title made of control bytes sorts
    // before "Sans script".
    EXPECT_EQ(fichiers, (std::vector<std::string>{"L_004.txt", "L_001.txt"}));
    // Puts a word in the base, so that an empty lesson list means that nothing was selected, not
    // that there was nothing to select from.
    LaBase().AjouteTous({EntreeBase("lune", "l.u.n.e", "l.y.n.*", "lu.ne", "ly.n*")});
    for (const char* f : {"L_001.txt", "L_002.txt", "L_004.txt"}) {
        const DonneesLecon l = ChargeLecon("ZOZI", f);
        EXPECT_EQ(l.nature, NatureLecon::Aucune) << f;
        EXPECT_TRUE(LaListeMotsLecon().EstVide()) << f;
    }
    EXPECT_EQ(RendTitreLecon("ZOZIL_002"), "");
}
