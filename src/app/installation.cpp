/*
 * Fetches a setting by key; an empty result yields the caller's default, so a blank value cannot
 * override it.
 */
#include "app/installation.h"

#include "app/script.h"

namespace voliane {

std::string ParametreInstallation(const std::filesystem::path& programme, std::string_view cle,
                                  std::string_view defaut) {
    std::string v = LitCleFichier(cle, programme / "installation.txt");
    return v.empty() ? std::string(defaut) : v;
}

} // namespace voliane
