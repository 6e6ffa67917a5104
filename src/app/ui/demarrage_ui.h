#pragma once
// The program's start-up as the main window's load runs it, and the splash window.

#include <filesystem>

class QWidget;

namespace voliane {

// The program folder: the program file's folder, or the one a test set.
std::filesystem::path DossierProgramme();
void DefinitDossierProgramme(const std::filesystem::path& programme);

// Refuses a second copy (before touching any file), works out and creates the folders,
// shows the splash window for 1.5 s. False: the program must end now.
bool ExecuteDemarrage(QWidget* principale);

// The splash window, closed by its timer or any key; a new call replaces the shown one.
void MontreSplash(QWidget* principale, int duree_ms);
void CacheSplash();

} // namespace voliane
