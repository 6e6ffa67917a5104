#pragma once
// The tips of the day: "astuces.txt" of the resources folder, one tip per line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace voliane {

std::filesystem::path FichierAstuces();
// Every line is a tip, an empty one too (the line end of the last line starts no tip);
// nothing when the file is missing.
std::optional<std::vector<std::string>> LitAstuces(const std::filesystem::path& fichier);

} // namespace voliane
