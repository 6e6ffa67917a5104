// The download phase against a real FTP server on 127.0.0.1: what is fetched, what the log
// says, the downloaded list, and transfers that fail.
#include <gtest/gtest.h>

#include "app/fichiers.h"
#include "app/texte.h"
#include "net/parametres_ftp.h"
#include "support/fixtures.h"
#include "support/serveur_ftp.h"
#include "updater/telechargement.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::DossierTemp;
using test::ServeurFtp;

// The expected texts are UTF-8 in this source, while the log lines are CP1252, so accented lines
// match only after conversion.
std::string F(std::string_view u) {
    return Utf8VersCp1252(u);
}

// Compares whole lines, not parts of them: a line ending in "En cours" does not stand for the one
// ending in "Réussi".
bool Contient(const std::vector<std::string>& lignes, const std::string& l) {
    return std::find(lignes.begin(), lignes.end(), l) != lignes.end();
}

// Directory iteration has no defined order, so the names are sorted to be compared with a fixed
// list. Every entry counts, which also exposes leftover temporary files.
std::vector<std::string> Fichiers(const fs::path& dossier) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dossier))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

class TelechargementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        programme.ecrit("installation.txt",
                        "[ftp_delai_connexion]3000\r\n[ftp_delai_blocage]2\r\n");
        fs::create_directories(programme / "RMT");
        // Of these entries only E-0004 and E-0005 are to be fetched: E-0003 is already in the
        // downloaded list, F-0001 has another prefix and E-dossier is a folder.
        serveur.ecrit("maj/E-0003.zip", "deja");
        serveur.ecrit("maj/E-0004.zip", std::string(1500, 'z'));
        serveur.ecrit("maj/E-0005.zip", "");
        serveur.ecrit("maj/F-0001.zip", "autre");
        fs::create_directories(serveur / "maj/E-dossier");
        // The name is in lower case here and in upper case on the server, so the tests also need
        // the comparison to ignore case.
        programme.ecrit("RMT/RMT_Telechargees.dat", "e-0003.zip\r\n");
    }

    // A run as the window makes it: opening, download, closing.
    bool Lance(const std::string& hote, const std::string& dossier,
               const std::string& motPasse = "secret") {
        // Host, password and server folder come from the arguments; the other slots are the same
        // for every run.
        ValeursFtp v;
        v[2] = hote;
        v[3] = "ecole";
        v[4] = motPasse;
        v[6] = dossier;
        // The settings go through the file on disk, so they must be saved before
        // PrepareTelechargement is called.
        EXPECT_TRUE(EnregistreParametresFtp(programme / "Ressources", programme.chemin(), v));
        // Keeps only the lines of the latest run, so a check cannot be met by a line from an
        // earlier one.
        ecran.clear();
        Telechargement t(PrepareTelechargement(programme.chemin()),
                         [this](const std::string& l) { ecran.push_back(l); });
        t.Ouverture();
        // The result is kept so that the closing runs after a failed download too.
        const bool succes = t.Telecharge();
        t.Fermeture();
        return succes;
    }
    // The log's name depends on the time, so it is computed here rather than written out.
    std::string Journal() const {
        return programme.lit(
            "RMT/" +
            JournalTelechargement(programme / "RMT", std::time(nullptr)).filename().string());
    }

    DossierTemp programme;
    DossierTemp serveur;
    std::vector<std::string> ecran;
};

TEST_F(TelechargementTest, FetchesOnlyNewArchivesOfTheFilter) {
    ServeurFtp s(serveur.chemin());
    ASSERT_TRUE(s.Pret());
    // The folder is given with a trailing backslash here and without one in the second run; both
    // reach the same place.
    EXPECT_TRUE(Lance(s.Hote(), "maj\\"));
    // The log sits in the same folder and so is part of the listing. E-0003.zip is missing because
    // being in the list was enough to skip it.
    EXPECT_EQ(Fichiers(programme / "RMT"),
              (std::vector<std::string>{"E-0004.zip", "E-0005.zip",
                                        JournalTelechargement({}, std::time(nullptr)).string(),
                                        "RMT_Telechargees.dat"}));
    EXPECT_EQ(programme.lit("RMT/E-0004.zip"), std::string(1500, 'z'));
    // New names are added after the existing ones, spelled as on the server.
    EXPECT_EQ(programme.lit("RMT/RMT_Telechargees.dat"),
              "e-0003.zip\r\nE-0004.zip\r\nE-0005.zip\r\n");
    // The sizes are one plus the whole thousands: 1500 bytes show as 2, and the empty file as 1.
    for (const std::string& l :
         {F("> Connexion établie avec le serveur ;"), F("> Entrée dans le dossier source ;"),
          F("> Nombre de fichiers à télécharger : 2"),
          F("> Réception de E-0004.zip (2 Koctets) => En cours"),
          F("> Réception de E-0004.zip (2 Koctets) => Réussi"),
          F("> Réception de E-0005.zip (1 Koctets) => Réussi"),
          F("> Processus effectué sans incident.")})
        EXPECT_TRUE(Contient(ecran, l)) << l;
    // The file keeps the lines marked for it, never the password.
    const std::string j = Journal();
    EXPECT_NE(j.find(F("> Réception de E-0005.zip (1 Koctets) => Réussi\r\n")), std::string::npos);
    EXPECT_EQ(j.find(F("=> En cours")), std::string::npos);
    EXPECT_EQ(j.find("secret"), std::string::npos);
    EXPECT_TRUE(FinitPar(j, std::string(25, '-') + "\r\n"));

    // Nothing new the second time.
    EXPECT_TRUE(Lance(s.Hote(), "maj"));
    // The first run added both names to the list, so nothing is left to fetch, and that still
    // counts as success.
    EXPECT_TRUE(Contient(ecran, F("> Aucun nouveau fichier à télécharger.")));
    // The outcome is the next to last line, since one more line follows it at closing.
    EXPECT_EQ(ecran[ecran.size() - 2], F("> Processus effectué sans incident."));
}

