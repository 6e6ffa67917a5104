/*
 * File access that tolerates paths written with another case or with Windows separators. Most
 * functions first pass their path through ResoutChemin, which looks for the entry really on disk.
 * Saves go through EcritureAtomique: a temporary file beside the target, filled by Ajoute, then
 * renamed over it by Termine. NettoieTemporaires later reads the names given to these files to
 * remove those whose writer has gone. Failed writes leave their cause in a per-thread variable
 * that the message functions read, so report a failure from the same thread, before another one
 * replaces it.
 */
#include "app/fichiers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>

#include "app/messages.h"
#include "app/texte.h"

namespace voliane {

fs::path CheminDe(std::string_view texte) {
    // Separators are changed before the conversion to UTF-8, the encoding of names on disk.
    return fs::path(Cp1252VersUtf8(Remplace(texte, "\\", "/")));
}

std::string TexteDe(const fs::path& chemin) {
    return Utf8VersCp1252(chemin.generic_string());
}

std::string TexteDossier(const fs::path& dossier) {
    std::string t = TexteDe(dossier);
    // The root "/" already ends with a separator and must not become "//".
    if (!FinitPar(t, "/"))
        t += '/';
    return t;
}

// Follows the path one component at a time and, where the exact name is missing, scans the folder
// for one that is equal ignoring case: "/srv/bases/Mots.txt" can give "/srv/Bases/mots.txt". A
// path comes back even when nothing matches, so callers still have to test the result.
fs::path ResoutChemin(const fs::path& chemin) {
    std::error_code ec;
    // An exact match wins and saves the folder scans.
    if (chemin.empty() || fs::exists(chemin, ec))
        return chemin;
    bool premier = chemin.root_path().empty();
    fs::path resolu = chemin.root_path();
    bool manquant = false;
    for (const auto& composant : chemin.relative_path()) {
        const std::string nom = composant.string();
        fs::path essai = (premier ? fs::path() : resolu) / composant;
        premier = false;
        // Past the first missing component the rest is kept as written, so a new file goes
        // into the existing folder whatever the case its path gives that folder.
        if (manquant || nom.empty() || nom == "." || nom == ".." || fs::exists(essai, ec)) {
            resolu = essai;
            continue;
        }
        const fs::path dossier = resolu.empty() ? fs::path(".") : resolu;
        const std::string cible = Utf8VersCp1252(nom);
        // Taken as missing until an entry matches; if none does, the remaining components are
        // added without a search.
        manquant = true;
        for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
            const std::string candidat = it->path().filename().string();
            if (EgalSansCasse(Utf8VersCp1252(candidat), cible)) {
                // If several entries differ only by case, the first one the folder lists is taken,
                // and that order is not defined.
                essai = resolu / candidat;
                manquant = false;
                break;
            }
        }
        resolu = essai;
    }
    return resolu;
}

bool FichierExiste(const fs::path& chemin) {
    const fs::path p = ResoutChemin(chemin);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return false;
    // A file that cannot be read counts as absent here; FichierLisibleOuAbsent is the one that
    // tells the two apart.
    return ::access(p.c_str(), R_OK) == 0;
}

bool DossierExiste(const fs::path& chemin) {
    std::error_code ec;
    return !chemin.empty() && fs::is_directory(ResoutChemin(chemin), ec);
}

void CopieSiPresent(const fs::path& source, const fs::path& cible) {
    if (!FichierExiste(source))
        return;
    std::string contenu;
    // The whole content passes through memory, and the copy gets the atomic save. A failure is not
    // returned to the caller.
    if (LitFichier(source, contenu))
        EcritFichierAtomique(cible, contenu);
}

void EffaceSiPresent(const fs::path& chemin) {
    if (!FichierExiste(chemin))
        return;
    // The error is dropped; a caller that must know tests again, as EnregistreCheminsInstallation
    // does.
    std::error_code ec;
    fs::remove(ResoutChemin(chemin), ec);
}

