#pragma once
// An exclusive advisory lock on a file, held while the object lives. It makes the appends
// and the read-modify-rename rewrites of one file take turns, across processes.

#include <filesystem>

namespace voliane {

class VerrouFichier {
  public:
    // Waits for the lock on the file at that path; cree makes an empty file when it is
    // missing. The lock always ends on the file that is at the path once it is held: a
    // rewrite renamed over the old file meanwhile sends the waiter to the new one.
    VerrouFichier(const std::filesystem::path& chemin, bool cree);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;

    // False when the file is missing (and was not to be made) or cannot be opened.
    bool Tenu() const { return fd_ >= 0; }
    // True when this lock made the file.
    bool Cree() const { return cree_; }

  private:
    int fd_ = -1;
    bool cree_ = false;
};

} // namespace voliane