TEST_F(TelechargementTest, EmptyFoldersAndTheLoginFolder) {
    fs::create_directories(serveur / "vide");
    serveur.ecrit("E-racine.zip", "r");
    ServeurFtp s(serveur.chemin());
    ASSERT_TRUE(s.Pret());
    EXPECT_TRUE(Lance(s.Hote(), "vide"));
    EXPECT_TRUE(Contient(ecran, F("> Aucun nouveau fichier à télécharger.")));
    // No server folder: the login folder is searched.
    EXPECT_TRUE(Lance(s.Hote(), ""));
    EXPECT_EQ(programme.lit("RMT/E-racine.zip"), "r");
    // With no folder to enter, that line is not written; the one from the previous run went when
    // the screen lines were cleared.
    EXPECT_FALSE(Contient(ecran, F("> Entrée dans le dossier source ;")));
}

TEST_F(TelechargementTest, ATransferCutHalfWayLeavesNoArchive) {
    serveur.ecrit("maj/E-0006.zip", std::string(200000, 'c'));
    ServeurFtp::Options o = ServeurFtp::Avec(serveur.chemin());
    // Names the file whose transfer the server breaks off; the options must be complete before the
    // server is built from them.
    o.coupe = "E-0006.zip";
    ServeurFtp s(o);
    ASSERT_TRUE(s.Pret());
    EXPECT_FALSE(Lance(s.Hote(), "maj"));
    // 200000 bytes give 1 + 200 = 201.
    EXPECT_TRUE(Contient(ecran, F("> Réception de E-0006.zip (201 Koctets) => Échec")));
    // The two archives received before the cut stay, and nothing of E-0006.zip remains under any
    // name.
    EXPECT_EQ(Fichiers(programme / "RMT"),
              (std::vector<std::string>{"E-0004.zip", "E-0005.zip",
                                        JournalTelechargement({}, std::time(nullptr)).string(),
                                        "RMT_Telechargees.dat"}));
    // The failed archive is not listed, so a later run does not take it for one already
    // downloaded.
    EXPECT_EQ(programme.lit("RMT/RMT_Telechargees.dat"),
              "e-0003.zip\r\nE-0004.zip\r\nE-0005.zip\r\n");
    // Both sentences arrive as a single entry with a line break inside, so the index is still the
    // next to last.
    EXPECT_EQ(ecran[ecran.size() - 2],
              F("> Un problème est survenu, consultez le script de déroulement ;\r\n"
                "> Fermez ensuite cette fenêtre."));
}

TEST_F(TelechargementTest, ConnectionFailuresAreLoggedWithTheirNumber) {
    ServeurFtp s(serveur.chemin());
    ASSERT_TRUE(s.Pret());
    EXPECT_FALSE(Lance(s.Hote(), "maj", "faux"));
    // The whole line is compared, including the two spaces before the number.
    EXPECT_TRUE(Contient(ecran, F("> Problème de connexion. Erreur :  67")));
    EXPECT_EQ(Journal().find("faux"), std::string::npos);
    // The default password is used again, so the login succeeds and the failure comes from the
    // folder.
    EXPECT_FALSE(Lance(s.Hote(), "absent"));
    EXPECT_TRUE(Contient(ecran, F("> Problème d'accès au dossier. Erreur :  9")));
    // No settings file at all: empty values, and the connection says so.
    fs::remove(programme / "Ressources/FTP/rw_ftp.dat");
    // Built directly because Lance would write the settings file again.
    Telechargement t(PrepareTelechargement(programme.chemin()),
                     [this](const std::string& l) { ecran.push_back(l); });
    EXPECT_FALSE(t.Telecharge());
    // None of the three failed runs touched the downloaded list.
    EXPECT_EQ(programme.lit("RMT/RMT_Telechargees.dat"), "e-0003.zip\r\n");
}

TEST(TaillesKoctets, OnePlusTheWholeThousands) {
    // An exact multiple still gets the extra one: 1000 gives 2 and 2000000 gives 2001, while
    // anything below 1000, even zero, gives 1.
    for (const auto& [octets, texte] : std::vector<std::pair<std::uint64_t, std::string>>{
             {0, "1"}, {999, "1"}, {1000, "2"}, {1500, "2"}, {2000000, "2001"}})
        EXPECT_EQ(TailleKoctets(octets), texte) << octets;
}

} // namespace
} // namespace voliane
