// The publisher's tool for signed updates:
//   publie_maj cles SECRET                 makes a key pair: the secret key goes to the file
//                                          SECRET (readable by its owner alone), the line for
//                                          installation.txt is printed
//   publie_maj archive SOURCE LISTE E-0004.zip DATE [COMMENTAIRE] [--signe SECRET]
//                                          builds the archive from the folder SOURCE and the
//                                          list of its files (one a line, "-" to delete one)
//   publie_maj signe E-0004.zip SECRET     writes E-0004.zip.sig
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/fichiers.h"
#include "app/texte.h"
#include "updater/publication.h"
#include "updater/signature.h"

namespace {

namespace fs = std::filesystem;
using namespace voliane;

// Returns 2 for a wrong command line, where echec returns 1 for a failed operation, so main can
// return either call directly.
int usage() {
    std::cerr << "Usage :\n"
                 "  publie_maj cles FICHIER_SECRET\n"
                 "  publie_maj archive SOURCE LISTE ARCHIVE.zip DATE [COMMENTAIRE] "
                 "[--signe FICHIER_SECRET]\n"
                 "  publie_maj signe ARCHIVE.zip FICHIER_SECRET\n";
    return 2;
}

// Messages are built in Windows-1252, hence the \x escapes in the literals, and become UTF-8 only
// here, on their way to the terminal.
int echec(const std::string& erreurCp1252) {
    std::cerr << Cp1252VersUtf8(erreurCp1252) << "\n";
    return 1;
}

bool litSecret(const fs::path& f, std::string& secret) {
    if (!LitFichier(f, secret))
        return false;
    // The cles command ends the file with a newline, which must not reach SigneArchive as part of
    // the key.
    secret = SansEspaces(Remplace(Remplace(secret, "\r", ""), "\n", ""));
    return true;
}

// Shared by the signe command and by archive with --signe; its result is the program's exit code.
int signe(const fs::path& archive, const fs::path& fichierSecret) {
    std::string secret, erreur;
    if (!litSecret(fichierSecret, secret))
        return echec("Cl\xE9 secr\xE8te illisible : " + TexteDe(fichierSecret));
    if (!SigneArchive(archive, secret, erreur))
        return echec(erreur);
    std::cout << "Signature : " << FichierSignature(archive).string() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "cles") {
        const ClesPublication c = CreeClesPublication();
        if (c.secrete.empty())
            return echec("libsodium ne d\xE9marre pas.");
        // O_EXCL makes the call fail when the file exists, so a secret key already there is never
        // overwritten. The 0600 mode applies from creation, leaving no moment when others could
        // read the file.
        const int fd = ::open(a[1].c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return echec("Le fichier " + Utf8VersCp1252(a[1]) +
                         " existe d\xE9j\xE0 ou ne peut pas \xEAtre cr\xE9\xE9.");
        const std::string texte = c.secrete + "\n";
        // A partial write counts as a failure too, since a truncated key would be useless.
        const bool bon =
            ::write(fd, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
        ::close(fd);
        // The literal is split after \xE9 because a hex escape takes in every hex digit that
        // follows, and the "c" of "crite" is one.
        if (!bon)
            return echec("La cl\xE9 secr\xE8te n'a pas pu \xEAtre \xE9"
                         "crite.");
        // The public key is printed only once the secret one is written, so a publisher never
        // installs a key whose other half was not saved.
        std::cout << "[cle_publique_maj]" << c.publique << "\n";
        return 0;
    }
    if (a.size() == 3 && a[0] == "signe")
        return signe(a[1], a[2]);
    if (a.size() >= 5 && a[0] == "archive") {
        DemandeArchive d;
        d.source = a[1];
        d.archive = a[3];
        d.date = Utf8VersCp1252(a[4]);
        fs::path secret;
        // After DATE, --signe takes the argument that follows it, and the first other argument is
        // the comment; another one after a non-empty comment is a usage error.
        for (size_t i = 5; i < a.size(); ++i) {
            if (a[i] == "--signe" && i + 1 < a.size())
                secret = a[++i];
            else if (d.commentaire.empty())
                d.commentaire = Utf8VersCp1252(a[i]);
            else
                return usage();
        }
        std::ifstream liste(a[2]);
        if (!liste)
            return echec("Liste illisible : " + Utf8VersCp1252(a[2]));
        for (std::string l; std::getline(liste, l);)
            d.liste.push_back(Utf8VersCp1252(l));
        std::string erreur;
        if (!ConstruitArchive(d, erreur))
            return echec(erreur);
        std::cout << "Archive : " << d.archive.string() << "\n";
        // Signing comes last because it needs the finished archive. If it fails, the exit code is
        // 1 even though the archive was built.
        return secret.empty() ? 0 : signe(d.archive, secret);
    }
    return usage();
}
