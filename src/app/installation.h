#pragma once
// Installation settings: values a school's installer may change, with the built-in default
// used when the file "installation.txt" of the program folder does not set them. The file
// is tagged text, read by both programs.

#include <filesystem>
#include <string>
#include <string_view>

namespace voliane {

// The value of key (such as "[cle_connexion]") in the program folder's installation.txt,
// or the default when the file or the key is missing or empty.
std::string ParametreInstallation(const std::filesystem::path& programme, std::string_view cle,
                                  std::string_view defaut);

} // namespace voliane