fs::path DossierParent(const fs::path& dossier) {
    fs::path p = dossier;
    // With a final separator the file name is empty and parent_path would only remove that
    // separator: "/opt/app/" must first become "/opt/app" to give "/opt".
    while (p.has_relative_path() && p.filename().empty())
        p = p.parent_path();
    if (!p.has_relative_path()) {
        Signale("L'application ne doit pas \xEAtre plac\xE9"
                "e dans la racine du disque mais "
                "dans un dossier !",
                "Probl\xE8me d'installation.", Icone::Erreur);
        return dossier;
    }
    return p.parent_path();
}

int CompteFichiers(const fs::path& dossier, std::string_view motif) {
    const bool tous = motif == "*.*";
    std::string extension;
    if (!tous) {
        size_t p = motif.rfind('.');
        // Only what follows the last dot of the pattern counts, and it is compared with exact
        // case: "*.txt" does not count "A.TXT", whereas ListeFichiers would list it.
        extension = p == std::string_view::npos ? std::string() : std::string(motif.substr(p + 1));
    }
    int n = 0;
    std::error_code ec;
    for (fs::directory_iterator it(ResoutChemin(dossier), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        if (tous) {
            ++n;
            continue;
        }
        const std::string nom = it->path().filename().string();
        size_t p = nom.rfind('.');
        if (p != std::string::npos && nom.substr(p + 1) == extension)
            ++n;
    }
    return n;
}

namespace {

// One value per thread, so a save in one thread does not overwrite the cause another is about to
// report.
thread_local int derniereErreur = 0;

// Keeps the cause of a failed write for the message that reports it.
bool echoue(int erreur) {
    // A failure that left no error number is kept as EIO, so its message still names a cause.
    derniereErreur = erreur ? erreur : EIO;
    return false;
}

std::string DescriptionErreur(const std::error_code& ec) {
    if (!ec)
        return "Erreur inconnue";
    // The qualification is needed: inside this namespace the overload being defined hides the one
    // that takes an int.
    return voliane::DescriptionErreur(ec.value());
}

} // namespace

// The system's description of a failure, in French for the usual ones: the C library's
// own texts depend on translations that a school computer may lack.
std::string DescriptionErreur(int erreur) {
    switch (erreur) {
    case EACCES:
    case EPERM:
        return "Permission refus\xE9"
               "e";
    case ENOENT:
        return "Fichier ou dossier introuvable";
    case ENOTDIR:
        return "Un \xE9l\xE9ment du chemin n'est pas un dossier";
    case EEXIST:
        return "Un fichier de ce nom existe d\xE9j\xE0";
    // A full disk, a used-up quota and a file over the size limit get the same answer for the
    // user.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Plus de place sur le disque";
    case EROFS:
        return "Disque en lecture seule";
    case ENAMETOOLONG:
        return "Nom trop long";
    case EINVAL:
        return "Nom incorrect";
    case EIO:
        return "Erreur d'entr\xE9"
               "e/sortie";
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENOTCONN:
        return "Le serveur ne r\xE9pond pas";
    case 0:
        return "Erreur inconnue";
    default:
        // The system's own text is converted, since messages are in Windows-1252.
        return Utf8VersCp1252(std::error_code(erreur, std::generic_category()).message());
    }
}

int DerniereErreurEcriture() {
    return derniereErreur;
}

void SignaleEchecEcriture(std::string_view quoi, const fs::path& fichier) {
    // The last sentence of the message rests on how the writers work: EcritureAtomique touches the
    // target only by the rename, and AjouteAuFichier cuts a partial addition back to the former
    // length.
    Signale("Impossible d'enregistrer " + std::string(quoi) + " dans le fichier :\r\n" +
                TexteDe(fichier) + "\r\nCause : " + DescriptionErreur(derniereErreur) +
                "\r\nCe qui \xE9tait d\xE9j\xE0 enregistr\xE9 n'a pas \xE9t\xE9 modifi\xE9.",
            "Probl\xE8me d'enregistrement", Icone::Avertissement);
}

// The cause shown is the one FichierLisibleOuAbsent has just stored. LitFichier stores none, so
// calling this after its failure alone would show an older cause.
void SignaleEchecLecture(std::string_view quoi, const fs::path& fichier) {
    Signale("Impossible de lire " + std::string(quoi) + " dans le fichier :\r\n" +
                TexteDe(fichier) + "\r\nCause : " + DescriptionErreur(derniereErreur) +
                "\r\nLe fichier est laiss\xE9 tel quel.",
            "Probl\xE8me de lecture", Icone::Avertissement);
}

bool FichierLisibleOuAbsent(const fs::path& chemin) {
    const fs::path p = ResoutChemin(chemin);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        // A missing file is a good answer, since there is nothing to lose by writing a new one.
        // False is kept for a file that exists but cannot be read.
        if (errno == ENOENT || errno == ENOTDIR)
            return true;
        return echoue(errno);
    }
    if (S_ISDIR(st.st_mode))
        return echoue(EISDIR);
    // Really opening the file tests every access rule, where the mode bits alone would not.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return echoue(errno);
    ::close(fd);
    return true;
}

