// The installation phase: install scripts run against a program folder, archives unpacked
// into the buffer folder, the lists and history kept, hostile paths refused, signatures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>

#include <fstream>

#include "app/dates.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "updater/cczip.h"
#include "updater/installation_archives.h"
#include "updater/outils.h"
#include "updater/signature.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::FabriqueZip;
using test::Ligne;
using test::ProgrammeMaj;
using test::RecueilMessages;

// The sources are in UTF-8 while the history and the messages are in Windows-1252, so an accented
// text is converted before it is compared.
std::string F(std::string_view u) {
    return Utf8VersCp1252(u);
}

using test::Le;

// Sets both the access and the modification time, in whole seconds, so that a date comparison does
// not depend on when the test runs.
void Date(const fs::path& p, std::time_t t) {
    const struct timespec ts[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), ts, 0), 0) << p;
}

// Keeps the nine permission bits and drops the file type. For a missing file st stays zeroed and
// the result is 0.
mode_t Mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> r = Decoupe(texte, "\r\n");
    // A text that ends with a line break yields one empty piece at the end. That piece alone is
    // dropped: an empty line elsewhere still counts.
    if (!r.empty() && r.back().empty())
        r.pop_back();
    return r;
}

class InstallationTest : public ::testing::Test {
  protected:
    // Gives a path in the form the history writes it, from a name relative to the program folder.
    std::string Chemin(std::string_view relatif) const {
        return TexteDe(m.Programme() / CheminDe(relatif));
    }
    ProgrammeMaj m;
};

