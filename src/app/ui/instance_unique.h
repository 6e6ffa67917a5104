#pragma once
// One running copy of the program per program folder and user: a lock held for the
// program's life. A crashed copy leaves a lock whose process is gone, which counts as
// free, so a crash never blocks the next start.

#include <filesystem>

namespace voliane {

// True when this process holds the program's lock, now or from an earlier call; false
// when another live process does. Creates no file but the lock, outside the program folder.
bool PrendVerrouInstance(const std::filesystem::path& programme);
// Gives the lock back (tests).
void RendVerrouInstance();

} // namespace voliane