bool CreeChemin(const fs::path& dossier) {
    std::error_code ec;
    if (dossier.empty())
        return false;
    if (DossierExiste(dossier))
        return true;
    // Folders that exist under another case are used, not made a second time.
    const fs::path cible = ResoutChemin(dossier);
    fs::create_directories(cible, ec);
    // create_directories may report no error and the folder still not be there, hence the second
    // test; the message then says "Erreur inconnue".
    if (ec || !fs::is_directory(cible, ec)) {
        Signale(DescriptionErreur(ec) +
                    "\r\nUne erreur est survenue lors de la tentative de cr\xE9"
                    "ation de :\r\n" +
                    TexteDe(dossier),
                "Probl\xE8me !", Icone::Avertissement);
        return false;
    }
    return true;
}

// Empties the folder depth first, then removes it. Errors are not reported: an entry that resists
// leaves its parent folders in place, since a folder that is not empty cannot be removed.
void SupprimeArborescence(const fs::path& dossier) {
    std::error_code ec;
    const fs::path p = ResoutChemin(dossier);
    // A link given as the starting folder is left alone as well, so its target is not emptied.
    if (!fs::is_directory(p, ec) || fs::is_symlink(p, ec))
        return;
    // A read-only folder would keep its entries: what lets them go is the folder's own write
    // permission.
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator it(p, ec), fin; !ec && it != fin; it.increment(ec)) {
        // An error of its own for each entry, so that one failure does not stop the removal of the
        // others.
        std::error_code e2;
        // A link goes, never what it points to, which may lie outside the tree.
        if (it->is_symlink(e2))
            fs::remove(it->path(), e2);
        else if (it->is_directory(e2))
            SupprimeArborescence(it->path());
        else
            fs::remove(it->path(), e2);
    }
    fs::remove(p, ec);
}

fs::path DossierTemporaire() {
    std::error_code ec;
    fs::path t = fs::temp_directory_path(ec);
    // The library reports an error when the configured folder does not exist or is not a folder.
    if (ec)
        t = "/tmp";
    return t;
}

fs::path DossierDocuments() {
    const char* home = std::getenv("HOME");
    // An empty HOME is treated like one that is not set.
    fs::path maison = home && *home ? fs::path(home) : DossierTemporaire();
    // The desktop's own setting, when there is one.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path fichier =
        (config && *config ? fs::path(config) : maison / ".config") / "user-dirs.dirs";
    // If the file is missing the loop reads no line and the fallbacks below apply.
    std::ifstream in(fichier);
    std::string ligne;
    while (std::getline(in, ligne)) {
        const std::string cle = "XDG_DOCUMENTS_DIR=\"";
        if (!CommencePar(ligne, cle))
            continue;
        std::string v = ligne.substr(cle.size());
        if (!v.empty() && v.back() == '"')
            v.pop_back();
        // A value of "$HOME/Textes" becomes the folder "Textes" of the home folder. The first
        // value that is not empty is returned without checking that it exists.
        v = Remplace(v, "$HOME", maison.string());
        if (!v.empty())
            return fs::path(v);
    }
    std::error_code ec;
    if (fs::is_directory(maison / "Documents", ec))
        return maison / "Documents";
    return maison;
}