TEST_F(InstallationTest, ScriptLinesWriteTheirHistoryAndTouchOnlyWhatTheySay) {
    // The script takes its source files from this folder; neuf, vieux and recent are there,
    // absent.txt is not.
    const fs::path tampon = m.Rmt() / "Tampon";
    m.racine.ecrit("programme/RMT/Tampon/neuf.txt", "neuf");
    m.racine.ecrit("programme/RMT/Tampon/vieux.txt", "remplacant");
    m.racine.ecrit("programme/RMT/Tampon/recent.txt", "ignore");
    m.racine.ecrit("programme/Ressources/vieux.txt", "ancien");
    m.racine.ecrit("programme/Ressources/recent.txt", "garde");
    m.racine.ecrit("programme/efface.txt", "x");
    // Noon on 15 March 2024 is 45366.5 as a day count, the [DATE] that the script lines carry.
    const std::time_t dateSource = Le(15, 3, 2024, 12);
    Date(tampon / "vieux.txt", dateSource);
    // Older than 45366.5, so vieux.txt is replaced. The installed recent.txt was written a moment
    // ago, hence is newer than the script's date, and must stay.
    Date(m.Programme() / "Ressources/vieux.txt", Le(1, 9, 2020, 8));
    ::chmod((m.Programme() / "Ressources/vieux.txt").c_str(), 0755);

    // One line for each outcome: a new file in a folder to create, an older target, a newer
    // target, a source missing from the buffer, a deletion that works, one with no target, and an
    // unknown tag.
    const std::string script =
        Ligne({"[DATE]15/03/2024", "[NOMBRE]3", "[COMMENTAIRE]Nouveaux mots|et images"}) + "\r\n" +
        Ligne({"[FICHIER]neuf.txt", "[CHEMIN]Bases\\Images\\", "[DATE]45366.5"}) + "\r\n\r\n" +
        Ligne({"[FICHIER]vieux.txt", "[CHEMIN]Ressources\\", "[DATE]45366.5"}) + "\r\n" +
        Ligne({"[FICHIER]recent.txt", "[CHEMIN]Ressources\\", "[DATE]45366.5"}) + "\r\n" +
        Ligne({"[FICHIER]absent.txt", "[CHEMIN]Ressources\\", "[DATE]45366.5"}) + "\r\n" +
        "[SUPPRIME]efface.txt\r\n[SUPPRIME]Ressources\\manquant.txt\r\n[AUTRE]rien\r\n";
    RecueilMessages r;
    // The last argument is the installation time; giving it makes the first history line
    // predictable.
    ExecuteScript(m.contexte, LitScript(script), Le(20, 12, 2026, 9));

    const std::string neuf = Chemin("Bases/Images/neuf.txt");
    const std::string vieux = Chemin("Ressources/vieux.txt");
    // The "|" of the comment starts a new line, and a replacement is logged as a deletion followed
    // by a copy.
    const std::vector<std::string> attendu = {
        F("Mise à jour du 15/03/2024 installée le 20/12/2026 09:00"),
        F("Nombre de fichiers traités : 3"),
        "Nouveaux mots",
        "et images",
        F("Tentative de création du dossier :") + Chemin("Bases/Images") + "/",
        F("Création réussie du dossier :") + Chemin("Bases/Images") + "/",
        "> Tentative de copie sans remplacement de : " + neuf,
        F("> Copie sans remplacement réussie de : ") + neuf,
        "> Tentative de suppression de : " + vieux,
        F("> Suppression réussie de : ") + vieux,
        "> Tentative de copie de : " + vieux,
        F("> Copie réussie de : ") + vieux,
        F("> Non concerné car le fichier n'est pas plus récent que l'actuel : ") +
            Chemin("Ressources/recent.txt"),
        "> Tentative de suppression de : " + Chemin("efface.txt"),
        F("> Suppression réussie de : ") + Chemin("efface.txt"),
        F("> Fichier absent - Échec de suppression de : ") + Chemin("Ressources/manquant.txt"),
        std::string(30, '-'),
    };
    // The whole list is compared, so silence is checked too: neither absent.txt nor the unknown
    // tag leaves a line.
    EXPECT_EQ(Lignes(m.Historique()), attendu);
    EXPECT_TRUE(r.messages.empty());

    EXPECT_EQ(m.racine.lit("programme/Bases/Images/neuf.txt"), "neuf");
    EXPECT_EQ(m.racine.lit("programme/Ressources/vieux.txt"), "remplacant");
    // The replaced file keeps its run bit and takes the source's time.
    EXPECT_EQ(Mode(m.Programme() / "Ressources/vieux.txt"), 0755u);
    // The time comes from the source file and not from the moment of the copy, so later date
    // comparisons see the age of the contents.
    EXPECT_EQ(DateModification(m.Programme() / "Ressources/vieux.txt"), dateSource);
    EXPECT_EQ(m.racine.lit("programme/Ressources/recent.txt"), "garde");
    EXPECT_FALSE(fs::exists(m.Programme() / "Ressources/absent.txt"));
    EXPECT_FALSE(fs::exists(m.Programme() / "efface.txt"));
    // Nothing but the targets: no temporary copy left beside them.
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m.Programme() / "Ressources"))
        ++n;
    // vieux.txt and recent.txt, both there from the start.
    EXPECT_EQ(n, 2);
}

