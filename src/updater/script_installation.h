#pragma once
// The install script an update archive carries, "Script_Installation.txt": one instruction
// a line, its fields separated by "¬" (byte 172), each a bracketed key and its value.

#include <string>
#include <string_view>
#include <vector>

namespace voliane {

inline constexpr char SeparateurScript = '\xAC';

enum class GenreInstruction { Date, Supprime, Fichier, Autre };

struct Instruction {
    GenreInstruction genre = GenreInstruction::Autre;
    std::string champs; // the line as tagged text, one field a line
};

// The script's non-empty lines (Fn_ChargeScript), in order, each one instruction; the kind
// is told by the first six characters, as the scripts were written.
std::vector<Instruction> LitScript(std::string_view contenu);

} // namespace voliane
