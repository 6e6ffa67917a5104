#pragma once
// The FTP client both programs use: passive mode, binary transfers, no proxy, a connect
// timeout and a stalled-transfer limit so a dead server never hangs a window, and TLS when
// the installation asks for it. Errors are libcurl's numbers, which the messages show.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

enum class TlsFtp { Non, Essayer, Exiger };

// How to reach the server: the values of the settings file and the installation's own.
struct ConnexionFtp {
    std::string hote; // "ftp.example.org" or "127.0.0.1:2121"
    std::string utilisateur;
    std::string motPasse;
    TlsFtp tls = TlsFtp::Non;
    std::string autorites; // a file of trusted certificates for TLS; "" for the system's
    long delaiConnexionMs = 15000;
    long delaiBlocageS = 30; // a transfer that moves nothing for that long fails
};

// The installation's settings "[ftp_tls]" ("essayer", "exiger"), "[ftp_autorites]",
// "[ftp_delai_connexion]" (milliseconds) and "[ftp_delai_blocage]" (seconds), around the
// server and account given.
ConnexionFtp ReglagesConnexion(const std::filesystem::path& programme, std::string hote,
                               std::string utilisateur, std::string motPasse);

// A host name, an IPv4 address or a bracketed IPv6 one, with an optional port: nothing that
// could change what the address means.
bool EstHoteValide(std::string_view hote);
// A file name without any folder, as a server listing may give: no "/", "\", "..", drive or
// control character.
bool EstNomFichierSimple(std::string_view nom);

struct EntreeFtp {
    std::string nom;
    std::uint64_t taille = 0;
    bool tailleConnue = false; // the listing gave it
    bool dossier = false;
};
// The lines of an MLSD answer, and of a LIST answer in the usual Unix form.
std::vector<EntreeFtp> AnalyseListeMlsd(std::string_view texte);
std::vector<EntreeFtp> AnalyseListeUnix(std::string_view texte);

// Told how far a transfer is; returning false stops it.
using ProgressionFtp = std::function<bool(std::uint64_t fait, std::uint64_t total)>;

class ClientFtp {
  public:
    explicit ClientFtp(ConnexionFtp c);
    ~ClientFtp();
    ClientFtp(const ClientFtp&) = delete;
    ClientFtp& operator=(const ClientFtp&) = delete;

    // Each returns false on failure and leaves the cause in Erreur().
    bool OuvreSession();
    bool Connecte();
    // The folder ("/bilans/", "maj", "") becomes the current one when the server has it.
    bool ChangeDossier(std::string_view dossier);
    bool Liste(std::vector<EntreeFtp>& entrees);
    bool Envoie(const std::filesystem::path& local, std::string_view nom,
                const ProgressionFtp& progression = {});
    // Fetches into local; the bytes go to a temporary name beside it, which takes the real
    // name only once complete (and of the size expected, when known).
    bool Recoit(std::string_view nom, const std::filesystem::path& local,
                std::int64_t tailleAttendue = -1, const ProgressionFtp& progression = {});
    void Ferme();
    int Erreur() const { return erreur_; }
    // Asked during every exchange (connection and listing included): true stops it at once.
    void DefinitArret(std::function<bool()> arret) { arret_ = std::move(arret); }

  private:
    std::string adresse(std::string_view nom) const;
    void prepare(const ProgressionFtp* progression);

    ConnexionFtp c_;
    void* curl_ = nullptr;
    std::string dossier_; // the current folder as a URL path, ending with "/"
    int erreur_ = 0;
    std::function<bool()> arret_;
    ProgressionFtp suivi_; // what libcurl calls: the transfer's progress and the stop
};

// " 67" or "-1": how the messages write an error number, a space before a number that is
// not negative.
std::string NumeroErreur(int erreur);

} // namespace voliane
