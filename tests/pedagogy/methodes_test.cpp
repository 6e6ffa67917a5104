/*
 * Exercises the reading and writing of methods and lessons against small lesson folders made in a
 * temporary directory. Calls that take a method code or a lesson identifier look under the folders
 * last given to DefinitDossiers, so a test sets these before making such calls. The list loaders
 * fill a sorted list whose entries hold a title followed by a code or file name, and the tests cut
 * these back out to check the way from a chosen entry to its file. The text functions are compared
 * byte for byte with the stored format.
 */
#include "pedagogy/methodes.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "support/fixtures.h"

using namespace voliane;
namespace fs = std::filesystem;

namespace {

// Reduces entries to their file names, so that a test can compare the order alone.
std::vector<std::string> fichiersListes(const ListeTriee& l) {
    std::vector<std::string> r;
    for (const std::string& e : l)
        r.push_back(FichierDeEntreeLecon(e));
    return r;
}

} // namespace

TEST(Methodes, ListeDesMethodesParTitre) {
    test::DossierTemp d;
    // The title has 50 characters, five more than the 45 that an entry keeps.
    const std::string long46 = "Une methode au titre bien plus long que la largeur";
    d.ecrit("Lecons/CPTM/descriptif.txt", "[TITRE]" + long46 + "\r\n[IMAGE]cp.jpg\r\n");
    // The upper-case file name must be found as well, whatever the case rules of the file system.
    d.ecrit("Lecons/ZOZI/DESCRIPTIF.TXT", "[TITRE]Zozi\r\n");
    // None of the next three may be listed: a method without a title, a folder with a lesson but
    // no description, and a plain file beside the folders.
    d.ecrit("Lecons/M123/descriptif.txt", "[IMAGE]sans_titre.jpg\r\n");
    d.ecrit("Lecons/VIDE/L_001.txt", "[TITRE]Une lecon sans methode\r\n");
    d.ecrit("Lecons/fichier.txt", "[TITRE]pas un dossier\r\n");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    ListeTriee l;
    // Loading starts from an empty list: if this entry stayed, the size below would be 3.
    l.Ajoute("ancienne entree");
    ChargeMethodes(l);
    ASSERT_EQ(l.Taille(), 2);
    EXPECT_EQ(l[0], long46.substr(0, 45) + "CPTM");
    EXPECT_EQ(CodeDeEntreeMethode(l[0]), "CPTM");
    // Short titles are padded to the same 45 columns (4 letters and 41 spaces), so the code starts
    // at a fixed position.
    EXPECT_EQ(l[1], "Zozi" + std::string(41, ' ') + "ZOZI");
    EXPECT_EQ(CodeDeEntreeMethode(l[1]), "ZOZI");
    // An entry shorter than the title column has no code to cut out.
    EXPECT_EQ(CodeDeEntreeMethode("court"), "");
}

TEST(Methodes, LitLaMethodeEtSonImage) {
    test::DossierTemp d;
    d.ecrit("Lecons/ZOZI/descriptif.txt",
            "[TITRE]Zozi\r\n[IMAGE]Zozi.JPG\r\n[COMMENTAIRE]ligne 1|ligne 2\r\n");
    d.ecrit("Lecons/ZOZI/zozi.jpg", "jpeg");
    d.ecrit("Lecons/SANS/descriptif.txt", "[TITRE]Sans image\r\n[IMAGE]absente.jpg\r\n");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    const Methode m = LitMethode("ZOZI");
    EXPECT_EQ(m.titre, "Zozi");
    EXPECT_EQ(m.commentaire, "ligne 1|ligne 2");
    // The description says Zozi.JPG and the disk has zozi.jpg: the path returned carries the
    // spelling on disk.
    EXPECT_EQ(ImageMethode(m), d / "Lecons/ZOZI/zozi.jpg");
    EXPECT_TRUE(ImageMethode(LitMethode("SANS")).empty());
    // A code that names no folder shows nothing; a code never leaves the lessons folder.
    for (const char* code : {"ABSE", "", "..", "../x", "a\\b"}) {
        const Methode x = LitMethode(code);
        EXPECT_EQ(x.titre, "") << code;
        EXPECT_TRUE(ImageMethode(x).empty()) << code;
    }
    EXPECT_EQ(RendTitreMethode("ZOZI"), "Zozi");
    Methode ecrite = m;
    // A key's value takes one line in the file, so a line break in the comment is stored as "|".
    ecrite.commentaire = "ligne 1\r\nligne 2";
    EXPECT_EQ(TexteMethode(ecrite),
              "[TITRE]Zozi\r\n[IMAGE]Zozi.JPG\r\n[COMMENTAIRE]ligne 1|ligne 2\r\n");
    // An empty image drops its whole key line rather than writing an empty [IMAGE].
    ecrite.image.clear();
    EXPECT_EQ(TexteMethode(ecrite), "[TITRE]Zozi\r\n[COMMENTAIRE]ligne 1|ligne 2\r\n");
    EXPECT_EQ(RendTitreMethode("ABSE"), "");
}

TEST(Methodes, NomsDeFichiersDeLecon) {
    struct Cas {
        const char* nom;
        bool lecon;
    };
    // After "L_" come at most three digits, or none, then ".txt" in either case. Four digits or a
    // further extension are refused.
    const Cas cas[] = {{"L_123.TXT", true},  {"l_001.txt", true},  {"L_12.txt", true},
                       {"L_.txt", true},     {"Lecon.txt", false}, {"L_1234.txt", false},
                       {"L_123.doc", false}, {"M_123.txt", false}, {"L_123.txt.bak", false}};
    for (const Cas& c : cas)
        EXPECT_EQ(EstNomFichierLecon(c.nom), c.lecon) << c.nom;
}

