/*
 * Checks the file layer: paths found whatever their case, writes that replace a file in one step,
 * copies, counts, name patterns, and the making and removing of folders. The reading and writing
 * calls find the real path on disk first, so that names written in another case work on a file
 * system that tells cases apart. A write goes to a temporary file beside its target and takes its
 * name at the end. The last test kills a writer half way to see that the next start clears what it
 * left.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <ctime>
#include <set>

#include "app/demarrage.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/texte.h"
#include "support/fixtures.h"

using namespace voliane;
namespace fs = std::filesystem;

// Names are matched to the real ones on disk part by part, for reading and for writing alike.
TEST(Fichiers, ExistenceEtCasse) {
    test::DossierTemp d;
    d.ecrit("Ressources/Liste_Exercices.txt", "x");
    EXPECT_TRUE(FichierExiste(d / "ressources/liste_exercices.TXT"));
    EXPECT_EQ(ResoutChemin(d / "RESSOURCES/liste_exercices.txt"),
              d / "Ressources/Liste_Exercices.txt");
    EXPECT_FALSE(FichierExiste(d / "Ressources"));
    EXPECT_TRUE(DossierExiste(d / "ressources"));
    EXPECT_FALSE(FichierExiste(d / "absent/x.txt"));
    std::string contenu;
    EXPECT_TRUE(LitFichier(d / "RESSOURCES/LISTE_EXERCICES.TXT", contenu));
    EXPECT_EQ(contenu, "x");
    // A new file goes into the existing folder, whatever the case its path gives it.
    EXPECT_EQ(ResoutChemin(d / "RESSOURCES/nouveau.txt"), d / "Ressources/nouveau.txt");
    // Existing parts take their real case; from the first missing part on, the rest stays as
    // given, even where the last name exists higher up.
    EXPECT_EQ(ResoutChemin(d / "ressources/absent/Liste_Exercices.txt"),
              d / "Ressources/absent/Liste_Exercices.txt");
    EXPECT_EQ(ResoutChemin(d / "absent/ressources"), d / "absent/ressources");
    ASSERT_TRUE(EcritFichierAtomique(d / "ressources/0000_elv.txt", "[NOM]Lucie"));
    EXPECT_EQ(d.lit("Ressources/0000_elv.txt"), "[NOM]Lucie");
    ASSERT_TRUE(AjouteAuFichier(d / "RESSOURCES/resultats.txt", "1"));
    EXPECT_EQ(d.lit("Ressources/resultats.txt"), "1");
}

TEST(Fichiers, EcritureParMorceaux) {
    test::DossierTemp d;
    d.ecrit("a/bilan.csv", "ancien");
    // Counts the entries of the folder, so that the temporary file can be seen to come and go.
    const auto fichiers = [&] {
        std::set<std::string> noms;
        for (const auto& f : fs::directory_iterator(d / "a"))
            noms.insert(f.path().filename().string());
        return noms.size();
    };
    {
        // The path is in another case, yet the file to be replaced is the existing a/bilan.csv,
        // not a second one.
        EcritureAtomique e(d / "A/BILAN.csv");
        ASSERT_TRUE(e.Bon());
        EXPECT_TRUE(e.Ajoute("nou") && e.Ajoute("veau"));
        // Until the end, the target is the old file, the pieces beside it.
        EXPECT_EQ(d.lit("a/bilan.csv"), "ancien");
        // The old file and the temporary one. They share a folder, which keeps the final rename
        // within one file system.
        EXPECT_EQ(fichiers(), 2u);
        // Only here does the new content take the place of the old.
        EXPECT_TRUE(e.Termine());
    }
    EXPECT_EQ(d.lit("a/bilan.csv"), "nouveau");
    EXPECT_EQ(fichiers(), 1u);
    {
        // Dropped before the end: the target stays, the pieces go.
        EcritureAtomique e(d / "a/bilan.csv");
        EXPECT_TRUE(e.Ajoute("abandon"));
    }
    EXPECT_EQ(d.lit("a/bilan.csv"), "nouveau");
    EXPECT_EQ(fichiers(), 1u);
    // A folder that is not there: every step fails, with its cause.
    EcritureAtomique e(d / "absent/bilan.csv");
    EXPECT_FALSE(e.Bon());
    EXPECT_FALSE(e.Ajoute("x"));
    EXPECT_FALSE(e.Termine());
    // The cause from the failed opening is still there after the two calls that failed because of
    // it.
    EXPECT_EQ(DerniereErreurEcriture(), ENOENT);
}

TEST(Fichiers, CopieEffaceCompte) {
    test::DossierTemp d;
    d.ecrit("a/report.pdf", "1");
    d.ecrit("a/report.PDF", "2");
    d.ecrit("a/notes.txt", "3");
    fs::create_directory(d / "a/sous.pdf");
    // Of report.pdf, report.PDF and the folder sous.pdf, one is counted: here the case of the
    // extension matters, and folders are left out.
    EXPECT_EQ(CompteFichiers(d / "a", "*.pdf"), 1);
    EXPECT_EQ(CompteFichiers(d / "a", "*.*"), 3);
    CopieSiPresent(d / "a/notes.txt", d / "b.txt");
    EXPECT_EQ(d.lit("b.txt"), "3");
    // A missing source is not an error and leaves no empty copy behind.
    CopieSiPresent(d / "absent", d / "c.txt");
    EXPECT_FALSE(fs::exists(d / "c.txt"));
    EffaceSiPresent(d / "B.TXT");
    EXPECT_FALSE(fs::exists(d / "b.txt"));
}

TEST(Fichiers, MotifsDeNoms) {
    struct Cas {
        const char* nom;
        const char* motif;
        bool attendu;
    };
    // A "?" stands for exactly one character, so three of them refuse 1234, and the case is
    // ignored. A "*" may take several dots' worth: in a.b.c it covers "a.b" so that ".c" can
    // match.
    const Cas cas[] = {{"L_123.TXT", "L_???.txt", true},
                       {"Lecon.txt", "L_???.txt", false},
                       {"L_1234.txt", "L_???.txt", false},
                       {"l_001.txt", "L_???.txt", true},
                       {"abc", "*", true},
                       {"a.b.c", "*.c", true},
                       {"abc", "a*d", false}};
    for (const auto& c : cas)
        EXPECT_EQ(CorrespondMotif(c.nom, c.motif), c.attendu) << c.nom;
}

TEST(Fichiers, DossierParentEtRacine) {
    test::RecueilMessages recueil;
    // The final "/" is ignored; the standard parent_path would only strip it and give
    // /ecole/voliane.
    EXPECT_EQ(DossierParent("/ecole/voliane/"), fs::path("/ecole"));
    EXPECT_TRUE(recueil.messages.empty());
    // The root has no parent: it is returned itself, and a message reports a faulty installation.
    EXPECT_EQ(DossierParent("/"), fs::path("/"));
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_EQ(recueil.messages[0].titre, "Probl\xE8me d'installation.");
}

TEST(Fichiers, CreeEtSupprimeArborescence) {
    test::DossierTemp d;
    EXPECT_TRUE(CreeChemin(d / "x/y/z/"));
    EXPECT_TRUE(DossierExiste(d / "x/y/z"));
    // The new folder goes into the existing x/y, so no second tree appears under X.
    EXPECT_TRUE(CreeChemin(d / "X/Y/nouveau"));
    EXPECT_TRUE(fs::is_directory(d / "x/y/nouveau"));
    EXPECT_FALSE(fs::exists(d / "X"));
    d.ecrit("x/y/f.txt", "1");
    // Read-only files must not stop the removal of the tree.
    fs::permissions(d / "x/y/f.txt", fs::perms::owner_read);
    // A read-only folder inside, and links whose targets lie outside the tree.
    d.ecrit("dehors/garde.txt", "1");
    fs::permissions(d / "dehors/garde.txt", fs::perms::owner_read);
    fs::create_directory_symlink(d / "dehors", d / "x/lien_dossier");
    fs::create_symlink(d / "dehors/garde.txt", d / "x/y/lien_fichier");
    d.ecrit("x/lecture/seule.txt", "1");
    // Removing an entry needs write permission on its folder, so the removal has to give that
    // permission back first.
    fs::permissions(d / "x/lecture", fs::perms::owner_read | fs::perms::owner_exec);
    SupprimeArborescence(d / "x");
    EXPECT_FALSE(fs::exists(d / "x"));
    // The links go, but what they point to stays.
    EXPECT_EQ(d.lit("dehors/garde.txt"), "1");
    // Changing permissions follows links, so a removal that made the linked file writable on its
    // way would be seen here.
    EXPECT_EQ(fs::status(d / "dehors/garde.txt").permissions(), fs::perms::owner_read);
    // A path under a file cannot be created: the failure is reported.
    d.ecrit("fichier", "1");
    test::RecueilMessages recueil;
    EXPECT_FALSE(CreeChemin(d / "fichier/sous"));
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_EQ(recueil.messages[0].titre, "Probl\xE8me !");
    EXPECT_EQ(recueil.messages[0].icone, Icone::Avertissement);
    // The system's reason, in French, then the folder that could not be made.
    EXPECT_EQ(recueil.messages[0].texte,
              "Un \xE9l\xE9ment du chemin n'est pas un dossier\r\nUne erreur est survenue lors de "
              "la tentative de cr\xE9"
              "ation de :\r\n" +
                  TexteDe(d / "fichier/sous"));
}

TEST(Fichiers, AjoutsSuccessifs) {
    test::DossierTemp d;
    EXPECT_TRUE(AjouteAuFichier(d / "r.txt", "a\r\n"));
    // The same file under another case: the text is added to it instead of starting a new one.
    EXPECT_TRUE(AjouteAuFichier(d / "R.TXT", "b\r\n"));
    EXPECT_EQ(d.lit("r.txt"), "a\r\nb\r\n");
    EXPECT_GT(DateModification(d / "r.txt"), 0);
    // -1 means that there is no such file, which keeps it apart from a real time.
    EXPECT_EQ(DateModification(d / "absent"), -1);
}

namespace {

std::set<std::string> NomsDuDossier(const fs::path& d) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(d))
        r.insert(e.path().filename().string());
    return r;
}

// The computer's name as it appears in the names of temporary files: characters other than
// letters, digits and "-" become "_", so poste.local gives poste_local. Dots separate the parts of
// those names, so none may be left inside.
std::string NomPoste() {
    char t[256] = {};
    // One byte less than the buffer, which is filled with zeros, so the name is ended even when it
    // is cut.
    gethostname(t, sizeof t - 1);
    std::string r;
    for (const char* c = t; *c; ++c)
        r += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '-') ? *c : '_';
    return r;
}

} // namespace

// Makes leftovers of many kinds, one by really killing a writer, then runs the start-up cleaning
// once and checks which are gone.
TEST(Fichiers, LesRestesDesSauvegardesTueesPartentAuDemarrageSuivant) {
    test::DossierTemp prog;
    const Dossiers d = DossiersParDefaut(prog.chemin());
    fs::create_directories(d.bilans);
    fs::create_directories(d.lecons / "ZOZI");
    prog.ecrit("Bilans/0000_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");

    // A save killed half way, as a power cut would: the file size limit ends the writer
    // with SIGXFSZ inside its write, before the rename.
    const pid_t tue = fork();
    ASSERT_GE(tue, 0);
    if (tue == 0) {
        // A soft limit of 16 bytes, far below the 100000 that are written.
        struct rlimit limite {
            16, RLIM_INFINITY
        };
        setrlimit(RLIMIT_FSIZE, &limite);
        // The default action ends the process. If the signal were ignored, the write would merely
        // fail and the child could tidy up after itself.
        std::signal(SIGXFSZ, SIG_DFL);
        EcritFichierAtomique(d.bilans / "0000_elv.txt", std::string(100000, 'x'));
        // Reached only if the write came back. _exit leaves without running the parent's exit
        // handlers in the child, and the check on the signal then fails.
        _exit(0);
    }
    int etat = 0;
    // Once the child has been waited for, its process number no longer belongs to a living
    // process, which is what marks its file as abandoned.
    ASSERT_EQ(waitpid(tue, &etat, 0), tue);
    ASSERT_TRUE(WIFSIGNALED(etat));
    std::set<std::string> restes = NomsDuDossier(d.bilans);
    restes.erase("0000_elv.txt");
    ASSERT_EQ(restes.size(), 1u) << "the killed save left its temporary file";
    const std::string reste = *restes.begin();
    EXPECT_TRUE(Contient(reste, "." + std::to_string(tue) + "@" + NomPoste() + "."));

    // Temporary files of writers that may be at work: this process, another computer's
    // recent one, one written in the older form. Those of another computer's, or of
    // unknown origin, an hour and more old belong to no one any more.
    const std::string moi = std::to_string(getpid()) + "@" + NomPoste();
    const std::time_t maintenant = std::time(nullptr);
    // The age is in seconds: 60 is recent and 7200 is past the hour. The last field says whether
    // the file must remain. Names without the leading dot or without a process number are not of
    // the program's making and stay, however old.
    const struct {
        const char* dossier;
        std::string nom;
        long age;
        bool reste;
    } cas[] = {
        {"Bilans", ".00___grp.txt." + moi + ".123456.tmp", 7200, true},
        {"Bilans", ".param.txt.4242@autre-poste.77.tmp", 60, true},
        {"Bilans", ".param.txt.4242@autre-poste.78.tmp", 7200, false},
        {"Bilans", ".0001_elv.txt.4242.79.tmp", 60, true},
        {"Bilans", ".0001_elv.txt.4242.80.tmp", 7200, false},
        {"Bilans", ".notes.tmp", 7200, true},
        {"Bilans", "0002_elv.tmp", 7200, true},
        {"Lecons/ZOZI", ".L_001.txt.4242@autre-poste.81.tmp", 7200, false},
        {"Bases", ".base_mots.csv.4242@autre-poste.82.tmp", 7200, false},
    };
    for (const auto& c : cas) {
        prog.ecrit(std::string(c.dossier) + "/" + c.nom, "x");
        // The time is set back by hand, as the files were only just written.
        fs::last_write_time(prog / c.dossier / c.nom,
                            fs::file_time_type::clock::now() - std::chrono::seconds(c.age));
    }
    NettoieDossiersDonnees(d, maintenant);
    // This file is only moments old, but its writer ran on this computer and is dead, so there is
    // no need to wait an hour.
    EXPECT_FALSE(fs::exists(d.bilans / reste));
    for (const auto& c : cas)
        EXPECT_EQ(fs::exists(prog / c.dossier / c.nom), c.reste) << c.nom;
    // The file that the killed save was to replace still has its old content.
    EXPECT_EQ(prog.lit("Bilans/0000_elv.txt"), "[_NOM]Lucie\r\n[_MOP]\r\n");
}
