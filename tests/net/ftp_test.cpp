// The connection settings file, the upload with its messages and the FTP client, against a
// real FTP server on 127.0.0.1 started by each test.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/crypte.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "net/depot.h"
#include "net/ftp.h"
#include "net/parametres_ftp.h"
#include "support/fixtures.h"
#include "support/serveur_ftp.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::DossierTemp;
using test::RecueilMessages;
using test::ServeurFtp;

// Turns the UTF-8 literals of this source into Windows-1252, the encoding of the message texts.
// Comparing a raw accented literal with a message would fail on its bytes.
std::string F(std::string_view u) {
    return Utf8VersCp1252(u);
}

// Gives each test two temporary folders: programme stands for the installation, with its settings
// and the file to send, and serveur holds what the FTP server serves. No server runs until a test
// starts one, and no connection settings exist until Parametres is called.
class FtpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Short limits, so a failing case never waits long.
        programme.ecrit("installation.txt",
                        "[ftp_delai_connexion]3000\r\n[ftp_delai_blocage]2\r\n");
        fs::create_directories(programme / "Ressources");
        // Must be read before DefinitDossiers replaces the shared folders, or TearDown would put
        // back the temporary ones.
        avant = LesDossiers();
        DefinitDossiers(DossiersParDefaut(programme.chemin()));
        // Depose sends to /bilans/ unless told otherwise, so this folder has to exist on the
        // server side.
        fs::create_directories(serveur / "bilans");
        programme.ecrit("export.txt", "[GE]0103[DT]20240315|[ID]CPTML_012\r\n");
    }
    void TearDown() override { DefinitDossiers(avant); }

    // Saves the host, user and password in boxes 2, 3 and 4 and leaves the others empty. The fatal
    // assertion needs a void function and leaves just this helper: the calling test goes on after
    // a failure.
    void Parametres(const std::string& hote, const std::string& motPasse = "secret") {
        ValeursFtp v;
        v[2] = hote;
        v[3] = "ecole";
        v[4] = motPasse;
        ASSERT_TRUE(EnregistreParametresFtp(programme / "Ressources", programme.chemin(), v));
    }

    // Uploads export.txt and returns the messages raised meanwhile. The collector has to exist
    // before DeposeFichier runs, and its messages are copied out before it goes away at the end of
    // the call.
    std::vector<Message> Depose(const std::string& dossier = "/bilans/") {
        RecueilMessages r;
        DeposeFichier(dossier, programme / "export.txt");
        return r.messages;
    }

    DossierTemp programme;
    DossierTemp serveur;
    Dossiers avant;
};

TEST_F(FtpTest, SettingsKeepTheFilledBoxesScrambledForTheOwnerOnly) {
    ValeursFtp v;
    // The outer spaces are there to be trimmed: the file and the reloaded value both hold the host
    // without them. The space inside the password below must survive.
    v[2] = " ftp.ecole.example ";
    v[3] = "ecole";
    v[4] = "mot\xE9 secret";
    ASSERT_TRUE(EnregistreParametresFtp(programme / "Ressources", programme.chemin(), v));
    const fs::path f = programme / "Ressources/FTP/rw_ftp.dat";
    std::string brut;
    ASSERT_TRUE(LitFichier(f, brut));
    EXPECT_EQ(brut.find("secret"), std::string::npos);
    // The key is derived from the program folder, so the file can be read back just with the same
    // path that was given when saving.
    EXPECT_EQ(DecrypteTexte(brut, CleConnexion(programme.chemin())),
              "[HOTE]ftp.ecole.example\r\n[UTILISATEUR]ecole\r\n[MOT_PASSE]mot\xE9 secret\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions; 0600 is read and write for the
    // owner and nothing for the group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const ValeursFtp relu = ChargeParametresFtp(programme / "Ressources", programme.chemin());
    EXPECT_EQ(relu[0], "");
    EXPECT_EQ(relu[2], "ftp.ecole.example");
    EXPECT_EQ(relu[4], "mot\xE9 secret");
    EXPECT_EQ(relu[6], "");

    // An all-empty screen writes an empty file, still its owner's only.
    ASSERT_TRUE(
        EnregistreParametresFtp(programme / "Ressources", programme.chemin(), ValeursFtp{}));
    EXPECT_EQ(programme.lit("Ressources/FTP/rw_ftp.dat"), "");
    // The file is examined again because st still holds the state from before the second save.
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Parametres is not called and no server is started, so the upload has to stop at the missing
// settings. A count of one shows that no connection error is added after that message.
TEST_F(FtpTest, UploadWithoutSettingsSaysOnlyThat) {
    const auto m = Depose();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texte, F("Paramètres de connexion non trouvés. Une réinstallation du logiciel "
                            "est nécessaire."));
    EXPECT_EQ(m[0].titre, F("Problème !"));
    EXPECT_EQ(m[0].icone, Icone::Avertissement);
}

TEST_F(FtpTest, UploadSendsTheFileIntoTheServerFolder) {
    ServeurFtp s(serveur.chemin());
    // The server must be up before Parametres, since its address goes into the settings.
    ASSERT_TRUE(s.Pret());
    Parametres(s.Hote());
    const auto m = Depose();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texte, F("Dépôt du fichier export.txt effectué"));
    EXPECT_EQ(m[0].titre, F("Transfert terminé"));
    EXPECT_EQ(m[0].icone, Icone::Information);
    // Binary: the CR LF line ends arrive as they left.
    EXPECT_EQ(serveur.lit("bilans/export.txt"), programme.lit("export.txt"));
}

