#pragma once
// A chosen lesson: its file read, its word list built from the word base by its script,
// and what the exercise board is handed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "pedagogy/methodes.h"

namespace voliane {

enum class NatureLecon { Aucune, Phoneme, Graphie, Chaine };

struct DonneesLecon {
    std::string methode;     // method code
    std::string fichier;     // lesson file name
    std::string identifiant; // [LECON]: IdentifiantLecon(methode, fichier)
    Lecon lecon;             // the file's fields: title, comment, script, [EXERCICES]…
    NatureLecon nature = NatureLecon::Aucune;
    std::string phoneme;   // [PHONEME] of a phoneme lesson
    std::string graphemes; // [GRAPHEMES] of a phoneme lesson, "."-separated
    std::string position;  // [POSITION] of a phoneme lesson
    std::string graphies;  // a grapheme lesson's written forms joined by "."
    std::string chaines;   // a string lesson's strings (with exclusions) joined by "."
    // Each [GRAPHIE] or [CHAINE] value of the script, in order (they may hold dots).
    std::vector<std::string> criteres;
};

// The script's kind and the lesson data it gives (no word selected).
DonneesLecon AnalyseScript(const Lecon& l);
// Empties the list and fills it with the lesson's words, excluded words removed.
DonneesLecon ConstruitListeLecon(ListeTriee& liste, const Lecon& l, const ListeTriee& base);
// Reads lesson nomFichier of method code, builds LaListeMotsLecon() from LaBase() and
// returns its data; a missing file gives an empty list.
DonneesLecon ChargeLecon(std::string_view code, std::string_view nomFichier);

} // namespace voliane
