// Zip archives of any bytes extracted into a temporary folder: nothing is ever written
// beside it, and no symbolic link is made.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "updater/cczip.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path racine =
        fs::temp_directory_path() / ("voliane-fuzz-zip-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(racine, ec);
    fs::create_directories(racine / "cible");
    {
        std::ofstream out(racine / "E-0001.zip", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    voliane::ccZip z;
    z.Init(racine / "E-0001.zip");
    z.Decompress(racine / "cible", "");
    for (const auto& e : fs::directory_iterator(racine))
        if (e.path().filename() != "cible" && e.path().filename() != "E-0001.zip")
            __builtin_trap();
    for (const auto& e : fs::recursive_directory_iterator(racine / "cible"))
        if (e.is_symlink())
            __builtin_trap();
    fs::remove_all(racine, ec);
    return 0;
}
