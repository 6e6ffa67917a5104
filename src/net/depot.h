#pragma once
// Sending a file to the publisher's server, with the connection settings file.

#include <filesystem>
#include <functional>
#include <string>

namespace voliane {

// Uploads the local file into the server folder under its own name and tells the user the
// outcome in one message. The settings come from the program-wide resources folder.
// occupe(true) as the work starts and occupe(false) before the message (the hourglass).
void DeposeFichier(const std::string& dossierServeur, const std::filesystem::path& fichier,
                   const std::function<void(bool)>& occupe = {});

} // namespace voliane
