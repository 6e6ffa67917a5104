/*
 * Checks how exercise letters, names, explanations and picture paths are derived from text files
 * in the Ressources folder. Each test points the shared folders at its own directory before asking
 * for anything, and does not restore them afterwards, so a new test must do the same. Lookups go
 * either by zero-based position or by letter, and the two differ when a letter is repeated.
 * Unknown positions and letters give empty results, not errors.
 */
#include "pedagogy/catalogue.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "support/fixtures.h"

using namespace voliane;

namespace {

// The installed layout: letters a..x, " - ", a name; the 24th line is Memory.
std::string listeExercices(int lignes = 24) {
    std::string t;
    for (int i = 0; i < lignes; ++i) {
        t += static_cast<char>('a' + i);
        t += i == 23 ? " - Memory" : " - Exercice " + std::to_string(i);
        t += "\r\n";
    }
    return t;
}

} // namespace

TEST(Catalogue, LettresEtNomsDesCases) {
    test::DossierTemp d;
    d.ecrit("Ressources/liste_exercices.txt", listeExercices());
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    EXPECT_EQ(LettreExercice(23), "x");
    EXPECT_EQ(NomExercice(23), "Memory");
    EXPECT_EQ(LettreExercice(0), "a");
    EXPECT_EQ(NomExercice(1), "Exercice 1");
    // Positions run from 0 to 23, so 24 and -1 fall just outside on either side.
    EXPECT_EQ(LettreExercice(24), "");
    EXPECT_EQ(LettreExercice(-1), "");
    const auto tous = LesExercices();
    ASSERT_EQ(tous.size(), 24u);
    EXPECT_EQ(tous[13].ligne, "n - Exercice 13");
    EXPECT_EQ(RendLibelleExercice("x"), "Memory");
    EXPECT_EQ(RendLibelleExercice("y"), "");
    EXPECT_EQ(RendLibelleExercice(""), "");
}

TEST(Catalogue, ListeIncompleteOuDoublons) {
    test::DossierTemp d;
    d.ecrit("Ressources/Liste_Exercices.txt", listeExercices(3) + "a - Autre nom\r\nb\r\n");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    const auto tous = LesExercices();
    // The list is padded to 24 entries with empty letters and names, so callers can index it
    // whatever the file holds.
    ASSERT_EQ(tous.size(), 24u);
    EXPECT_EQ(tous[4].lettre, "b");
    EXPECT_EQ(tous[4].nom, "");
    EXPECT_EQ(tous[5].lettre, "");
    EXPECT_EQ(NomExercice(20), "");
    // The reports take the last line of a letter.
    EXPECT_EQ(RendLibelleExercice("a"), "Autre nom");
    // The folders are not set again: the emptied file has to be noticed at the next call.
    d.ecrit("Ressources/Liste_Exercices.txt", "");
    EXPECT_EQ(LesExercices().size(), 24u);
    EXPECT_EQ(LettreExercice(0), "");
}

TEST(Catalogue, Explications) {
    test::DossierTemp d;
    d.ecrit("Ressources/Descriptif_exercices.txt",
            "[a]Compter les syllabes.|Le maitre dit le mot.\r\n[b]Entendre le son\r\n");
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    // The bar in the file becomes a CR LF in the text, while the line end that closes the entry is
    // left out.
    EXPECT_EQ(ExplicationExercice("a"), "Compter les syllabes.\r\nLe maitre dit le mot.");
    EXPECT_EQ(ExplicationExercice("b"), "Entendre le son");
    EXPECT_EQ(ExplicationExercice("c"), "");
    EXPECT_EQ(ExplicationExercice(""), "");
}

TEST(Catalogue, ImagesDesCases) {
    test::DossierTemp d;
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    for (int i = 0; i < NombreExercices; ++i) {
        const std::string lettre(1, static_cast<char>('A' + i));
        // The letter is a capital here, so position 0 gives Exo_A.jpg. No picture is created in
        // the folder: the path is built whether or not the file exists.
        EXPECT_EQ(FichierImageExercice(i), d / "Ressources" / ("Exo_" + lettre + ".jpg"));
    }
    EXPECT_TRUE(FichierImageExercice(24).empty());
}

TEST(Catalogue, ListeInstallee) {
    // Uses the real data folder of the sources, so an edit to the shipped list that breaks the a
    // to x order or leaves a name blank fails here.
    DefinitDossiers(DossiersParDefaut(test::DossierSources() / "data"));
    const auto tous = LesExercices();
    for (int i = 0; i < NombreExercices; ++i) {
        EXPECT_EQ(tous[static_cast<size_t>(i)].lettre, std::string(1, static_cast<char>('a' + i)));
        EXPECT_FALSE(tous[static_cast<size_t>(i)].nom.empty()) << i;
    }
}
