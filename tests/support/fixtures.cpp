/*
 * Gives tests throwaway folders, a recorder in place of message boxes, ordinary file rights and
 * fixed local times. The guard types change something outside themselves in the constructor (the
 * disk, the installed message handler, the thread's file-system ids) and undo it in the
 * destructor, so nested ones must end in reverse order.
 */
#include "support/fixtures.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace voliane::test {

namespace fs = std::filesystem;

DossierTemp::DossierTemp() {
    std::random_device rd;
    // create_directory returns false when the name already exists, so a folder left by another run
    // is not adopted: the next pass draws a new name.
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / ("voliane-test-" + std::to_string(rd()));
        if (fs::create_directory(p)) {
            chemin_ = p;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

DossierTemp::~DossierTemp() {
    std::error_code ec;
    // A test may have taken write rights off the folder, which would block deleting its entries.
    // The error code keeps the destructor from throwing.
    fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(chemin_, ec);
}

void DossierTemp::ecrit(std::string_view relatif, std::string_view contenu) const {
    fs::path p = chemin_ / relatif;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
}

std::string DossierTemp::lit(std::string_view relatif) const {
    std::ifstream in(chemin_ / relatif, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

RecueilMessages::RecueilMessages(bool r) : reponse(r) {
    Interlocuteur i;
    i.signale = [this](const Message& m) { messages.push_back(m); };
    i.demande = [this](const Message& m) {
        messages.push_back(m);
        return reponse;
    };
    avant_ = InstalleInterlocuteur(std::move(i));
}

RecueilMessages::~RecueilMessages() {
    InstalleInterlocuteur(std::move(avant_));
}

DroitsOrdinaires::DroitsOrdinaires() {
    if (::geteuid() != 0)
        return;
    // The ordinary user "nobody".
    ::setfsgid(65534);
    ::setfsuid(65534);
    change_ = true;
}

DroitsOrdinaires::~DroitsOrdinaires() {
    if (!change_)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
}

std::time_t Le(int jour, int mois, int annee, int heure) {
    std::tm t{};
    t.tm_mday = jour;
    t.tm_mon = mois - 1;
    t.tm_year = annee - 1900;
    t.tm_hour = heure;
    // -1 lets mktime work out daylight saving for that date, so heure stays the local clock hour.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

fs::path DossierSources() {
    return VOLIANE_SOURCE_DIR;
}
fs::path DossierProgrammeConstruit() {
    return VOLIANE_PROGRAMME_DIR;
}

} // namespace voliane::test
