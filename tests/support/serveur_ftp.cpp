/*
 * Provides the far end for FTP tests: a Python server in a child process, and a socket that
 * listens without answering. Two pipes tie the child to the test: the constructor reads the port
 * from its standard output, and the destructor closes its standard input to ask it to end. A
 * failed start leaves the port at 0, so Pret must be checked before Hote is used.
 */
#include "support/serveur_ftp.h"

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace voliane::test {

namespace {

// Starts arguments[0], a full path because execv does not search PATH, and returns the child's
// pid. The parent closes the child's pipe ends, so a child that dies, or whose execv fails, shows
// up as end of file on sortie.
int lance(const std::vector<std::string>& arguments, int* entree, int* sortie) {
    int versEnfant[2], depuisEnfant[2];
    if (::pipe(versEnfant) != 0 || ::pipe(depuisEnfant) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(versEnfant[0], 0);
        ::dup2(depuisEnfant[1], 1);
        ::close(versEnfant[1]);
        ::close(depuisEnfant[0]);
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(versEnfant[0]);
    ::close(depuisEnfant[1]);
    *entree = versEnfant[1];
    *sortie = depuisEnfant[0];
    return pid;
}

} // namespace

ServeurFtp::ServeurFtp(const Options& o) {
    std::vector<std::string> args = {
        "/usr/bin/python3", VOLIANE_SOURCE_DIR "/tests/support/serveur_ftp.py",
        "--racine",         o.racine.string(),
        "--utilisateur",    o.utilisateur,
        "--mot-passe",      o.motPasse};
    if (!o.certificat.empty())
        args.insert(args.end(), {"--certificat", o.certificat.string(), "--cle", o.cle.string()});
    if (!o.coupe.empty())
        args.insert(args.end(), {"--coupe", o.coupe});
    int sortie = -1;
    pid_ = lance(args, &entree_, &sortie);
    if (pid_ < 0)
        return;
    // The port on the first line, within a bounded wait.
    std::string ligne;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The line may arrive in pieces, so they are joined until a newline. Each poll waits 200 ms at
    // most, which lets the 20 second limit apply to a silent child.
    while (std::chrono::steady_clock::now() < fin && ligne.find('\n') == std::string::npos) {
        pollfd p{sortie, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0)
            continue;
        char c[64];
        const ssize_t n = ::read(sortie, c, sizeof c);
        if (n <= 0)
            break;
        ligne.append(c, static_cast<size_t>(n));
    }
    ::close(sortie);
    // atoi stops at the newline, so "2121\n" gives 2121; an empty line gives 0, which Pret reports
    // as not ready.
    port_ = std::atoi(ligne.c_str());
}

ServeurFtp::~ServeurFtp() {
    if (entree_ >= 0)
        ::close(entree_); // the server ends when its input closes
    if (pid_ <= 0)
        return;
    // Allows about 2 seconds (100 waits of 20 ms) for a normal end before killing. Both ways go
    // through waitpid, so no zombie stays behind.
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

// The port is left at 0 in the address, so the system picks a free one and getsockname reads it
// back. Nothing calls accept: the kernel completes connections from the backlog, and the client
// then waits for a greeting that does not come.
ServeurMuet::ServeurMuet() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::listen(socket_, 4) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &l) == 0)
        port_ = ntohs(a.sin_port);
}

ServeurMuet::~ServeurMuet() {
    if (socket_ >= 0)
        ::close(socket_);
}

bool CreeCertificat(const std::filesystem::path& dossier, std::filesystem::path& certificat,
                    std::filesystem::path& cle) {
    certificat = dossier / "serveur.pem";
    cle = dossier / "serveur.key";
    const std::string commande =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        cle.string() + "' -out '" + certificat.string() + "' >/dev/null 2>&1";
    return std::system(commande.c_str()) == 0;
}

} // namespace voliane::test