TEST_F(InstallationTest, ScriptPathsThatLeaveTheProgramFolderAreRefused) {
    m.racine.ecrit("dehors.txt", "intact");
    m.racine.ecrit("programme/RMT/Tampon/charge.txt", "hostile");
    const std::string dehors = (m.racine / "dehors.txt").string();
    // Each pair holds a script line and the field that the refusal must quote. Drive letters and
    // network shares are refused on this platform too, where they would otherwise be ordinary file
    // names. The last case enters Ressources, then climbs three levels, which ends two above the
    // program folder.
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"[SUPPRIME]..\\dehors.txt", "[SUPPRIME]..\\dehors.txt"},
        {"[SUPPRIME]" + dehors, "[SUPPRIME]" + dehors},
        {"[SUPPRIME]C:\\dehors.txt", "[SUPPRIME]C:\\dehors.txt"},
        {"[SUPPRIME]\\\\serveur\\partage\\dehors.txt",
         "[SUPPRIME]\\\\serveur\\partage\\dehors.txt"},
        {Ligne({"[FICHIER]charge.txt", "[CHEMIN]..\\", "[DATE]99999"}), "[CHEMIN]..\\"},
        {Ligne({"[FICHIER]charge.txt", "[CHEMIN]" + m.racine.chemin().string() + "/", "[DATE]1"}),
         "[CHEMIN]" + m.racine.chemin().string() + "/"},
        {Ligne({"[FICHIER]..\\..\\dehors.txt", "[CHEMIN]", "[DATE]99999"}),
         "[FICHIER]..\\..\\dehors.txt"},
        {Ligne({"[FICHIER]Ressources\\..\\..\\..\\dehors.txt", "[CHEMIN]", "[DATE]1"}),
         "[FICHIER]Ressources\\..\\..\\..\\dehors.txt"},
    };
    for (const auto& [ligne, refuse] : cas) {
        // Each case starts with no history, so the lines read below are its own. On the first pass
        // there is nothing to remove, which fs::remove accepts.
        fs::remove(m.Rmt() / FichierHistorique(m.Rmt(), std::time(nullptr)).filename());
        ExecuteScript(m.contexte, LitScript(ligne + "\r\n"));
        // Exactly the refusal and the closing rule: no "Tentative" line, so the path was turned
        // down before anything was tried.
        EXPECT_EQ(Lignes(m.Historique()),
                  (std::vector<std::string>{F("> Chemin refusé, hors du dossier du programme : ") +
                                                refuse,
                                            std::string(30, '-')}))
            << ligne;
        EXPECT_EQ(m.racine.lit("dehors.txt"), "intact") << ligne;
    }
    // Nothing was written anywhere but the history.
    int n = 0;
    // The walk counts folders as well as files, so even an empty folder created by a refused line
    // would be noticed.
    for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(m.racine.chemin()))
        ++n;
    EXPECT_EQ(n, 6); // dehors.txt, programme, RMT, Tampon, charge.txt, the history
}

class ArchivesTest : public InstallationTest {
  protected:
    // The entries alternate a name and its contents. ASSERT_TRUE leaves only this helper when it
    // fails; the test goes on and is marked as failed.
    void Archive(const std::string& nom, const std::vector<std::string>& entrees) {
        ASSERT_TRUE(FabriqueZip(m.Rmt() / nom, entrees));
    }
    std::string Installees() const { return m.racine.lit("programme/RMT/RMT_Installees.dat"); }
};

