// Writes of a pupil's data where the school's folder refuses them: a read-only folder
// (its files read-only too, or not), a full disk, a file that cannot be read. Each failed
// write says what and where, and every stored line stays.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <map>

#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/dossier_bilans.h"
#include "pupils/eleves.h"
#include "pupils/groupes.h"
#include "pupils/parametres.h"
#include "pupils/resultats.h"
#include "support/droits.h"
#include "support/fixtures.h"

using namespace voliane;
namespace fs = std::filesystem;

namespace {

// The password and the result line are filled in so that a rewrite losing either one shows up in
// the comparison.
const std::string kEleve = "[_NOM]Lucie\r\n[_MOP]3F2A\r\n"
                           "[DT]20240315|[ID]ZOZIL_001|[EX]d|[N]2|[M]15|[J]14|[F]3|[TP]187\r\n";
const std::string kGroupe = "[NOM]CP\r\n[METHODE]ZOZI\r\n[TSCORE]1\r\n[MOT_PASSE_ELEVE]0\r\n";
const std::string kParametres = "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[MOP]\r\n";

// With only the folder read-only, existing files can still be opened for writing, but none can be
// created, renamed or removed. That separates appends made in place from rewrites that go through
// another file.
enum class Condition { DossierEtFichiersEnLecture, DossierEnLecture, DisquePlein };

// Every file of the folder, byte for byte.
std::map<std::string, std::string> Contenu(const fs::path& dossier) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(dossier)) {
        // The lock files are made once and stay, empty.
        if (FinitPar(e.path().filename().string(), ".verrou"))
            continue;
        std::string t;
        // The result of the read is not looked at, so this is called only while the files have
        // their normal rights: before a condition is set or after it is lifted.
        LitFichier(e.path(), t);
        r[e.path().filename().string()] = t;
    }
    return r;
}

// Runs the write under the condition; the folder gets its rights back afterwards.
bool SousCondition(const fs::path& bilans, Condition c, const std::function<bool()>& ecrit) {
    using fs::perms;
    // The names are taken before any right changes, and the same list serves to give the rights
    // back.
    const auto fichiers = Contenu(bilans);
    if (c != Condition::DisquePlein) {
        for (const auto& [nom, _] : fichiers)
            fs::permissions(bilans / nom,
                            c == Condition::DossierEnLecture
                                ? perms::owner_read | perms::owner_write | perms::group_read |
                                      perms::group_write | perms::others_read | perms::others_write
                                : perms::owner_read | perms::group_read | perms::others_read);
        // The execute right stays, as without it no file in the folder could be reached by name
        // and even reads would fail.
        fs::permissions(bilans, perms::owner_read | perms::owner_exec | perms::group_read |
                                    perms::group_exec | perms::others_read | perms::others_exec);
        bool r;
        {
            // Permission bits do not stop root, so the write runs within this object's scope. The
            // scope closes before the rights are restored below.
            test::SansDroitsRoot droits;
            r = ecrit();
        }
        fs::permissions(bilans, perms::owner_all, fs::perm_options::add);
        for (const auto& [nom, _] : fichiers)
            fs::permissions(bilans / nom, perms::owner_read | perms::owner_write);
        return r;
    }
    // The file size limit makes every write fail past its first bytes, for root too.
    struct rlimit avant {};
    getrlimit(RLIMIT_FSIZE, &avant);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
    // code under test can report.
    const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = avant;
    // Only the soft limit is lowered: an ordinary process could not raise the hard one again. No
    // file can grow past 16 bytes, and the stored texts are all longer than that.
    limite.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limite);
    const bool r = ecrit();
    // The limit holds for the whole process, so it is lifted before the caller's checks print
    // anything, and before the signal gets its old handling back.
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    return r;
}

const char* Nom(Condition c) {
    switch (c) {
    case Condition::DossierEtFichiersEnLecture:
        return "dossier et fichiers en lecture seule";
    case Condition::DossierEnLecture:
        return "dossier en lecture seule";
    case Condition::DisquePlein:
        return "disque plein";
    }
    return "";
}

} // namespace