bool CorrespondMotif(std::string_view nom, std::string_view motif) {
    // Iterative wildcard match with backtracking on the last "*".
    size_t n = 0, m = 0, etoile = std::string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() &&
            (motif[m] == '?' || Minuscule(static_cast<unsigned char>(motif[m])) ==
                                    Minuscule(static_cast<unsigned char>(nom[n])))) {
            ++n, ++m;
        } else if (m < motif.size() && motif[m] == '*') {
            // The star first stands for nothing; its place and the current character are kept for
            // a later retry.
            etoile = m++;
            reprise = n;
        } else if (etoile != std::string_view::npos) {
            // On a mismatch the last star takes one more character and the match restarts after
            // it. For "a.b.txt" against "a*.txt", the first dot matches, "b" does not match "t",
            // and the star grows until it holds ".b". As reprise only moves forward, the loop
            // ends.
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "abc" fits "abc*".
    while (m < motif.size() && motif[m] == '*')
        ++m;
    return m == motif.size();
}

std::vector<std::string> ListeFichiers(const fs::path& dossier, std::string_view motif) {
    std::vector<std::string> noms;
    std::error_code ec;
    for (fs::directory_iterator it(ResoutChemin(dossier), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2))
            continue;
        // Names are compared and returned in Windows-1252; CheminDe is the way back to a path.
        std::string nom = Utf8VersCp1252(it->path().filename().string());
        if (CorrespondMotif(nom, motif))
            noms.push_back(std::move(nom));
    }
    // The folder gives its entries in no defined order.
    std::sort(noms.begin(), noms.end(), MoinsTexte());
    return noms;
}

bool LitFichier(const fs::path& chemin, std::string& contenu) {
    // Cleared first, so the text is empty whenever the result is false.
    contenu.clear();
    const fs::path p = ResoutChemin(chemin);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return false;
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const auto taille = in.tellg();
    if (taille < 0)
        return false;
    contenu.resize(static_cast<size_t>(taille));
    in.seekg(0);
    in.read(contenu.data(), taille);
    // Keeps only what was really read, in case the file became shorter after its size was taken.
    contenu.resize(static_cast<size_t>(in.gcount()));
    return true;
}

