#pragma once
// A real FTP server (pyftpdlib) serving a folder on 127.0.0.1, started and stopped by the
// test itself on a port the system picks.

#include <filesystem>
#include <string>

namespace voliane::test {

class ServeurFtp {
  public:
    struct Options {
        std::filesystem::path racine;
        std::string utilisateur = "ecole";
        std::string motPasse = "secret";
        std::filesystem::path certificat; // with cle: explicit TLS offered
        std::filesystem::path cle;
        std::string coupe; // a file whose transfers stop half way
    };
    explicit ServeurFtp(const Options& o);
    explicit ServeurFtp(const std::filesystem::path& racine) : ServeurFtp(Avec(racine)) {}
    static Options Avec(const std::filesystem::path& racine) {
        Options o;
        o.racine = racine;
        return o;
    }
    ~ServeurFtp();
    ServeurFtp(const ServeurFtp&) = delete;
    ServeurFtp& operator=(const ServeurFtp&) = delete;

    bool Pret() const { return port_ > 0; }
    int Port() const { return port_; }
    std::string Hote() const { return "127.0.0.1:" + std::to_string(port_); }

  private:
    int pid_ = -1;
    int entree_ = -1;
    int port_ = 0;
};

// A server that takes connections on 127.0.0.1 and never says a word, as a dead one does.
class ServeurMuet {
  public:
    ServeurMuet();
    ~ServeurMuet();
    ServeurMuet(const ServeurMuet&) = delete;
    ServeurMuet& operator=(const ServeurMuet&) = delete;
    bool Pret() const { return port_ > 0; }
    std::string Hote() const { return "127.0.0.1:" + std::to_string(port_); }

  private:
    int socket_ = -1;
    int port_ = 0;
};

// A self-signed certificate for 127.0.0.1 made with openssl into the folder; false when it
// could not be made.
bool CreeCertificat(const std::filesystem::path& dossier, std::filesystem::path& certificat,
                    std::filesystem::path& cle);

} // namespace voliane::test
