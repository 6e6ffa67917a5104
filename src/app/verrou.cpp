#include "app/verrou.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/fichiers.h"

namespace voliane {

namespace {

int ouvre(const std::filesystem::path& p, bool cree, bool& creePar) {
    creePar = false;
    int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT || !cree) {
        // A read-only file can still be locked: its writer will fail on its own.
        if (fd < 0 && errno == EACCES)
            fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        return fd;
    }
    fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        creePar = true;
        return fd;
    }
    // Someone else made it in between.
    return errno == EEXIST ? ::open(p.c_str(), O_RDWR | O_CLOEXEC) : -1;
}

} // namespace

VerrouFichier::VerrouFichier(const std::filesystem::path& chemin, bool cree) {
    const std::filesystem::path p = ResoutChemin(chemin);
    bool creeIci = false;
    for (int essai = 0; essai < 1000; ++essai) {
        bool creePar = false;
        int fd = ouvre(p, cree, creePar);
        if (fd < 0)
            return;
        creeIci = creeIci || creePar;
        int r;
        do {
            r = ::flock(fd, LOCK_EX);
        } while (r != 0 && errno == EINTR);
        // A file system without locks still gets the write, as it did before locking.
        struct stat tenu {
        }, actuel{};
        if (r != 0 || (::fstat(fd, &tenu) == 0 && ::stat(p.c_str(), &actuel) == 0 &&
                       tenu.st_dev == actuel.st_dev && tenu.st_ino == actuel.st_ino)) {
            fd_ = fd;
            cree_ = creeIci;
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
