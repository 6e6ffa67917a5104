// The journal of a group move or deletion, read back from the shared results folder after a
// cut: any bytes, then the resumed operation. Whatever the journal says, nothing outside the
// results folder is touched or created.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/dossiers.h"
#include "app/messages.h"
#include "pupils/groupes.h"

using namespace voliane;
namespace fs = std::filesystem;

namespace {

void verifie(bool condition) {
    if (!condition)
        __builtin_trap();
}

int compte(const fs::path& dossier) {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        n += e.is_regular_file() ? 1 : 0;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path racine = fs::temp_directory_path() / "fuzz_journal_groupes";
    static const bool pret = [] {
        fs::remove_all(racine);
        fs::create_directories(racine / "programme");
        std::ofstream(racine / "temoin.txt") << "garde";
        DefinitDossiers(DossiersParDefaut(racine / "programme"));
        InstalleInterlocuteur({[](const Message&) {}, [](const Message&) { return false; }});
        return true;
    }();
    (void)pret;
    const fs::path bilans = LesDossiers().bilans;
    fs::remove_all(bilans);
    fs::create_directories(bilans);
    for (const char* f : {"00___grp.txt", "0000_elv.txt", "01___grp.txt", "0104_elv.txt"})
        std::ofstream(bilans / f) << f;
    std::ofstream(bilans / std::string(JournalGroupes), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ReprendOperationGroupes();
    verifie(compte(racine) - compte(bilans) == 1);
    verifie(fs::exists(racine / "temoin.txt"));
    return 0;
}
