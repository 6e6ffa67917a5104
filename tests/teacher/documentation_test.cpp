// The teacher's guide that the build writes into the program folder: a sound PDF of a
// reasonable length, with the screenshots and every exercise of the data pack.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/dossiers.h"
#include "app/texte.h"
#include "pedagogy/catalogue.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

std::string Sortie(const std::string& commande, int* code = nullptr) {
    std::string texte;
    FILE* f = ::popen(commande.c_str(), "r");
    if (!f)
        return texte;
    char tampon[4096];
    for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;)
        texte.append(tampon, n);
    const int r = ::pclose(f);
    if (code)
        *code = r;
    return texte;
}

TEST(Documentation, TheGuideBesideTheProgramIsCompleteAndSound) {
    const fs::path pdf = test::DossierProgrammeConstruit() / "vln4_documentation.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    int code = -1;
    Sortie("qpdf --check '" + pdf.string() + "' 2>&1", &code);
    EXPECT_EQ(code, 0);
    const std::string info = Sortie("pdfinfo '" + pdf.string() + "'");
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos);
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_GE(pages, 10);
    EXPECT_LE(pages, 25);
    // pdftotext breaks lines as the page does: compare on single spaces.
    std::string texte = Sortie("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
    texte = Joint(Decoupe(Remplace(texte, "\n", " "), "  "), " ");
    for (const char* attendu :
         {"Guide de l'enseignant", "Les paramètres des groupes", "chemins.txt", "Nouvelle Année",
          "Identifiant de l'établissement", "Mises à jour"})
        EXPECT_TRUE(Contient(texte, attendu)) << attendu;
    Dossiers d = DossiersParDefaut(test::DossierProgrammeConstruit());
    const Dossiers avant = LesDossiers();
    DefinitDossiers(d);
    for (const Exercice& e : LesExercices())
        EXPECT_TRUE(Contient(texte, Cp1252VersUtf8(e.nom))) << e.nom;
    DefinitDossiers(avant);
    // The screenshots are pictures of the PDF.
    const std::string images = Sortie("pdfimages -list '" + pdf.string() + "'");
    EXPECT_GE(std::count(images.begin(), images.end(), '\n'), 2 + 8);
}

} // namespace
} // namespace voliane
