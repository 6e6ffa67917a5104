#pragma once
// The general settings file "param.txt" of the results folder, shared by every computer
// of an installation.

#include <filesystem>
#include <string>
#include <string_view>

namespace voliane {

std::filesystem::path FichierParametres();
// The five lines written when the file is missing.
std::string TexteParametresParDefaut();
// Writes the default file when it is missing; false when it could not be written.
bool CreeParametresParDefaut();

struct ParametresGeneraux {
    bool astuce = true;           // [ASTUCE] empty or 1
    bool pleinEcran = false;      // [PLEIN_ECRAN] 1
    bool autoInscription = true;  // [ELV_AUTO_INSCRIPTION] other than 0
    bool creerGroupe = true;      // [ELV_CREER_GROUPE] 1
    std::string motPasseCrypte;   // [MOP], the teacher password scrambled
    int separateur = 0;           // [SEPARATEUR] as a number, 0 when absent
    bool separateurLibre = false; // [SEPARATEUR] holds a hand-written separator (":")
};
// A missing file reads every key as empty.
ParametresGeneraux LitParametres();

// The teacher password in plain text, "" when teacher access is open.
std::string MotPasseProfesseur();
// No "|" nor line break: the password dialog's request would cut it there.
bool MotPasseProfesseurPermis(std::string_view motPasse);
// Stores it scrambled with the password key; "" opens teacher access. A password that is
// not permitted is refused with a message, and nothing is written.
bool EcritMotPasseProfesseur(std::string_view motPasse);

// Replaces the key's value in place or appends it, starting from the defaults when the
// file is missing; the value loses what would break the record (see ValeurSure). A file
// that cannot be read or written is reported and left as it is.
bool EcritParametre(std::string_view cle, std::string_view valeur);

// The general settings dialog's save, in one write: the four switches as "0" or "1", the
// teacher password scrambled ("" opens teacher access) and the separator index "0" to "3"
// (a negative index keeps the stored separator); every other line of the file stays. A password
// that is not permitted is refused with a message, and nothing is written.
bool EcritParametresGeneraux(const ParametresGeneraux& p, std::string_view motPasse);

// The spreadsheet field separator: [SEPARATEUR] "0" or empty gives a tab, "1" ",",
// "2" ";", "3" "|", any other value is used as it stands.
std::string RendSeparateur();

} // namespace voliane
