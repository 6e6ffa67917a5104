#pragma once
// The one sound channel: a new sound always cuts the previous one; MP3 and WAV. Without a
// sound card the sounds play silently, still taking their time.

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
// The volume of each side (0 to 100) that the last sound asked for; a value above 100 is
// refused and that side keeps its previous volume.
void VolumesSon(int& gauche, int& droite);
// Closes the channel and the audio device (when the main window closes); the device is
// opened again by the next sound.
void FermeSons();

} // namespace voliane