TEST_F(ArchivesTest, NewArchivesInstallInNameOrderAndOnce) {
    RecueilMessages r;
    // No archive at all: nothing said, nothing written.
    EXPECT_TRUE(InstalleArchives(m.contexte).empty());
    // Not even the "no new update" state is shown when the folder holds no archive.
    EXPECT_TRUE(m.etats.empty());
    EXPECT_FALSE(fs::exists(m.Rmt() / "RMT_Installees.dat"));

    const std::string date = std::string("[DATE]") + test::kDateEntrees;
    // Made before E-2024a so that creation order and name order differ. Its script also names
    // a.txt, which this archive does not contain: only a file left in the buffer by the other
    // archive could answer to it.
    Archive("E-2024b.zip", {"b.txt", "deuxieme", "Script_Installation.txt",
                            Ligne({"[DATE]16/03/2024", "[NOMBRE]1"}) + "\r\n" +
                                Ligne({"[FICHIER]b.txt", "[CHEMIN]Ressources\\", date}) + "\r\n" +
                                Ligne({"[FICHIER]a.txt", "[CHEMIN]Ressources\\", date}) + "\r\n"});
    // Made with Info-ZIP from a folder: an entry in "Bases/" beside one at the root.
    const fs::path source = m.racine / "source";
    m.racine.ecrit("source/a.txt", "premier\r\n");
    m.racine.ecrit("source/Bases/base_mots.csv", "mot\tx\r\n");
    m.racine.ecrit("source/Script_Installation.txt",
                   Ligne({"[DATE]15/03/2024", "[NOMBRE]2"}) + "\r\n" +
                       Ligne({"[FICHIER]a.txt", "[CHEMIN]Ressources\\", date}) + "\r\n" +
                       Ligne({"[FICHIER]Bases\\base_mots.csv", "[CHEMIN]", date}) + "\r\n");
    // Run from inside source, so the entries are relative to it and not prefixed with its name.
    ASSERT_EQ(test::Lance({"zip", "-q", "-r", (m.Rmt() / "E-2024a.zip").string(), "."}, source), 0);
    // A list from an earlier run, with a stray empty line. Its entry must survive although no such
    // archive is in the folder, and the empty line must go.
    m.racine.ecrit("programme/RMT/RMT_Installees.dat", "E-2023z.zip\r\n\r\n");

    EXPECT_EQ(InstalleArchives(m.contexte),
              (std::vector<std::string>{"E-2024a.zip", "E-2024b.zip"}));
    EXPECT_EQ(m.etats, (std::vector<std::string>{"Installation des mises \xE0 jour"}));
    EXPECT_EQ(Installees(), "E-2023z.zip\r\nE-2024a.zip\r\nE-2024b.zip\r\n");
    EXPECT_EQ(m.racine.lit("programme/Ressources/a.txt"), "premier\r\n"); // no text conversion
    EXPECT_EQ(m.racine.lit("programme/Ressources/b.txt"), "deuxieme");
    EXPECT_EQ(m.racine.lit("programme/Bases/base_mots.csv"), "mot\tx\r\n");
    // The buffer holds the second archive alone.
    std::vector<std::string> tampon;
    for (const auto& e : fs::recursive_directory_iterator(m.Rmt() / "Tampon"))
        tampon.push_back(fs::relative(e.path(), m.Rmt() / "Tampon").string());
    // A directory is walked in no particular order, so the names are sorted before the comparison.
    std::sort(tampon.begin(), tampon.end());
    EXPECT_EQ(tampon, (std::vector<std::string>{"Script_Installation.txt", "b.txt"}));
    const std::string h = m.Historique();
    // The header of E-2024a comes first in the history, which shows that the scripts ran in name
    // order too.
    EXPECT_LT(h.find("Mise \xE0 jour du 15/03/2024"), h.find("Mise \xE0 jour du 16/03/2024"));
    EXPECT_TRUE(r.messages.empty());

    // The states pile up from one run to the next, so they are cleared to see those of the second
    // run alone.
    m.etats.clear();
    // Both names are in RMT_Installees.dat by now, so neither archive counts as new.
    EXPECT_TRUE(InstalleArchives(m.contexte).empty());
    EXPECT_EQ(m.etats, (std::vector<std::string>{F("Pas de nouvelle mise à jour.")}));
}

TEST_F(ArchivesTest, HostileEntriesAreRefusedAndNothingLandsOutside) {
    m.racine.ecrit("dehors.txt", "intact");
    // Absolute, yet within the test's own folder, so that a file written there by mistake can be
    // seen and goes no further.
    const std::string absolu = (m.racine / "absolu.txt").string();
    // After the "@lien@" prefix comes the name of a symbolic link, and its contents are the link's
    // target. The next entry is to be written through that link, which would lead out of the
    // buffer if it had been created.
    Archive("E-0001.zip", {"bon.txt", "bon", "../dehors.txt", "remplace", "Bases/../../../x.txt",
                           "x", absolu, "absolu", "C:\\windows.txt", "w", "@lien@lien", "../..",
                           "lien/par-le-lien.txt", "suivi", "Script_Installation.txt",
                           Ligne({"[FICHIER]bon.txt", "[CHEMIN]", "[DATE]1"}) + "\r\n"});
    RecueilMessages r;
    // The archive still counts as installed: the refused entries are left out one by one, while
    // bon.txt and the script are used.
    EXPECT_EQ(InstalleArchives(m.contexte), (std::vector<std::string>{"E-0001.zip"}));
    EXPECT_EQ(m.racine.lit("dehors.txt"), "intact");
    EXPECT_FALSE(fs::exists(absolu));
    EXPECT_FALSE(fs::exists(m.racine / "x.txt"));
    EXPECT_FALSE(fs::exists(m.racine / "par-le-lien.txt"));
    EXPECT_FALSE(fs::exists(m.Rmt() / "par-le-lien.txt"));
    // symlink_status looks at the entry itself without following it. The test is for a link and
    // not for existence, since an ordinary folder named lien would do no harm.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(m.Rmt() / "Tampon/lien")));
    EXPECT_EQ(m.racine.lit("programme/bon.txt"), "bon");
    const std::string h = m.Historique();
    // Each refusal is logged with the entry's name as the archive gives it and with the reason, a
    // path or a link.
    for (const std::string& refuse : {std::string("../dehors.txt (chemin hors du dossier)"),
                                      std::string("Bases/../../../x.txt (chemin hors du dossier)"),
                                      absolu + " (chemin hors du dossier)",
                                      std::string("C:\\windows.txt (chemin hors du dossier)"),
                                      std::string("lien (lien symbolique)")})
        EXPECT_NE(h.find(F("> Entrée refusée de l'archive E-0001.zip : ") + refuse),
                  std::string::npos)
            << refuse;
}

