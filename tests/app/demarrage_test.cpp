/*
 * Checks how the program finds its folders at start-up and how the user's choices for them are
 * saved. PrepareDossiers takes the defaults, applies what chemins.txt redirects, asks a question
 * when a redirected folder is missing, then creates the folders and publishes them through
 * LesDossiers. The last test covers the other side, where the installation settings write the file
 * that the start-up reads. The tests build a program folder and a home in a temporary folder,
 * because the default documents folder depends on the environment.
 */
#include "app/demarrage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

// Kept in the Windows-1252 code page, the form in which the messages carry their titles and texts.
const std::string kTitre = Utf8VersCp1252("Voliane pour apprendre à lire");

// Sets an environment variable for the test's life and puts the old value back.
class Environnement {
  public:
    Environnement(const char* nom, const std::string& valeur) : nom_(nom) {
        // The old value is copied before setenv runs, since the pointer from getenv may no longer
        // be valid after it.
        if (const char* v = std::getenv(nom))
            avant_ = v;
        setenv(nom, valeur.c_str(), 1);
    }
    // A variable that was not set is removed again instead of being left empty, which is why the
    // old value is optional.
    ~Environnement() {
        if (avant_)
            setenv(nom_, avant_->c_str(), 1);
        else
            unsetenv(nom_);
    }

  private:
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* nom_;
    std::optional<std::string> avant_;
};

// A program folder and a home of its own, so the documents folder lands inside the test.
struct Installation {
    // The order of the members matters: the paths are built from racine, and the environment from
    // maison. Destruction goes the other way, so the environment is back in place before the
    // temporary folder goes.
    test::DossierTemp racine;
    fs::path programme = racine / "Voliane";
    fs::path maison = racine / "maison";
    Environnement home{"HOME", maison.string()};
    Environnement config{"XDG_CONFIG_HOME", (maison / ".config").string()};
    Installation() {
        fs::create_directories(programme);
        fs::create_directories(maison);
    }
    fs::path documentsParDefaut() const { return maison / "KORVIDA" / "VLN4"; }
};

TEST(Demarrage, DossierVideCreeLesDossiersParDefaut) {
    Installation inst;
    test::RecueilMessages recueil;
    ASSERT_TRUE(PrepareDossiers(inst.programme, kTitre));
    EXPECT_TRUE(recueil.messages.empty());
    const Dossiers& d = LesDossiers();
    EXPECT_EQ(d.bilans, inst.programme / "Bilans");
    EXPECT_EQ(d.rmt, inst.programme / "RMT");
    EXPECT_EQ(d.documents, inst.documentsParDefaut());
    EXPECT_EQ(d.ressources, inst.programme / "Ressources");
    for (const fs::path& p : {d.bilans, d.rmt, d.documents})
        EXPECT_TRUE(fs::is_directory(p)) << p;
    // Starting on the defaults must not write a file of its own.
    EXPECT_FALSE(fs::exists(inst.programme / "chemins.txt"));
}