namespace {

bool ecritTout(int fd, std::string_view contenu) {
    size_t fait = 0;
    // write may accept only part of the data, or be interrupted by a signal before writing; the
    // loop goes on from the first byte not yet written. On false, errno holds the cause and must
    // be read before any other call.
    while (fait < contenu.size()) {
        ssize_t n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        fait += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

namespace {

// The computer's name as it goes into a temporary file's name: no dot, no separator.
const std::string& nomPoste() {
    static const std::string nom = [] {
        // The zeroed buffer and the size less one keep the name terminated even if it is cut.
        char tampon[256] = {};
        if (::gethostname(tampon, sizeof tampon - 1) != 0 || !tampon[0])
            return std::string("poste");
        std::string r;
        // "salle-2.local" becomes "salle-2_local": a dot would shift the fields that
        // NettoieTemporaires separates at the dots.
        for (const char* c = tampon; *c; ++c)
            r += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '-') ? *c : '_';
        return r;
    }();
    return nom;
}

constexpr std::string_view SuffixeTemporaire = ".tmp";

} // namespace

EcritureAtomique::EcritureAtomique(const fs::path& chemin) : cible_(ResoutChemin(chemin)) {
    // The temporary file lives in the target's own folder because a rename cannot cross file
    // systems.
    dossier_ = cible_.parent_path();
    if (dossier_.empty())
        dossier_ = ".";
    static std::mt19937_64 graine{std::random_device{}()};
    int erreur = 0;
    // Only a name already taken is worth another try; any other error, such as a refused
    // permission, ends the loop at once.
    for (int essai = 0; essai < 20 && fd_ < 0; ++essai) {
        // ".name.pid@computer.random.tmp": who wrote it, so that the leftovers of a writer
        // that died can be told from the file of one still writing.
        std::string nom = ".";
        nom += cible_.filename().string();
        nom += '.';
        nom += std::to_string(::getpid());
        nom += '@';
        nom += nomPoste();
        nom += '.';
        nom += std::to_string(graine() % 1000000);
        nom += SuffixeTemporaire;
        temporaire_ = dossier_ / nom;
        // O_EXCL makes the creation fail if the name exists, so two writers cannot share one
        // temporary file.
        fd_ = ::open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        erreur = errno;
        if (fd_ < 0 && erreur != EEXIST)
            break;
    }
    if (fd_ < 0) {
        // The object stays usable with fd_ at -1: Ajoute and Termine then return false, and the
        // cause waits in DerniereErreurEcriture.
        echoue(erreur);
        return;
    }
    // Keep the target's permissions when it exists.
    struct stat st {};
    // Without this, replacing a file would reset its permissions to those of a new one.
    if (::stat(cible_.c_str(), &st) == 0)
        ::fchmod(fd_, st.st_mode & 07777);
}

EcritureAtomique::~EcritureAtomique() {
    // Still open means that Termine was not reached: the temporary file goes and the target keeps
    // its old content. After Termine or abandonne fd_ is -1 and nothing is left to undo.
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporaire_.c_str());
    }
}

// Takes the error as a value because close and unlink below may change errno.
void EcritureAtomique::abandonne(int erreur) {
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporaire_.c_str());
    echoue(erreur);
}

bool EcritureAtomique::Ajoute(std::string_view morceau) {
    // After one failure every later call fails too, so a caller may add many pieces and test only
    // Termine.
    if (fd_ < 0)
        return false;
    if (!ecritTout(fd_, morceau)) {
        abandonne(errno);
        return false;
    }
    ecrits_ += morceau.size();
#ifdef __linux__
    // A long file goes to disk as it is written: the closing fsync then waits only for its
    // end. A hint only; the fsync stays what makes the file durable.
    constexpr std::uint64_t Lot = 8 << 20;
    // lances_ is where the last request ended. With pieces of 3 MiB, the third brings 9 MiB
    // waiting, which are sent together; the next range starts at 9 MiB.
    if (ecrits_ - lances_ >= Lot) {
        ::sync_file_range(fd_, static_cast<off_t>(lances_), static_cast<off_t>(ecrits_ - lances_),
                          SYNC_FILE_RANGE_WRITE);
        lances_ = ecrits_;
    }
#endif
    return true;
}