TEST_F(FtpTest, UploadFailuresNameTheirCauseAndNeverThePassword) {
    ServeurFtp s(serveur.chemin());
    ASSERT_TRUE(s.Pret());
    // One failing upload: the host and password to save, the target folder, and the exact message
    // expected.
    struct Cas {
        std::string hote, motPasse, dossier, attendu;
    };
    // The first two cases reach the same running server: an absent folder with a good password
    // gives 9, a wrong password with an existing folder gives 67. The two message texts also tell
    // a folder problem from a connection problem.
    const std::vector<Cas> cas = {
        {s.Hote(), "secret", "/absent/", F("Problème d'accès au dossier /absent/ Erreur :  9")},
        {s.Hote(), "faux-mot", "/bilans/", F("Problème de connexion. Erreur :  67")},
        // A host that would smuggle a path or an account into the address.
        {"127.0.0.1/../x@evil", "secret", "/bilans/", F("Problème de connexion. Erreur :  3")},
    };
    for (const Cas& c : cas) {
        // Each case overwrites the settings of the one before, so no host or password carries
        // over.
        Parametres(c.hote, c.motPasse);
        const auto m = Depose(c.dossier);
        ASSERT_EQ(m.size(), 1u) << c.attendu;
        EXPECT_EQ(m[0].texte, c.attendu);
        EXPECT_EQ(m[0].icone, Icone::Avertissement);
        EXPECT_EQ(m[0].texte.find(c.motPasse), std::string::npos);
    }
    // Checked once after the loop: /bilans/ exists, so a file there would mean that one of the
    // failing cases had still sent it.
    EXPECT_FALSE(fs::exists(serveur / "bilans/export.txt"));
}

TEST_F(FtpTest, ADeadServerFailsWithinTheStallLimit) {
    test::ServeurMuet muet;
    ASSERT_TRUE(muet.Pret());
    // Replaces the file written by SetUp and lowers the stall limit from 2 to 1. The connection
    // limit stays at 3000.
    programme.ecrit("installation.txt", "[ftp_delai_connexion]3000\r\n[ftp_delai_blocage]1\r\n");
    Parametres(muet.Hote());
    const auto m = Depose();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texte, F("Problème de connexion. Erreur :  28"));
}

// Sends to two servers over the same root, one with a certificate and one without, under the two
// values of ftp_tls. installation.txt is rewritten between uploads, so the client has to read it
// again each time.
TEST_F(FtpTest, TlsWhenTheInstallationAsksForIt) {
    fs::path certificat, cle;
    // The certificate and key go in the parent of racine, outside the folder that the servers
    // serve.
    ASSERT_TRUE(test::CreeCertificat(serveur.chemin(), certificat, cle));
    fs::create_directories(serveur / "racine/bilans");
    ServeurFtp::Options o = ServeurFtp::Avec(serveur / "racine");
    o.certificat = certificat;
    o.cle = cle;
    ServeurFtp chiffre(o);
    ServeurFtp clair(serveur / "racine");
    ASSERT_TRUE(chiffre.Pret() && clair.Pret());
    // Common to both passes: the short limits again, because rewriting installation.txt drops
    // those of SetUp, and the new certificate as the authority. Each pass then adds its own
    // ftp_tls line.
    const std::string reglages = "[ftp_delai_connexion]3000\r\n[ftp_delai_blocage]2\r\n"
                                 "[ftp_autorites]" +
                                 certificat.string() + "\r\n";

    programme.ecrit("installation.txt", reglages + "[ftp_tls]exiger\r\n");
    Parametres(chiffre.Hote());
    auto m = Depose();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texte, F("Dépôt du fichier export.txt effectué"));
    EXPECT_TRUE(fs::exists(serveur / "racine/bilans/export.txt"));

    // Required and not offered: nothing leaves in clear.
    Parametres(clair.Hote());
    // The file from the first upload is still in the shared root here, so the message is what
    // shows the failure, not the absence of the file.
    m = Depose();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texte, F("Problème de connexion. Erreur :  64"));

    // Tried: a plain server still serves.
    programme.ecrit("installation.txt", reglages + "[ftp_tls]essayer\r\n");
    // Removes the copy left by the encrypted upload; otherwise the last check would pass even if
    // this one sent nothing.
    fs::remove(serveur / "racine/bilans/export.txt");
    m = Depose();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texte, F("Dépôt du fichier export.txt effectué"));
    EXPECT_TRUE(fs::exists(serveur / "racine/bilans/export.txt"));
}

