#pragma once
// Group files of the results folder: "GG___grp.txt", tagged text with the group's name,
// method, score display, password rule and one level mask per exercise slot letter.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

std::filesystem::path FichierGroupe(int groupe);
// A file is there, whether it can be read or not.
bool GroupeExiste(int groupe);

// The [NOM] of every existing group file from 00 to 99, in number order (a missing number
// is skipped).
std::vector<std::string> ListeGroupes();

// The default group file ("Groupe " + number counted from 1, method ZOZI, palm trees, no
// passwords, every level of slots a to x) and the default pupil of slot 00. Files already
// there are left as they are; a failed write is reported.
bool CreeGroupeParDefaut(int groupe);
// The text of the default group file.
std::string TexteGroupeParDefaut(int groupe);

// Lu: the file was read; Illisible: it is there but cannot be read; Vide: it holds
// neither a name nor a method (empty or damaged).
enum class EtatGroupe { Lu, Absent, Illisible, Vide };

struct Groupe {
    EtatGroupe etat = EtatGroupe::Lu;
    std::string texte; // the whole file, for the level masks ("[" + letter + "]")
    std::string nom;
    std::string methode;
    std::string tscore;
    bool motPasseEleve = false;
    std::string Niveaux(char lettre) const;
};
// A missing file reads as empty.
Groupe ChargeGroupe(int groupe);

// A group name as stored: brackets, tabs and line breaks removed; "|" stays, it is the
// name's line break on the pupil selection screen.
std::string NomGroupeSur(std::string_view nom);
// Reads the group file (empty when missing), lets change edit it, writes it atomically;
// a file that cannot be read or written is reported and left as it is.
bool ModifieFichierGroupe(int groupe, const std::function<bool(std::string&)>& change);

// Exchanges two groups' numbers with their pupils' files and practice histories.
bool EchangeGroupes(int a, int b);
// Deletes a group with its pupils and their results; every later group moves down by one.
void SupprimeGroupe(int groupe);
// Empties the password of every pupil of the group; returns how many had one.
int EffaceMotsPasseGroupe(int groupe);

} // namespace voliane
