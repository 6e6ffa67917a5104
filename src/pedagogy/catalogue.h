#pragma once
// The 24 exercise slots: "Liste_Exercices.txt" of the resources folder (line i + 1 for slot
// i: its letter, three separating characters, its name) and "Descriptif_exercices.txt"
// (tagged text, one key "[" + letter + "]" per slot, "|" for line breaks).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

inline constexpr int NombreExercices = 24;

struct Exercice {
    std::string lettre; // first character of the line, "" for a missing line
    std::string nom;    // the line from its 5th character
    std::string ligne;  // the whole line
};
// Exactly 24 slots; lines missing from the file give empty slots.
std::vector<Exercice> LesExercices();
std::vector<Exercice> LesExercices(const std::filesystem::path& fichier);

std::string LettreExercice(int slot);
std::string NomExercice(int slot);
// The explanation of a letter, "|" turned into CR LF; "" when missing.
std::string ExplicationExercice(std::string_view lettre);
// Reports: the name on the last line whose first character is the letter; "" when none.
std::string RendLibelleExercice(std::string_view lettre);

// "Exo_" + capital letter of the slot (A for 0) + ".jpg" in the resources folder.
std::filesystem::path FichierImageExercice(int slot);

} // namespace voliane
