/*
 * Lists and extracts zip archives through libzip. Init remembers the path and reads the entry
 * names and the comment; Decompress opens the archive at that path again, so Init must come first.
 * Each selected entry passes the name, link and folder checks before its content is written, and
 * one that fails is noted in refusees_ while the loop goes on. info_ serves both methods: Init
 * fills it with the names, and Decompress replaces them with its own account.
 */
#include "updater/cczip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>

#include "app/fichiers.h"
#include "app/texte.h"
#include "updater/chemin_sur.h"

namespace voliane {

namespace {

// For an entry made on Unix, the upper 16 bits of the external attributes hold the file mode. For
// example 0xA1FF0000 shifted by 16 is octal 120777, whose type part 120000 is S_IFLNK.
bool estLien(zip_t* z, zip_uint64_t i) {
    zip_uint8_t systeme = 0;
    zip_uint32_t attributs = 0;
    if (zip_file_get_external_attributes(z, i, 0, &systeme, &attributs) != 0)
        return false;
    return systeme == ZIP_OPSYS_UNIX && ((attributs >> 16) & S_IFMT) == S_IFLNK;
}

// Only the run bit is taken from the archive: a stored 0100750 gives 0755 and 0100640 gives 0644.
// Other stored bits, such as set-user-id or group write, are dropped.
mode_t modeEntree(zip_t* z, zip_uint64_t i) {
    zip_uint8_t systeme = 0;
    zip_uint32_t attributs = 0;
    if (zip_file_get_external_attributes(z, i, 0, &systeme, &attributs) == 0 &&
        systeme == ZIP_OPSYS_UNIX && ((attributs >> 16) & S_IFMT) == S_IFREG)
        return ((attributs >> 16) & 0111) ? 0755 : 0644;
    return 0644;
}

// No folder on the way may be a link: the extraction would follow it out of the folder.
bool dossiersSurs(const fs::path& racine, const fs::path& relatif) {
    // For "a/b/c" this tests racine/a, then racine/a/b. The last component is left out because,
    // for a file, the rename in extraitFichier replaces whatever link stands there. A folder that
    // does not exist yet passes, as Decompress creates it afterwards.
    fs::path p = racine;
    for (auto it = relatif.begin(); it != relatif.end(); ++it) {
        if (std::next(it) == relatif.end())
            break;
        p /= *it;
        std::error_code ec;
        const fs::file_status s = fs::symlink_status(p, ec);
        if (fs::is_symlink(s) || (fs::exists(s) && !fs::is_directory(s)))
            return false;
    }
    return true;
}

// Writes the entry beside its place and renames it there, so a reader never meets half a
// file and a link already at that place is replaced, not followed.
bool extraitFichier(zip_t* z, zip_uint64_t i, const fs::path& cible, std::time_t date) {
    zip_file_t* f = zip_fopen_index(z, i, 0);
    if (!f)
        return false;
    // "a/b.txt" is first written as "a/.b.txt.extrait". Staying in the same folder keeps both
    // names on one file system, which rename needs.
    const fs::path temporaire =
        cible.parent_path() / ("." + cible.filename().string() + ".extrait");
    // O_TRUNC reuses a file left by an interrupted run, and O_NOFOLLOW makes the opening fail if a
    // link has the temporary name. The mode given here is cut by the umask and ignored for a
    // leftover file, so fchmod sets it again.
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          modeEntree(z, i));
    if (fd < 0) {
        zip_fclose(f);
        return false;
    }
    ::fchmod(fd, modeEntree(z, i));
    char tampon[65536];
    bool bon = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, tampon, sizeof tampon);
        if (n < 0) {
            bon = false;
            break;
        }
        if (n == 0)
            break;
        const char* p = tampon;
        zip_int64_t reste = n;
        // write may take fewer bytes than asked: if 40000 of 65536 are taken, the next turn offers
        // the other 25536.
        while (reste > 0) {
            const ssize_t e = ::write(fd, p, static_cast<size_t>(reste));
            if (e <= 0) {
                bon = false;
                break;
            }
            reste -= e;
            p += e;
        }
        if (!bon)
            break;
    }
    // The checksum is only known once the last byte is read.
    if (zip_fclose(f) != 0)
        bon = false;
    // The times are set after the last write, which would otherwise change them again. A date of 0
    // means that none was stored, and the file keeps its extraction time.
    if (date > 0) {
        const struct timespec t[2] = {{date, 0}, {date, 0}};
        ::futimens(fd, t);
    }
    // Closing can still report a failed write, so it is checked before the rename lets the new
    // file take the old one's place.
    if (::close(fd) != 0)
        bon = false;
    if (bon && ::rename(temporaire.c_str(), cible.c_str()) != 0)
        bon = false;
    if (!bon)
        ::unlink(temporaire.c_str());
    return bon;
}

