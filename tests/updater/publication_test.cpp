// The publisher's side: an archive built from a folder and a list, signed, installs on a
// program folder that holds the publisher's key.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "app/dates.h"
#include "app/fichiers.h"
#include "updater/installation_archives.h"
#include "updater/outils.h"
#include "updater/publication.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

// Sets both the access and modification times, in whole seconds. ASSERT_EQ needs a void function
// and leaves only this helper, so the calling test carries on after a failure here.
void Date(const fs::path& p, std::time_t t) {
    const struct timespec ts[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), ts, 0), 0) << p;
}

TEST(Publication, ASignedArchiveFromAListInstallsWhereItSays) {
    test::ProgrammeMaj m;
    const fs::path source = m.racine / "source";
    m.racine.ecrit("source/Bases/base_mots.csv", "mot\r\n");
    m.racine.ecrit("source/Bases/\xC3\xA9l\xC3\xA9phant.jpg", "image"); // a UTF-8 name on disk
    m.racine.ecrit("source/Voliane", "nouveau programme");
    ::chmod((source / "Voliane").c_str(), 0755);
    // Noon gives the half day in the script: 15 March is 45366.50000, and the program dated one
    // day later is 45367.50000.
    Date(source / "Bases/base_mots.csv", test::Le(15, 3, 2024, 12));
    Date(source / "Voliane", test::Le(16, 3, 2024, 12));

    // Both separators are accepted, the empty entry is skipped and a leading dash asks for a
    // deletion. The last name is in CP1252, \xE9 for the letter that takes the two bytes C3 A9 on
    // disk.
    DemandeArchive d{
        source,
        {"Bases\\base_mots.csv", "Voliane", "", "-Ancien/vieux.txt", "Bases/\xE9l\xE9phant.jpg"},
        m.Rmt() / "E-0004.zip",
        "16/03/2024",
        "Nouveaux mots"};
    std::string script, erreur;
    ASSERT_TRUE(ScriptPublication(d, script, erreur)) << erreur;
    // The comparison stops before the last [FICHIER] line because the picture's date was never set
    // and changes from run to run. Five entries give [NOMBRE]3: neither the empty one nor the
    // deletion counts. An empty [CHEMIN] is the program folder itself.
    EXPECT_EQ(script.substr(0, script.rfind("[FICHIER]")),
              test::Ligne({"[DATE]16/03/2024", "[NOMBRE]3", "[COMMENTAIRE]Nouveaux mots"}) +
                  "\r\n" +
                  test::Ligne({"[FICHIER]base_mots.csv", "[CHEMIN]Bases\\", "[DATE]45366.50000"}) +
                  "\r\n" + test::Ligne({"[FICHIER]Voliane", "[CHEMIN]", "[DATE]45367.50000"}) +
                  "\r\n[SUPPRIME]Ancien\\vieux.txt\r\n");
    // The archive must exist before it can be signed. It is written straight into the RMT folder,
    // where InstalleArchives picks it up.
    ASSERT_TRUE(ConstruitArchive(d, erreur)) << erreur;
    const ClesPublication cles = CreeClesPublication();
    ASSERT_TRUE(SigneArchive(d.archive, cles.secrete, erreur)) << erreur;

    m.racine.ecrit("programme/Voliane", "ancien programme");
    ::chmod((m.Programme() / "Voliane").c_str(), 0755);
    Date(m.Programme() / "Voliane", test::Le(1, 9, 2023, 8));
    m.racine.ecrit("programme/Ancien/vieux.txt", "x");
    // The public half of the pair that signed the archive has to be in place before the
    // installation.
    m.contexte.clePublique = cles.publique;
    test::RecueilMessages r;
    EXPECT_EQ(InstalleArchives(m.contexte), (std::vector<std::string>{"E-0004.zip"}));
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(m.racine.lit("programme/Voliane"), "nouveau programme");
    // The right content is not enough: without its execute permission the program could not be
    // started.
    EXPECT_EQ(::access((m.Programme() / "Voliane").c_str(), X_OK), 0);
    EXPECT_EQ(m.racine.lit("programme/Bases/base_mots.csv"), "mot\r\n");
    EXPECT_EQ(m.racine.lit("programme/Bases/\xC3\xA9l\xC3\xA9phant.jpg"), "image");
    EXPECT_FALSE(fs::exists(m.Programme() / "Ancien/vieux.txt"));
}

TEST(Publication, ListsThatCannotTravelAreRefused) {
    test::DossierTemp t;
    t.ecrit("source/a/mot.txt", "1");
    t.ecrit("source/b/mot.txt", "2");
    std::string script, erreur;
    // In turn: two files with the same name in different folders, a path that climbs out of the
    // source, a deletion by absolute path, and a file that does not exist.
    for (const std::vector<std::string>& liste :
         {std::vector<std::string>{"a/mot.txt", "b/mot.txt"},
          {"../dehors.txt"},
          {"-/etc/passwd"},
          {"absent.txt"}}) {
        DemandeArchive d{t / "source", liste, t / "E-1.zip", "", ""};
        EXPECT_FALSE(ConstruitArchive(d, erreur)) << liste[0];
        EXPECT_FALSE(erreur.empty());
        // A refusal leaves no archive behind, not even a partial one.
        EXPECT_FALSE(fs::exists(t / "E-1.zip"));
    }
}

} // namespace
} // namespace voliane
