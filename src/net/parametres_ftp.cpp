/*
 * Turns the seven connection values into tagged text, scrambles that text with the key
 * CleConnexion gives for the programme folder, and stores it in one file; loading runs the same
 * steps backwards. Values are matched to keys by position in ClesParametresFtp, so both directions
 * depend on that array's order. Reading and writing must be given the same programme folder, since
 * the key comes from it.
 */
#include "net/parametres_ftp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/crypte.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane {

fs::path FichierParametresFtp(const fs::path& ressources) {
    return ResoutChemin(ressources / "FTP" / "rw_ftp.dat");
}

// A host of "ftp.example.org" gives the line "[HOTE]ftp.example.org" and CR LF; a value left empty
// by SansEspaces gives no line at all.
std::string TexteParametresFtp(const ValeursFtp& valeurs) {
    std::string texte;
    for (size_t i = 0; i < ClesParametresFtp.size(); ++i) {
        const std::string v = SansEspaces(valeurs[i]);
        if (!v.empty())
            texte += std::string(ClesParametresFtp[i]) + v + std::string(CRLF);
    }
    return texte;
}

bool EnregistreParametresFtp(const fs::path& ressources, const fs::path& programme,
                             const ValeursFtp& valeurs) {
    const fs::path fichier = FichierParametresFtp(ressources);
    if (!CreeChemin(fichier.parent_path()))
        return false;
    // The file holds the account's password: created for its owner alone before anything
    // is written into it, and the atomic rewrite keeps those rights.
    const int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The mode given to open counts only when the file is created, so fchmod also narrows one that
    // already existed. A failed open does not end the save: the result is that of the atomic write
    // below.
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    const std::string texte = TexteParametresFtp(valeurs);
    const std::string brouille = CrypteTexte(texte, CleConnexion(programme));
    return EcritFichierAtomique(fichier, brouille.empty() ? brouille : brouille + "\r\n");
}

std::string LitTexteParametresFtp(const fs::path& ressources, const fs::path& programme) {
    std::string contenu;
    if (!LitFichier(FichierParametresFtp(ressources), contenu))
        return "";
    // Only the non-empty lines count, whatever the line ends.
    std::string brouille;
    // Joining the pieces also drops the CR LF that saving adds after the scrambled text.
    for (std::string& ligne : Decoupe(Remplace(contenu, "\r", ""), "\n"))
        brouille += ligne;
    return DecrypteTexte(brouille, CleConnexion(programme));
}

ValeursFtp ChargeParametresFtp(const fs::path& ressources, const fs::path& programme) {
    const std::string texte = LitTexteParametresFtp(ressources, programme);
    ValeursFtp v;
    for (size_t i = 0; i < ClesParametresFtp.size(); ++i)
        v[i] = LitCle(ClesParametresFtp[i], texte);
    return v;
}

} // namespace voliane