TEST(EchecsEcriture, ChaqueEcritureRefuseeEstSignaleeSansRienPerdre) {
    struct Ecriture {
        const char* quoi;    // what the message names
        const char* fichier; // where
        std::function<bool()> ecrit;
    };
    // The sign-up and the new group create files that do not exist yet; the other four change
    // stored ones. These four must fail in a read-only folder even when the file itself is
    // writable, because a rewrite replaces the file by a rename.
    const Ecriture ecritures[] = {
        {"l'inscription de l'\xE9l\xE8ve", "0003_elv.txt",
         [] { return InscritPlace(FichierEleve(0, 3)); }},
        {"le nom de l'\xE9l\xE8ve", "0000_elv.txt",
         [] { return EcritEleve(FichierEleve(0, 0), "Lucille", ""); }},
        {"le mot de passe de l'\xE9l\xE8ve", "0000_elv.txt",
         [] { return EcritMotPasseEleve(FichierEleve(0, 0), "00AA"); }},
        {"les r\xE9glages du groupe", "00___grp.txt",
         [] {
             return ModifieFichierGroupe(0, [](std::string& t) {
                 t = EcritCle("[NOM]", t, "CE1");
                 return true;
             });
         }},
        {"le nouveau groupe", "05___grp.txt", [] { return CreeGroupeParDefaut(5); }},
        {"les param\xE8tres g\xE9n\xE9raux", "param.txt",
         [] { return EcritParametre("[ASTUCE]", "0"); }},
    };
    for (Condition c : {Condition::DossierEtFichiersEnLecture, Condition::DossierEnLecture,
                        Condition::DisquePlein}) {
        for (const Ecriture& e : ecritures) {
            // Each of the 18 pairs of condition and write gets its own folder, so that nothing
            // left by one can change the outcome of the next.
            test::ProgrammeTemp p;
            p.dossier.ecrit("Bilans/0000_elv.txt", kEleve);
            p.dossier.ecrit("Bilans/00___grp.txt", kGroupe);
            p.dossier.ecrit("Bilans/param.txt", kParametres);
            const auto avant = Contenu(p.bilans());
            // Must exist before the write, since it gathers the messages shown while it is alive.
            test::RecueilMessages recueil;
            EXPECT_FALSE(SousCondition(p.bilans(), c, e.ecrit)) << Nom(c) << " / " << e.quoi;
            // Nothing stored changed, no temporary file was left.
            EXPECT_EQ(Contenu(p.bilans()), avant) << Nom(c) << " / " << e.quoi;
            // One failure gives one message, neither silence nor a second report from a calling
            // layer. The assertion also guards the index below.
            ASSERT_EQ(recueil.messages.size(), 1u) << Nom(c) << " / " << e.quoi;
            const std::string& texte = recueil.messages[0].texte;
            EXPECT_TRUE(CommencePar(texte, "Impossible d'enregistrer " + std::string(e.quoi)))
                << texte;
            EXPECT_TRUE(Contient(texte, TexteDe(p.bilans() / e.fichier))) << texte;
            // The literal is split after \xE9 because "e" is a hexadecimal digit and would be read
            // as part of the escape.
            EXPECT_TRUE(Contient(texte, c == Condition::DisquePlein
                                            ? "Cause : Plus de place sur le disque"
                                            : "Cause : Permission refus\xE9"
                                              "e"))
                << texte;
            EXPECT_EQ(recueil.messages[0].icone, Icone::Avertissement);
        }
    }
}

TEST(EchecsEcriture, UnResultatSAjouteDansUnDossierEnLectureSeuleMaisJamaisAMoitie) {
    const std::string ligne = "[N]1|[M]5|[J]5|[F]0";
    // Used as both start and end, so the expected line carries a duration of 0.
    const auto t = std::chrono::system_clock::now();
    for (Condition c : {Condition::DossierEtFichiersEnLecture, Condition::DossierEnLecture,
                        Condition::DisquePlein}) {
        test::ProgrammeTemp p;
        p.dossier.ecrit("Bilans/0000_elv.txt", kEleve);
        // A result is appended to the file in place, with no temporary file and no rename, so the
        // rights of the file decide and not those of the folder.
        const bool ajoute = SousCondition(p.bilans(), c, [&] {
            return AjouteResultat(FichierEleve(0, 0), "ZOZIL_001", "a", ligne, t, t);
        });
        const std::string apres = p.dossier.lit("Bilans/0000_elv.txt");
        // A folder that cannot be written still lets a writable file take its line.
        if (c == Condition::DossierEnLecture) {
            EXPECT_TRUE(ajoute);
            EXPECT_EQ(apres, kEleve + LigneResultat(DateResultat(t), "ZOZIL_001", "a", ligne, 0));
        } else {
            EXPECT_FALSE(ajoute) << Nom(c);
            // No first half of a line may remain, as the next append would be glued to it.
            EXPECT_EQ(apres, kEleve) << Nom(c);
            // The cause stays available after the call, for the caller to build its message from.
            EXPECT_NE(DerniereErreurEcriture(), 0);
        }
    }
}

TEST(EchecsEcriture, UnFichierIllisibleNEstPasRemplaceParUnTexteVide) {
    test::ProgrammeTemp p;
    p.dossier.ecrit("Bilans/0000_elv.txt", kEleve);
    p.dossier.ecrit("Bilans/00___grp.txt", kGroupe);
    p.dossier.ecrit("Bilans/param.txt", kParametres);
    const auto avant = Contenu(p.bilans());
    // The owner loses the read right too, so an existing file must be told apart from a missing or
    // empty one.
    for (const char* f : {"0000_elv.txt", "00___grp.txt", "param.txt"})
        fs::permissions(p.bilans() / f, fs::perms::none);
    // The folder can be written, the files cannot be read: nothing is rewritten.
    fs::permissions(p.bilans(), fs::perms::all, fs::perm_options::add);
    test::RecueilMessages recueil;
    {
        test::SansDroitsRoot droits;
        EXPECT_FALSE(EcritEleve(FichierEleve(0, 0), "Tom", ""));
        // The change would replace the whole text. If a failed read passed for an empty file, this
        // would wipe the group's settings.
        EXPECT_FALSE(ModifieFichierGroupe(0, [](std::string& t) {
            t = "[NOM]x";
            return true;
        }));
        EXPECT_FALSE(EcritParametre("[ASTUCE]", "0"));
        // An unreadable group is a group all the same: it is not made anew.
        EXPECT_TRUE(GroupeExiste(0));
        EXPECT_TRUE(CreeGroupeParDefaut(0));
        // Success here means that the file is already there: nothing is created, as the comparison
        // at the end confirms.
        EXPECT_TRUE(CreeParametresParDefaut());
    }
    // The read right must be back before Contenu compares the files.
    for (const char* f : {"0000_elv.txt", "00___grp.txt", "param.txt"})
        fs::permissions(p.bilans() / f, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(p.bilans(), fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(Contenu(p.bilans()), avant);
    // The three refused writes come first and report in turn. The number is a minimum, so later
    // calls may add messages of their own.
    ASSERT_GE(recueil.messages.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(CommencePar(recueil.messages[i].texte, "Impossible de lire "))
            << recueil.messages[i].texte;
}
