#pragma once
// The phoneme inventory: "Liste_Phonemes.dat" of the resources folder, one phoneme a line,
// tagged fields separated by tabs: [CODE] one character, [LIB] name, [FIC] sound name.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

// Vowel and consonant codes as the method editor's assistant groups them ("§" is 0xA7).
// The word base writes the r sound "R", as the difficulty rank rules do.
inline constexpr std::string_view CodesVoyelles = "a@eE9i5o\xA7uy";
inline constexpr std::string_view CodesConsonnes = "pbtdmnNgkSZfvszlR";

struct Phoneme {
    std::string code;
    std::string libelle;
    std::string fichier; // [FIC]
};

// Every line of the inventory in file order (empty lines skipped); empty when missing.
std::vector<Phoneme> ChargePhonemes();
std::vector<Phoneme> ChargePhonemes(const std::filesystem::path& fichier);

// "ph_" + [FIC] + ".mp3" in the resources folder for the first line whose [CODE] equals
// the code exactly (e and E are two vowels); empty when no line matches.
std::filesystem::path FichierSonPhoneme(std::string_view code);
// Plays that sound to its end; nothing when the code is unknown or the file is missing.
void JouePhoneme(std::string_view code);

} // namespace voliane