// Redirections whose folders exist are followed without a question. The cases cover the ways a
// value may be written: with or without a final separator, with "/" or "\", with spaces around it,
// empty, or relative.
TEST(Demarrage, CheminsRedirigesQuandLeDossierExiste) {
    Installation inst;
    const fs::path tmp = DossierTemporaire();
    struct Cas {
        const char* fichier;
        fs::path bilans;
        fs::path documents;
    };
    const fs::path p = inst.programme;
    const fs::path r = inst.racine.chemin();
    const Cas cas[] = {
        {"[etablissement]{app}Ecole\\", p / "Ecole", inst.documentsParDefaut()},
        {"[etablissement]{app}Ecole", p / "Ecole", inst.documentsParDefaut()},
        {"[etablissement]  {app}Ecole/Classe\\  \r\n[documents]{app}Sorties\\", p / "Ecole/Classe",
         p / "Sorties"},
        // A key without a value keeps the default.
        {"[documents]", p / "Bilans", inst.documentsParDefaut()},
        {"[etablissement]\r\n[documents]\r\n", p / "Bilans", inst.documentsParDefaut()},
        {"", p / "Bilans", inst.documentsParDefaut()},
        // A relative value is inside the program folder, not wherever the program started.
        {"[etablissement]Commun\\Bilans\\", p / "Commun/Bilans", inst.documentsParDefaut()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        // The expected folders are made first; a redirected folder that is missing would raise the
        // question tested further down.
        fs::create_directories(c.bilans);
        fs::create_directories(c.documents);
        // The same installation serves all cases, so this write replaces the file of the case
        // before.
        inst.racine.ecrit("Voliane/chemins.txt", c.fichier);
        test::RecueilMessages recueil;
        ASSERT_TRUE(PrepareDossiers(p, kTitre));
        EXPECT_TRUE(recueil.messages.empty());
        EXPECT_EQ(LesDossiers().bilans, c.bilans);
        EXPECT_EQ(LesDossiers().documents, c.documents);
    }
    // {tmp} and an absolute path written with "\".
    fs::create_directories(r / "Partage" / "Bilans");
    inst.racine.ecrit("Voliane/chemins.txt", "[etablissement]" + Remplace(TexteDe(r), "/", "\\") +
                                                 "\\Partage\\Bilans\\\r\n[documents]{tmp}\r\n");
    test::RecueilMessages recueil;
    // For a root such as /tmp/a the file holds \tmp\a\Partage\Bilans\, which must be read as the
    // absolute path /tmp/a/Partage/Bilans.
    ASSERT_TRUE(PrepareDossiers(p, kTitre));
    EXPECT_EQ(LesDossiers().bilans, r / "Partage" / "Bilans");
    EXPECT_EQ(LesDossiers().documents, tmp);
    // What follows {tmp} is joined to the temporary folder even without a separator between them,
    // and the final "\" is dropped.
    EXPECT_EQ(DossierRedirige("{tmp}VLN4_Sorties\\", p), tmp / "VLN4_Sorties");
}

// The question asks whether to stop, so yes makes PrepareDossiers return false, and no lets the
// start go on. Both keys are tried with both answers.
TEST(Demarrage, DossierRedirigeIntrouvablePoseLaQuestion) {
    struct Cas {
        const char* fichier;
        const char* trouve;
        bool oui;
    };
    const Cas cas[] = {
        {"[etablissement]{app}Ecole\\", "trouvé", true},
        {"[etablissement]{app}Ecole\\", "trouvé", false},
        {"[documents]{app}Sorties\\", "trouvé", true},
        {"[documents]{app}Sorties\\", "trouvé", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + (c.oui ? " oui" : " non"));
        // A new installation for each case: answering no creates the folder, and the next case
        // would then find it and ask nothing.
        Installation inst;
        inst.racine.ecrit("Voliane/chemins.txt", c.fichier);
        // The argument is the answer given to the question.
        test::RecueilMessages recueil(c.oui);
        const bool continue_ = PrepareDossiers(inst.programme, kTitre);
        // A fatal check, because the next line reads the first message.
        ASSERT_EQ(recueil.messages.size(), 1u);
        const Message& m = recueil.messages[0];
        const fs::path attendu =
            inst.programme / (Contient(c.fichier, "Ecole") ? "Ecole" : "Sorties");
        // The folder is shown with "/" at its end, although the file wrote it with "\".
        EXPECT_EQ(m.texte, Utf8VersCp1252("Le dossier " + attendu.string() + "/ n'a pas été " +
                                          std::string(c.trouve) +
                                          ".\r\nUn disque distant n'est peut-être pas "
                                          "accessible.\r\nVoulez-vous arrêter le programme "
                                          "pour l'instant ?"));
        EXPECT_EQ(m.titre, kTitre);
        EXPECT_EQ(m.icone, Icone::Avertissement);
        EXPECT_EQ(continue_, !c.oui);
        // Yes stops before any folder is made; No creates the missing one.
        EXPECT_EQ(fs::is_directory(attendu), !c.oui);
        EXPECT_EQ(fs::is_directory(inst.programme / "RMT"), !c.oui);
    }
}

// Saves and reads back the two values of the installation settings. They are handled as text:
// {app} and {tmp} are kept as typed and are expanded at start-up, not here.
TEST(Demarrage, CheminsInstallationEnregistres) {
    Installation inst;
    const fs::path fichier = inst.programme / "chemins.txt";
    const CheminsInstallation defaut = CheminsParDefaut(inst.programme);
    EXPECT_EQ(defaut.etablissement, TexteDe(inst.programme) + "/Bilans/");
    EXPECT_EQ(defaut.documents, TexteDe(inst.documentsParDefaut()) + "/");

    // Only what differs from the default is written, with the keys as the start-up reads.
    ASSERT_TRUE(EnregistreCheminsInstallation(inst.programme, CheminsCleUSB()));
    EXPECT_EQ(inst.racine.lit("Voliane/chemins.txt"),
              "[etablissement]{app}Bilans\\\r\n[documents]{app}Sorties\\\r\n");
    // Reading gives the values back as they were written, not as full paths.
    const CheminsInstallation lu = LitCheminsInstallation(inst.programme);
    EXPECT_EQ(lu.etablissement, "{app}Bilans\\");
    EXPECT_EQ(lu.documents, "{app}Sorties\\");

    ASSERT_TRUE(EnregistreCheminsInstallation(inst.programme,
                                              {defaut.etablissement, CheminsReseau().documents}));
    EXPECT_EQ(inst.racine.lit("Voliane/chemins.txt"), "[documents]{tmp}VLN4_Sorties\\\r\n");
    // The file has no line for this key, so reading falls back to the default.
    EXPECT_EQ(LitCheminsInstallation(inst.programme).etablissement, defaut.etablissement);

    // A pasted line break cannot smuggle in a second key.
    ASSERT_TRUE(EnregistreCheminsInstallation(
        inst.programme, {"/srv/Bilans/\r\n[documents]/ailleurs/", defaut.documents}));
    // The line break is removed and the rest kept, so "[documents]" ends up as plain text inside
    // the first value, on a single line.
    EXPECT_EQ(inst.racine.lit("Voliane/chemins.txt"),
              "[etablissement]/srv/Bilans/[documents]/ailleurs/\r\n");

    // With nothing left that differs from the defaults, the file is deleted rather than left
    // empty.
    ASSERT_TRUE(EnregistreCheminsInstallation(inst.programme, defaut));
    EXPECT_FALSE(fs::exists(fichier));
    // Saving the defaults again, when there is no file to delete, still counts as a success.
    ASSERT_TRUE(EnregistreCheminsInstallation(inst.programme, defaut));
}

} // namespace
} // namespace voliane