TEST_F(ArchivesTest, AnArchiveThatCannotBeReadIsTriedAgainNextRun) {
    // The first four bytes are those of a real zip entry, but no archive follows them, so a check
    // of the opening bytes alone would not be enough to reject it.
    m.racine.ecrit("programme/RMT/E-0001.zip", "PK\x03\x04 ceci n'est pas une archive");
    Archive("E-0002.zip",
            {"Script_Installation.txt", Ligne({"[DATE]01/04/2024", "[NOMBRE]0"}) + "\r\n"});
    RecueilMessages r;
    // The unreadable archive comes first in name order and must not prevent the next one from
    // being installed.
    EXPECT_EQ(InstalleArchives(m.contexte), (std::vector<std::string>{"E-0002.zip"}));
    // Its absence from this list is what leaves E-0001.zip to be tried again.
    EXPECT_EQ(Installees(), "E-0002.zip\r\n");
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(
        CommencePar(r.messages[0].texte, "Une erreur est survenue lors de l'installation :"))
        << r.messages[0].texte;
    EXPECT_EQ(r.messages[0].titre, F(kLegendeRemontel));
    EXPECT_EQ(r.messages[0].icone, Icone::Erreur);
    EXPECT_EQ(m.historiquesOuverts, 1);
    EXPECT_NE(
        m.Historique().find(F("> Archive illisible ou incomplète, non installée : E-0001.zip")),
        std::string::npos);
}

TEST_F(ArchivesTest, WithAPublisherKeyOnlySignedArchivesInstall) {
    // sodium_init returns 0 the first time and 1 when the library is already initialised; only a
    // negative value is a failure.
    ASSERT_GE(sodium_init(), 0);
    unsigned char publique[crypto_sign_PUBLICKEYBYTES], secrete[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publique, secrete);
    // The context takes the key in hexadecimal. The other tests of this fixture set none, and
    // their archives install without a signature.
    m.contexte.clePublique =
        VersHexa(std::string(reinterpret_cast<char*>(publique), sizeof publique));
    // Signs the contents it is given, not the file on disk, which lets a test produce a signature
    // that does not match. The result goes beside the archive as "<archive>.sig", either in
    // hexadecimal with a line break or as raw bytes.
    const auto signe = [&](const std::string& archive, const std::string& contenu, bool hexa) {
        unsigned char s[crypto_sign_BYTES];
        // The null pointer skips the signature's length, which is fixed: crypto_sign_BYTES.
        crypto_sign_detached(s, nullptr, reinterpret_cast<const unsigned char*>(contenu.data()),
                             contenu.size(), secrete);
        const std::string brut(reinterpret_cast<char*>(s), sizeof s);
        m.racine.ecrit("programme/RMT/" + archive + ".sig", hexa ? VersHexa(brut) + "\r\n" : brut);
    };
    // All four are made before any signing, because a signature covers the exact bytes of the
    // finished file. E-0004.zip never gets one.
    for (const char* nom : {"E-0001.zip", "E-0002.zip", "E-0003.zip", "E-0004.zip"})
        Archive(nom, {std::string(nom) + ".txt", nom, "Script_Installation.txt",
                      Ligne({std::string("[FICHIER]") + nom + ".txt", "[CHEMIN]", "[DATE]1"})});
    signe("E-0001.zip", m.racine.lit("programme/RMT/E-0001.zip"), true);
    signe("E-0002.zip", m.racine.lit("programme/RMT/E-0002.zip"), false);
    signe("E-0003.zip", m.racine.lit("programme/RMT/E-0003.zip") + "x", true); // tampered
    RecueilMessages r;
    // Both forms of signature are accepted, the hexadecimal one and the raw one.
    EXPECT_EQ(InstalleArchives(m.contexte), (std::vector<std::string>{"E-0001.zip", "E-0002.zip"}));
    EXPECT_EQ(Installees(), "E-0001.zip\r\nE-0002.zip\r\n");
    EXPECT_TRUE(fs::exists(m.Programme() / "E-0002.zip.txt"));
    EXPECT_FALSE(fs::exists(m.Programme() / "E-0003.zip.txt"));
    EXPECT_FALSE(fs::exists(m.Programme() / "E-0004.zip.txt"));
    // The history tells a wrong signature from a missing one, so the two cases can be told apart
    // afterwards.
    const std::string h = m.Historique();
    EXPECT_NE(h.find(F("> Signature invalide, mise à jour refusée : E-0003.zip")),
              std::string::npos);
    EXPECT_NE(h.find(F("> Signature absente, mise à jour refusée : E-0004.zip")),
              std::string::npos);
    // One message for each refused archive, in name order, hence E-0004.zip at index 1.
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[1].texte, F("La mise à jour E-0004.zip n'est pas signée par l'éditeur du "
                                     "logiciel : elle n'a pas été installée."));
}

