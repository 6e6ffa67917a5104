#pragma once
// Sending a file to the publisher's server, with the connection settings file.

#include <filesystem>
#include <string>

namespace voliane {

// Uploads the local file into the server folder under its own name and tells the user the
// outcome in one message. The settings come from the program-wide resources folder.
void DeposeFichier(const std::string& dossierServeur, const std::filesystem::path& fichier);

} // namespace voliane
