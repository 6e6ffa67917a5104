#pragma once
// The upload as the screens start it: the hourglass while it works, then its message.

#include <filesystem>
#include <string>

namespace voliane {

void DeposeAvecSablier(const std::string& dossierServeur, const std::filesystem::path& fichier);

} // namespace voliane