TEST(CcZip, ListsExtractsOverOldFilesAndKeepsTimes) {
    test::DossierTemp d;
    ccZip z;
    z.Init(d / "absente.zip");
    // Init reports nothing for a missing file: the list and the comment are just empty, and it is
    // Decompress that returns the error.
    EXPECT_EQ(z.count(), 0);
    EXPECT_EQ(z.Comm, "");
    EXPECT_EQ(z.Decompress(d / "cible", ""), ZipIllisible);

    // An accented name travels as UTF-8 (the zip flag) and reads as the script writes it.
    ASSERT_TRUE(FabriqueZip(d / "a.zip",
                            {"--commentaire", "Mise \xE0 jour", "Bases/", "", "Bases/mot.csv",
                             "a\r\nb", "racine.txt", "neuf", "Bases/\xC3\xA9l\xC3\xA9phant.jpg",
                             "e", "--executable", "Voliane", "#!"}));
    // The same object is used again; Init must replace what the failed attempt left.
    z.Init(d / "a.zip");
    // Names are in archive order, converted to Windows-1252, and a folder keeps its final slash
    // and counts as an entry.
    EXPECT_EQ(z.Col, (std::vector<std::string>{"Bases/", "Bases/mot.csv", "racine.txt",
                                               "Bases/\xE9l\xE9phant.jpg", "Voliane"}));
    // GetFile counts from 1: number 2 is Col[1]. Number 6 is past the five entries and gives an
    // empty name.
    EXPECT_EQ(z.GetFile(2), "Bases/mot.csv");
    EXPECT_EQ(z.GetFile(6), "");
    EXPECT_EQ(z.Comm, "Mise \xE0 jour");
    // With no target folder the call is refused with its own code, although the archive can be
    // read.
    EXPECT_EQ(z.Decompress("", ""), ZipSansDossier);

    // Longer than the new contents "neuf": if the old file were overwritten without being cut, its
    // tail would remain.
    d.ecrit("cible/racine.txt", "ancien contenu plus long");
    EXPECT_EQ(z.Decompress(d / "cible", ""), ZipReussi);
    EXPECT_EQ(d.lit("cible/racine.txt"), "neuf");
    EXPECT_EQ(d.lit("cible/Bases/mot.csv"), "a\r\nb");
    // On disk the name is in UTF-8, whereas Col gives the same name in Windows-1252.
    EXPECT_EQ(d.lit("cible/Bases/\xC3\xA9l\xC3\xA9phant.jpg"), "e");
    EXPECT_EQ(DateModification(d / "cible/racine.txt"), Le(15, 3, 2024, 12));
    // The run permission comes from the archive entry; racine.txt, added without that option, gets
    // 0644.
    EXPECT_EQ(Mode(d / "cible/Voliane"), 0755u);
    EXPECT_EQ(Mode(d / "cible/racine.txt"), 0644u);
}

} // namespace
} // namespace voliane
