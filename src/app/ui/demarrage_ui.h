#pragma once
// The program's start-up as the main window's load runs it, and the splash window.

class QWidget;

namespace voliane {

// Refuses a second copy, works out and creates the folders, shows the splash window.
// False: the program must end now.
bool ExecuteDemarrage(QWidget* principale);

// The splash window, closed by its timer or any key; a new call replaces the shown one.
void MontreSplash(QWidget* principale, int duree_ms);
void CacheSplash();

} // namespace voliane
