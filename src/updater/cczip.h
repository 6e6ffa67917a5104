#pragma once
// Reading update archives (standard zip files): the list of entries and their extraction
// into a folder, stored folders recreated, files replaced silently, bytes and file times
// kept as stored. An entry whose name would land outside the folder (absolute, climbing
// with "..", a drive) or that is a symbolic link is refused and never written.

#include <filesystem>
#include <string>
#include <vector>

namespace voliane {

// Result codes of Decompress.
enum CodeZip : int {
    ZipReussi = 0,
    ZipSansDossier = 1,   // empty target folder: nothing done
    ZipIllisible = 2,     // the archive cannot be opened
    ZipEchecEcriture = 3, // an entry could not be read or written
};

class ccZip {
  public:
    // Forgets the previous archive; lists the entries and the comment when the file exists.
    void Init(const std::filesystem::path& archive);
    // Extracts every entry (entree empty) or the one named into the folder.
    int Decompress(const std::filesystem::path& cible, const std::string& entree);
    int count() const { return static_cast<int>(Col.size()); }
    // The index-th entry name from 1; "" out of range.
    std::string GetFile(int index) const;
    const std::string& GetZipInfo() const { return info_; }
    // The entries the last extraction refused, with why.
    const std::vector<std::string>& Refusees() const { return refusees_; }

    std::filesystem::path Name;
    std::vector<std::string> Col;
    std::string Comm;
    int Level = 5;

  private:
    std::string info_;
    std::vector<std::string> refusees_;
};

} // namespace voliane