bool EcritureAtomique::Termine() {
    if (fd_ < 0)
        return false;
    // The data must be on disk before the rename; otherwise a power cut could leave the final name
    // on an incomplete file.
    if (::fsync(fd_) != 0) {
        abandonne(errno);
        return false;
    }
    const int fd = fd_;
    // Cleared before the close, so the destructor cannot close the same number again, which may by
    // then belong to another file.
    fd_ = -1;
    // A close may still report a late write error, on a network disk for instance; the rename is
    // then not tried and the target stays as it was.
    if (::close(fd) != 0 || ::rename(temporaire_.c_str(), cible_.c_str()) != 0) {
        const int erreur = errno;
        ::unlink(temporaire_.c_str());
        return echoue(erreur);
    }
    // Make the rename itself durable.
    int dfd = ::open(dossier_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the folder is not an error for the caller: the new content is already in
    // place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool EcritFichierAtomique(const fs::path& chemin, std::string_view contenu) {
    EcritureAtomique e(chemin);
    // If Ajoute fails, Termine is not called and no partial content takes the target's name.
    return e.Ajoute(contenu) && e.Termine();
}

// Removes the abandoned temporary files directly inside a folder and returns how many went. A file
// is deleted only if its name has the exact form given by EcritureAtomique and its writer is gone
// or, when that cannot be checked, the file is over an hour old.
int NettoieTemporaires(const fs::path& dossier, std::int64_t maintenant) {
    int retires = 0;
    std::error_code ec;
    for (fs::directory_iterator it(ResoutChemin(dossier), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2) || it->is_symlink(e2))
            continue;
        const std::string nom = it->path().filename().string();
        if (nom.size() < 8 || nom[0] != '.' || !FinitPar(nom, SuffixeTemporaire))
            continue;
        // ".name.<writer>.<random>.tmp"; the writer is "pid@computer", or the pid alone in
        // the names of earlier versions.
        const std::string corps = nom.substr(1, nom.size() - 1 - SuffixeTemporaire.size());
        const size_t p1 = corps.rfind('.');
        if (p1 == std::string::npos || p1 == 0)
            continue;
        const std::string hasard = corps.substr(p1 + 1);
        const size_t p2 = corps.rfind('.', p1 - 1);
        if (p2 == std::string::npos || p2 == 0)
            continue;
        const std::string ecrivain = corps.substr(p2 + 1, p1 - p2 - 1);
        const size_t arobase = ecrivain.find('@');
        // Without "@" the position is npos and the whole field is taken as the pid.
        const std::string pid = ecrivain.substr(0, arobase);
        auto chiffres = [](const std::string& t) {
            return !t.empty() && t.size() <= 10 &&
                   std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        // Digits are required in both fields, which leaves other hidden ".tmp" files alone and
        // gives std::stol a number to read.
        if (!chiffres(hasard) || !chiffres(pid))
            continue;
        bool perime;
        if (arobase != std::string::npos && ecrivain.substr(arobase + 1) == nomPoste()) {
            // This computer's writer: its file goes once the process is gone, not before.
            const long n = std::stol(pid);
            // Signal 0 sends nothing and only tests the process. ESRCH alone means that it is
            // gone; a refusal means that it runs under another user, so its file stays. This
            // process's own files stay too, since a save may be under way.
            perime =
                n > 0 && n != ::getpid() && ::kill(static_cast<pid_t>(n), 0) != 0 && errno == ESRCH;
        } else {
            // Another computer's writer, or one of unknown origin: a save takes a moment,
            // so a file left an hour ago belongs to no one any more.
            const std::int64_t date = DateModification(it->path());
            // A date of -1, for a file that has just vanished, or one in the future does not count
            // as old.
            perime = date >= 0 && maintenant - date > 3600;
        }
        if (!perime)
            continue;
        // False without an error means that someone else removed the file first; it is not
        // counted.
        if (fs::remove(it->path(), e2))
            ++retires;
    }
    return retires;
}

bool AjouteAuFichier(const fs::path& chemin, std::string_view contenu) {
    const fs::path cible = ResoutChemin(chemin);
    // With O_APPEND each write goes to the end the file has at that moment, even if another
    // program has added to it since the opening.
    int fd = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return echoue(errno);
    struct stat avant {};
    ::fstat(fd, &avant);
    bool bon = ecritTout(fd, contenu);
    // Kept at once, since the truncation and the close may change errno; it is used only when the
    // write failed.
    int erreur = errno;
    // A write cut off half way (a full disk) must not leave half a line for the next one
    // to join.
    if (!bon)
        (void)::ftruncate(fd, avant.st_size);
    // An error at the close counts only after a good write, so it does not replace the first
    // cause.
    if (::close(fd) != 0 && bon) {
        bon = false;
        erreur = errno;
    }
    return bon || echoue(erreur);
}

std::int64_t DateModification(const fs::path& chemin) {
    struct stat st {};
    // -1 stands for a file that is missing or out of reach; callers have to test for it before
    // comparing dates.
    if (::stat(ResoutChemin(chemin).c_str(), &st) != 0)
        return -1;
    return static_cast<std::int64_t>(st.st_mtime);
}

} // namespace voliane
