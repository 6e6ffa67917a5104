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

// The existing groups in number order, each with its real number (a group file deleted by
// hand leaves a gap).
struct EntreeGroupe {
    int numero = 0;
    std::string nom;
};
std::vector<EntreeGroupe> GroupesExistants();

// Moving and deleting groups renames many files. A journal written before the first rename
// lists every step; each file goes first into a staging folder under its final name, then
// back into the results folder, and no step replaces a file. An operation cut short (a kill,
// a power cut) is finished by ReprendOperationGroupes, which the main window runs at start
// and the group settings at opening: meanwhile no pupil file is lost and no two groups end
// up with one number.
inline constexpr std::string_view JournalGroupes = "groupes_en_cours.txt";
inline constexpr std::string_view AttenteGroupes = "groupes_en_cours";

// Exchanges two groups' numbers with their pupils' files and practice histories.
bool EchangeGroupes(int a, int b);
// Deletes a group with its pupils and their results; each later group takes the number of
// the group listed before it (so every later group moves down by one when there is no gap).
bool SupprimeGroupe(int groupe);
// Finishes an operation that was cut short; true when there was none or it is finished (a
// file found meanwhile under a final name is kept, the moved one stays in the staging
// folder and both are reported).
bool ReprendOperationGroupes();
// Tests: the next operations stop after this many steps, as a kill would; -1: no limit.
void LimiteEtapesGroupes(int etapes);
// Empties the password of every pupil of the group; returns how many had one.
int EffaceMotsPasseGroupe(int groupe);

} // namespace voliane
