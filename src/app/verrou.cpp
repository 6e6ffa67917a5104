#include "app/verrou.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/fichiers.h"

namespace voliane {

namespace {

bool verrouille(int fd) {
    int r;
    do {
        r = ::flock(fd, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

} // namespace

std::filesystem::path FichierVerrou(const std::filesystem::path& chemin) {
    const std::filesystem::path p = ResoutChemin(chemin);
    return p.parent_path() / ("." + p.filename().string() + ".verrou");
}

VerrouFichier::VerrouFichier(const std::filesystem::path& chemin) {
    const std::filesystem::path verrou = FichierVerrou(chemin);
    fd_ = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // Another user's lock file on a shared folder: a read-only descriptor locks as well.
    if (fd_ < 0)
        fd_ = ::open(verrou.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ >= 0) {
        tenu_ = verrouille(fd_);
        return;
    }
    // No lock file can be made here, so no rewrite can rename over the file either: its
    // own lock stays on it. Locking twice makes sure of that all the same.
    const std::filesystem::path p = ResoutChemin(chemin);
    for (int essai = 0; essai < 1000; ++essai) {
        int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat tenu {
        }, actuel{};
        if (!verrouille(fd)) {
            ::close(fd);
            return;
        }
        if (::fstat(fd, &tenu) == 0 && ::stat(p.c_str(), &actuel) == 0 &&
            tenu.st_dev == actuel.st_dev && tenu.st_ino == actuel.st_ino) {
            fd_ = fd;
            tenu_ = true;
            return;
        }
        ::close(fd);
    }
}

VerrouFichier::~VerrouFichier() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace voliane