TEST(ListesFtp, MlsdAndUnixListingsGiveFilesWithTheirSizes) {
    const auto mlsd = AnalyseListeMlsd("type=cdir;modify=20240101000000; .\r\n"
                                       "type=file;size=1500;modify=20240101000000; E-0001.zip\r\n"
                                       "Type=File;Size=0; E 2 avec espaces.zip\r\n"
                                       "type=dir;modify=20240101000000; E-dossier\r\n"
                                       "type=file; E-sans-taille.zip\r\n"
                                       "sans-faits\r\n");
    // Six lines give four entries: the cdir line for the folder itself and the line without facts
    // are dropped. Fact names match in either case, as in Type=File, and the name is all that
    // follows the first space, so "E 2 avec espaces.zip" stays whole.
    ASSERT_EQ(mlsd.size(), 4u);
    EXPECT_EQ(mlsd[0].nom, "E-0001.zip");
    EXPECT_EQ(mlsd[0].taille, 1500u);
    EXPECT_FALSE(mlsd[0].dossier);
    EXPECT_EQ(mlsd[1].nom, "E 2 avec espaces.zip");
    EXPECT_EQ(mlsd[1].taille, 0u);
    EXPECT_TRUE(mlsd[2].dossier);
    // A size the server does not give is not taken for 0 (a download checks against it).
    EXPECT_TRUE(mlsd[0].tailleConnue && mlsd[1].tailleConnue);
    // A real size of 0, as in entry 1, and a missing size must stay distinct, hence the separate
    // flag.
    EXPECT_FALSE(mlsd[3].tailleConnue);

    const auto unix =
        AnalyseListeUnix("-rw-r--r--   1 ecole ecole      1500 Jan 01 10:00 E-0001.zip\r\n"
                         "drwxr-xr-x   2 ecole ecole      4096 Jan 01 10:00 E-dossier\r\n"
                         "lrwxrwxrwx   1 ecole ecole         4 Jan 01 10:00 E-lien -> /etc\r\n"
                         "total 12\r\n");
    // The "total 12" line is not an entry, so four lines give three.
    ASSERT_EQ(unix.size(), 3u);
    EXPECT_EQ(unix[0].taille, 1500u);
    EXPECT_FALSE(unix[0].dossier);
    EXPECT_TRUE(unix[1].dossier);
    // A symbolic link is reported as a folder, which keeps it from being taken for a plain file.
    EXPECT_TRUE(unix[2].dossier);
}

TEST(ListesFtp, OnlyPlainNamesAndHostsPass) {
    for (const char* nom : {"E-0001.zip", "E 2.zip", "e-\xE9t\xE9.zip"})
        EXPECT_TRUE(EstNomFichierSimple(nom)) << nom;
    // Refuses what could lead out of a folder or hide a file: empty and dot names, both kinds of
    // slash, a drive colon, a leading dot and a trailing control character.
    for (const char* nom :
         {"", ".", "..", "../E-1.zip", "a/b.zip", "a\\b.zip", "C:x.zip", ".cache", "E-1.zip\r"})
        EXPECT_FALSE(EstNomFichierSimple(nom)) << nom;
    // A port is optional, and an IPv6 address is written in brackets so that its own colons are
    // not read as the port separator.
    for (const char* h : {"ftp.example.org", "127.0.0.1:2121", "[::1]:21", "serveur_2"})
        EXPECT_TRUE(EstHoteValide(h)) << h;
    // Besides paths and accounts, this covers a colon with no port, a port with a letter in it, a
    // leading dash, a space and an unclosed bracket.
    for (const char* h : {"", "a/b", "user@host", "host:", "host:99999x", "-x", "h ost", "[::1"})
        EXPECT_FALSE(EstHoteValide(h)) << h;
}

} // namespace
} // namespace voliane
