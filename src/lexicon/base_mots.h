#pragma once
// The word base: "base_mots.csv" of the word base folder, one word a line, its tagged
// fields separated by tabs, loaded once into a sorted list that every screen shares. An
// entry is a line without its leading "[MOT]", so it begins with the word itself.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"

namespace voliane {

// The program-wide word base list (the main window's `Liste_Base`).
ListeTriee& LaBase();

// The longest value a field of a word record may hold.
inline constexpr size_t LongueurMaxChampMot = 255;
// Why a line of the word base breaks the record rules, in French; "" when it keeps them.
// A record begins with [MOT] and the word; each of its tab-separated fields is a bracketed
// tag followed by a value of at most LongueurMaxChampMot characters; it holds no control
// character. Fields a record lacks read as "". The data checker applies the same rules.
std::string DefautLigneMot(std::string_view ligne);

// A line left out of the list: its number in the file (from 1), its text, and why.
struct LigneEcartee {
    int numero = 0;
    std::string ligne;
    std::string defaut;
};

// Empties the list and fills it from "base_mots.csv" of the word base folder; a missing
// file leaves it empty. Lines that break the record rules are left out and reported once
// to the adult; LignesEcarteesBase keeps them, so that a rewrite of the file can keep them.
void ChargeBase();
const std::vector<LigneEcartee>& LignesEcarteesBase();
void ChargeBase(ListeTriee& liste, const std::filesystem::path& fichier,
                std::vector<LigneEcartee>* ecartees = nullptr);
// The same from the file's text (every line end form accepted).
void ChargeBaseTexte(ListeTriee& liste, std::string_view contenu,
                     std::vector<LigneEcartee>* ecartees = nullptr);

// Value of a tag in an entry, as tagged text with "[MOT]" restored and tabs as line ends:
// the first occurrence of the tag, spaces trimmed; "" when absent.
std::string LitChamp(std::string_view entree, std::string_view cle);
// The same without a copy: a view into the entry.
std::string_view ChampMot(std::string_view entree, std::string_view cle);

// All fields of an entry at once (absent fields are "").
struct FicheMot {
    std::string mot;  // [MOT]
    std::string sgo;  // graphemes, "."-separated
    std::string sgp;  // phonemes of each grapheme
    std::string sso;  // written syllables
    std::string ssp;  // spoken syllables
    std::string fim;  // base name of the picture and sound
    std::string diff; // vocabulary difficulty 1..3
    std::string rang; // difficulty rank, two digits
    std::string noec; // "1": kept out of the listening exercises
};
FicheMot LitFicheMot(std::string_view entree);
// The file line of a word (no line end), its fields in the order the editor writes them.
std::string LigneMot(const FicheMot& f);

// Index of the first entry that begins with the word followed by a tab, ignoring case;
// -1 when none.
int IndexMot(const ListeTriee& base, std::string_view mot);
int IndexMot(std::string_view mot); // in LaBase()
// That entry, or "" (a word without entry reads as all fields empty).
std::string EntreeMot(const ListeTriee& base, std::string_view mot);
std::string EntreeMot(std::string_view mot);

// The word's picture and sound: word base folder + [FIM] + ".jpg" / ".mp3" (".wav" when
// only a WAV recording is there).
std::filesystem::path FichierImageMot(std::string_view entree);
std::filesystem::path FichierSonMot(std::string_view entree);

} // namespace voliane