// The entry's name as the install script writes it (Windows-1252): libzip reads the UTF-8
// flag, or the zip format's own code page for names without it.
std::string nomEntree(zip_t* z, zip_uint64_t i) {
    const char* nom = zip_get_name(z, i, ZIP_FL_ENC_GUESS);
    // An unreadable name becomes "", which Decompress refuses because its relative path is empty.
    return nom ? Utf8VersCp1252(nom) : std::string();
}

} // namespace

void ccZip::Init(const fs::path& archive) {
    Col.clear();
    Comm.clear();
    info_.clear();
    Name = archive;
    if (!FichierExiste(archive))
        return;
    int erreur = 0;
    zip_t* z = zip_open(ResoutChemin(archive).c_str(), ZIP_RDONLY, &erreur);
    if (!z)
        return;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        Col.push_back(nomEntree(z, static_cast<zip_uint64_t>(i)));
        info_ += Col.back() + "\r\n";
    }
    int longueur = 0;
    // ZIP_FL_ENC_RAW gives the comment's bytes unconverted, unlike the entry names.
    const char* c = zip_get_archive_comment(z, &longueur, ZIP_FL_ENC_RAW);
    if (c)
        Comm.assign(c, static_cast<size_t>(longueur));
    zip_discard(z);
    Level = 5;
}

std::string ccZip::GetFile(int index) const {
    if (index < 1 || index > count())
        return "";
    return Col[static_cast<size_t>(index - 1)];
}

// One failed entry does not stop the others; it only makes the final code ZipEchecEcriture.
// Refused entries leave the code at ZipReussi, so a caller has to read Refusees() to learn of
// them. The same code comes back when no entry has the name asked for.
int ccZip::Decompress(const fs::path& cible, const std::string& entree) {
    refusees_.clear();
    info_.clear();
    if (cible.empty())
        return ZipSansDossier;
    int erreur = 0;
    zip_t* z = zip_open(ResoutChemin(Name).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
    if (!z) {
        // A damaged central directory may still be read without the consistency check.
        z = zip_open(ResoutChemin(Name).c_str(), ZIP_RDONLY, &erreur);
        if (!z)
            return ZipIllisible;
    }
    const fs::path racine = ResoutChemin(cible);
    int code = ZipReussi;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t k = 0; k < n; ++k) {
        const auto i = static_cast<zip_uint64_t>(k);
        const std::string nom = nomEntree(z, i);
        if (!entree.empty() && nom != entree)
            continue;
        fs::path relatif;
        // An empty relative path, as "./" gives, would be the target folder itself.
        if (!CheminRelatifSur(nom, relatif) || relatif.empty()) {
            refusees_.push_back(nom + " (chemin hors du dossier)");
            continue;
        }
        if (estLien(z, i)) {
            refusees_.push_back(nom + " (lien symbolique)");
            continue;
        }
        // Tested before create_directories, which would go through a link on the way.
        if (!dossiersSurs(racine, relatif)) {
            refusees_.push_back(nom + " (lien symbolique)");
            continue;
        }
        const fs::path destination = racine / relatif;
        std::error_code ec;
        // The separator at the end marks a stored folder. It is looked for in nom because relatif
        // has already lost it.
        const bool dossier = FinitPar(nom, "/") || FinitPar(nom, "\\");
        fs::create_directories(dossier ? destination : destination.parent_path(), ec);
        if (dossier) {
            // The result is judged by what is on disk, so a folder that was already there counts
            // as a success. For a file, a parent that could not be created shows up when
            // extraitFichier opens its temporary file.
            if (!fs::is_directory(destination, ec))
                code = ZipEchecEcriture;
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        const std::time_t date =
            zip_stat_index(z, i, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME) ? st.mtime : 0;
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            // Updates are never encrypted: an entry asking for a password is skipped.
            refusees_.push_back(nom + " (chiffr\xE9)");
            continue;
        }
        if (!extraitFichier(z, i, destination, date)) {
            code = ZipEchecEcriture;
            info_ += nom + " : " + DescriptionErreur(errno) + "\r\n";
        } else {
            info_ += nom + "\r\n";
        }
    }
    zip_discard(z);
    return code;
}

} // namespace voliane
