// Result lines appended by real processes at the same moment as other appends and as
// rewrites of the pupil's name.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <set>

#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/eleves.h"
#include "pupils/resultats.h"
#include "support/fixtures.h"

extern char** environ;

using namespace voliane;

namespace {

// Started again by the tests below with VOLIANE_AIDE set, this program is one writer and
// does nothing else.
const struct Ecrivain {
    Ecrivain() {
        const char* role = std::getenv("VOLIANE_AIDE");
        if (!role)
            return;
        const int n = std::atoi(std::getenv("VOLIANE_AIDE_N"));
        const std::string marque = std::getenv("VOLIANE_AIDE_MARQUE");
        std::vector<std::filesystem::path> fichiers;
        for (const char* v : {"VOLIANE_AIDE_F1", "VOLIANE_AIDE_F2"})
            if (const char* f = std::getenv(v))
                fichiers.emplace_back(f);
        // A random pause of up to that many microseconds between two writes, so that they
        // meet the other writer's at every moment of its work.
        const char* pause = std::getenv("VOLIANE_AIDE_PAUSE");
        std::mt19937 hasard(static_cast<unsigned>(::getpid()));
        const int pauseMax = pause ? std::atoi(pause) : 0;
        bool bon = true;
        const auto t = std::chrono::system_clock::now();
        for (int i = 0; i < n; ++i)
            for (const auto& f : fichiers) {
                if (pauseMax > 0)
                    ::usleep(static_cast<useconds_t>(hasard() % static_cast<unsigned>(pauseMax)));
                if (std::string(role) == "ajoute")
                    bon = AjouteResultat(f, "ZOZIL_001", marque,
                                         "[N]1|[M]" + std::to_string(i) + "|[J]1|[F]0", t, t) &&
                          bon;
                else
                    bon = EcritEleve(f, marque + std::to_string(i), "AB12") && bon;
            }
        std::_Exit(bon ? 0 : 3);
    }
} ecrivain;

pid_t lance(const std::string& role, const std::string& marque, int n,
            const std::vector<std::filesystem::path>& fichiers, int pause = 0) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("VOLIANE_AIDE=" + role);
    env.push_back("VOLIANE_AIDE_MARQUE=" + marque);
    env.push_back("VOLIANE_AIDE_N=" + std::to_string(n));
    env.push_back("VOLIANE_AIDE_PAUSE=" + std::to_string(pause));
    for (size_t i = 0; i < fichiers.size(); ++i)
        env.push_back("VOLIANE_AIDE_F" + std::to_string(i + 1) + "=" + fichiers[i].string());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {exe.data(), nullptr};
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    return pid;
}

void attend(pid_t pid) {
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
}

// The [M] values of the lines of one writer; every line must be whole.
std::set<long> lignesDe(const std::filesystem::path& f, const std::string& marque) {
    std::set<long> vus;
    for (const auto& l : LignesFichier(f)) {
        if (!EstLigneResultat(l))
            continue;
        const Resultat r = LitResultat(l);
        EXPECT_EQ(l, "[DT]" + r.date + "|[ID]ZOZIL_001|[EX]" + r.exercice + "|[N]1|[M]" + r.items +
                         "|[J]1|[F]0|[TP]0");
        if (r.exercice == marque)
            vus.insert(r.Items());
    }
    return vus;
}

std::set<long> jusqua(int n) {
    std::set<long> s;
    for (int i = 0; i < n; ++i)
        s.insert(i);
    return s;
}

} // namespace

TEST(Concurrence, DeuxProgrammesAjoutentDansLeMemeDossier) {
    test::DossierTemp d;
    const auto f1 = d / "0100_elv.txt", f2 = d / "0101_elv.txt";
    d.ecrit("0100_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
    const int n = 400;
    // Each appends to both files, so the two files are written by both at once.
    const pid_t a = lance("ajoute", "a", n, {f1, f2});
    const pid_t b = lance("ajoute", "b", n, {f2, f1});
    attend(a);
    attend(b);
    for (const auto& f : {f1, f2}) {
        EXPECT_EQ(lignesDe(f, "a"), jusqua(n)) << f;
        EXPECT_EQ(lignesDe(f, "b"), jusqua(n)) << f;
    }
    EXPECT_EQ(NomEleve(f1), "Lucie");
}

TEST(Concurrence, UnResultatAjoutePendantUnRenommageEstGarde) {
    test::DossierTemp d;
    const auto f = d / "0200_elv.txt";
    d.ecrit("0200_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
    // Every append waits for the rename in progress, never gives up, and no rename drops
    // a line appended before it.
    const int ajouts = 3000, renommages = 1500;
    const pid_t a = lance("ajoute", "a", ajouts, {f}, 100);
    const pid_t r = lance("renomme", "Nom", renommages, {f});
    attend(a);
    attend(r);
    EXPECT_EQ(lignesDe(f, "a"), jusqua(ajouts));
    const std::string t = ChargeTexte(f);
    EXPECT_TRUE(CommencePar(t, "[_NOM]Nom" + std::to_string(renommages - 1) + "\r\n[_MOP]AB12\r\n"))
        << t.substr(0, 60);
}
