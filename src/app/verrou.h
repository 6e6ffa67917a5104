#pragma once
// An exclusive advisory lock on a file, held while the object lives. It makes the appends
// and the read-modify-rename rewrites of one file take turns, across processes.

#include <filesystem>

namespace voliane {

class VerrouFichier {
  public:
    // Waits for the lock of the file at that path, as long as another holds it. The lock
    // lives on a hidden file beside it (".name.verrou"), made once and never replaced, so
    // a rewrite renamed over the file cannot move the lock from under a waiter. Where that
    // file cannot be made (a folder without write rights, where no rename can happen
    // either), the file itself is locked.
    explicit VerrouFichier(const std::filesystem::path& chemin);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;

    // False when no lock could be taken (nothing to lock, or a file system without locks);
    // the caller's write then goes ahead as it would without locking.
    bool Tenu() const { return tenu_; }

  private:
    int fd_ = -1;
    bool tenu_ = false;
};

// The hidden lock file of a file.
std::filesystem::path FichierVerrou(const std::filesystem::path& chemin);

} // namespace voliane