TEST(Methodes, ListeDesLeconsParTitrePuisFichier) {
    test::DossierTemp d;
    const fs::path m = d / "Lecons/ZOZI";
    d.ecrit("Lecons/ZOZI/L_123.TXT", "[TITRE]02 - Le son [o]\r\n");
    d.ecrit("Lecons/ZOZI/L_200.txt", "[TITRE]01 - Le son [a]\r\n");
    // Same title as L_200.txt, so only the file name can put this one first.
    d.ecrit("Lecons/ZOZI/L_100.txt", "[TITRE]01 - Le son [a]\r\n");
    d.ecrit("Lecons/ZOZI/L_12.txt", "[TITRE]03 - Court\r\n");
    d.ecrit("Lecons/ZOZI/Lecon.txt", "[TITRE]pas une lecon\r\n");
    d.ecrit("Lecons/ZOZI/L_1234.txt", "[TITRE]pas une lecon\r\n");
    // A missing title and a title of spaces both keep a lesson out of the list.
    d.ecrit("Lecons/ZOZI/L_300.txt", "[COMMENTAIRE]sans titre\r\n");
    d.ecrit("Lecons/ZOZI/L_301.txt", "[TITRE]   \r\n");
    ListeTriee l;
    ChargeLecons(l, m);
    EXPECT_EQ(fichiersListes(l),
              (std::vector<std::string>{"L_100.txt", "L_200.txt", "L_123.TXT", "L_12.txt"}));
    const std::string titre = "Un titre de plus de quatre-vingt-dix-neuf caracteres, "
                              "pour voir ou la liste le coupe avant le nom du fichier.";
    // With a shorter title the cut at 99 would not be tested.
    ASSERT_GT(titre.size(), 99u);
    d.ecrit("Lecons/ZOZI/L_001.txt", "[TITRE]" + titre + "\r\n");
    ChargeLecons(l, m);
    // The second load replaces the first: 4 lessons plus the new one, not 9 entries.
    EXPECT_EQ(l.Taille(), 5);
    EXPECT_EQ(l[4], titre.substr(0, 99) + "L_001.txt");
    EXPECT_EQ(FichierDeEntreeLecon(l[4]), "L_001.txt");
    ChargeLecons(l, d / "Lecons/ABSENT");
    EXPECT_TRUE(l.EstVide());
}

TEST(Methodes, IdentifiantDeLeconEtRetourAuFichier) {
    test::DossierTemp d;
    d.ecrit("Lecons/CPTM/L_012.TXT", "[TITRE]Le son [o]\r\n");
    d.ecrit("Lecons/CPTM/L_7.txt", "[TITRE]Le son [u]\r\n");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    struct Cas {
        const char* code;
        const char* fichier;
        const char* identifiant;
        const char* titre;
    };
    // An identifier is the code followed by the file name without its extension. The last case has
    // no file: its identifier is still built, but its title is empty.
    const Cas cas[] = {{"CPTM", "L_012.TXT", "CPTML_012", "Le son [o]"},
                       {"CPTM", "L_7.txt", "CPTML_7", "Le son [u]"},
                       {"CPTM", "L_999.txt", "CPTML_999", ""}};
    for (const Cas& c : cas) {
        EXPECT_EQ(IdentifiantLecon(c.code, c.fichier), c.identifiant);
        EXPECT_EQ(RendTitreLecon(c.identifiant), c.titre) << c.identifiant;
    }
    // The path is rebuilt with a lower-case ".txt" although the disk has L_012.TXT. The title was
    // still read above, so a caller must not expect the path to match the disk's spelling.
    EXPECT_EQ(FichierLecon("CPTML_012"), d / "Lecons/CPTM/L_012.txt");
    // Identifiers from result lines never name a file outside the lessons folder.
    for (const char* id : {"", "CPTM", "CPT", "CPTM/../../x", "..\\.x", "CPTM.."})
        EXPECT_TRUE(FichierLecon(id).empty()) << id;
    EXPECT_EQ(RendTitreLecon("../..L_012"), "");
}

TEST(Methodes, LeconLueEtEcrite) {
    Lecon l;
    l.titre = "01 - Le son [a]";
    l.commentaire = "ligne 1\r\nligne 2";
    l.script = "[PHONEME]a|[GRAPHEMES]a.\xE0|[POSITION]111";
    // Empty exercises, empty exclusions and a false flag write no line. The script goes out
    // unchanged, brackets and bars included.
    EXPECT_EQ(TexteLecon(l), "[TITRE]01 - Le son [a]\r\n[COMMENTAIRE]ligne 1|ligne 2\r\n"
                             "[SCRIPT][PHONEME]a|[GRAPHEMES]a.\xE0|[POSITION]111\r\n");
    l.exercices = "abfhik";
    l.exclus = "chat chien";
    l.propose = true;
    const std::string texte = TexteLecon(l);
    EXPECT_EQ(texte.substr(texte.find("[EXERCICES]")),
              "[EXERCICES]abfhik\r\n[EXCLUS]chat chien\r\n[PROPOSE]1\r\n");
    const Lecon relue = LitLeconTexte(texte);
    EXPECT_EQ(relue.titre, l.titre);
    // Reading does not turn "|" back into line breaks, so the comment differs from l.commentaire
    // after a round trip.
    EXPECT_EQ(relue.commentaire, "ligne 1|ligne 2");
    EXPECT_EQ(relue.script, l.script);
    EXPECT_EQ(relue.exercices, "abfhik");
    EXPECT_EQ(relue.exclus, "chat chien");
    EXPECT_TRUE(relue.propose);
    EXPECT_FALSE(LitLeconTexte("[PROPOSE]0\r\n").propose);
    EXPECT_FALSE(LitLeconTexte("").propose);
}
