#pragma once
// The download phase of an update run: every archive of the server's update folder that
// this installation has not fetched yet goes into the update folder, with a running log
// shown on screen and appended to the year's log file.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "net/ftp.h"

namespace voliane {

struct ParametresTelechargement {
    ConnexionFtp connexion;
    std::string dossierServeur;         // "\" turned into "/"
    std::filesystem::path dossierCible; // the update folder
    std::string filtre = "E-|";         // name prefixes, each followed by "|"
    std::filesystem::path fichierEtat;  // the names already downloaded
};

// From the settings file of programme/Ressources/FTP (empty values when it is missing:
// the connection then fails and says so) and the installation's connection settings.
ParametresTelechargement PrepareTelechargement(const std::filesystem::path& programme);

// "LOG_Historique_" + year + ".txt" of the folder.
std::filesystem::path JournalTelechargement(const std::filesystem::path& dossier, std::time_t t);
// The size a log line announces: 1 + the whole part of bytes / 1000.
std::string TailleKoctets(std::uint64_t octets);

// The names downloaded so far (non-empty lines) and the rewrite, sorted ignoring case.
std::vector<std::string> LitListeNoms(const std::filesystem::path& fichier);
bool EcritListeTelechargees(const std::filesystem::path& fichier, std::vector<std::string> noms);

class Telechargement {
  public:
    // Shown on screen (every line) as it happens; the lines marked also go to the file.
    using Ecran = std::function<void(const std::string& ligne)>;
    // Which file is arriving (its index among n) and how far.
    using Avancement =
        std::function<void(int index, int n, std::uint64_t fait, std::uint64_t total)>;

    Telechargement(ParametresTelechargement p, Ecran ecran);

    // The opening lines.
    void Ouverture(std::time_t maintenant = std::time(nullptr));
    // The whole download; true when every step succeeded. May run on a worker thread.
    bool Telecharge(const Avancement& avancement = {});
    // The window closes: the separator line.
    void Fermeture();
    // Asked from another thread: the transfer under way stops, nothing more is fetched.
    void Arrete() { arret_ = true; }

    // ActualiseEtat.
    void Journal(const std::string& ligne, bool fichier);

  private:
    ParametresTelechargement p_;
    Ecran ecran_;
    std::atomic<bool> arret_{false};
};

} // namespace voliane
