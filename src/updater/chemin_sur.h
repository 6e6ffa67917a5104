#pragma once
// Paths that come with an update (install script fields, archive entries) stay inside the
// folder they are meant for.

#include <filesystem>
#include <string_view>

namespace voliane {

// The value ("\" or "/" separated) as a path relative to its folder; false for one that is
// absolute, names a drive or a server, or climbs with "..". An empty value is the folder
// itself (an empty path).
bool CheminRelatifSur(std::string_view valeur, std::filesystem::path& relatif);

} // namespace voliane
