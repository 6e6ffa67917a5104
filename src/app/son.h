#pragma once
// The one sound channel: a new sound always cuts the previous one; MP3 and WAV.

#include <filesystem>

namespace voliane {

// immediat: JoueSonImmediat(f, 100, 100), otherwise JoueSonAttente(f, 100, 100).
void JoueSon(const std::filesystem::path& fichier, bool immediat);
// Starts the sound and returns at once. Volumes are 0 to 100 per side; a missing or
// unreadable file plays nothing, silently.
void JoueSonImmediat(const std::filesystem::path& fichier, int gauche, int droite);
// Starts the sound and returns when it has finished (or at once when it cannot play).
void JoueSonAttente(const std::filesystem::path& fichier, int gauche, int droite);
// Stops whatever plays.
void ArreteSon();
bool SonEnCours();
// Closes the channel and the audio device (when the main window closes).
void FermeSons();

}  // namespace voliane
