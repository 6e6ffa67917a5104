#pragma once
// The one table of exercise screens: what the board, the screen opener and the
// playability table know of each screen. A new exercise adds its row here (and its screen
// to the screen registry of the ui folder, since logic holds no Qt factory).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

// What the board needs from the lesson before it offers the screen.
enum class Besoin {
    Rien,
    Phoneme,         // the lesson's phoneme
    GraphemesPointes // graphemes or spellings with at least one "."
};

// How a series ends: its sound (resources folder), whether the screen waits for it, and
// Btn_Suivant's tooltip then (nullptr: unchanged).
struct FinSerie {
    const char* son = "b_chimes.mp3";
    bool attend = false;
    const char* infobulle = nullptr;
};

using FabriqueLogique = std::unique_ptr<SerieExercice> (*)(SourcesMots, ParametresExercice);
// An extra condition for the board (enough words of a kind, a compiled file present).
using RegleProposee = bool (*)(const SourcesMots&, const ParametresExercice&);

struct FicheExercice {
    const char* nom;        // the screen's name
    const char* titre;      // title text (Windows-1252)
    const char* titreMode1; // title when [MODE] is 1; nullptr: the same
    bool sonDeLecon;        // its Btn_Repeter says the lesson's sound
    Besoin besoin;
    bool avecRepli; // level choice with fallback
    int palmiers;   // 10 or 20
    int pasPalmier; // palm tree step of a right answer
    int penalite;   // step of a wrong answer
    FinSerie fin;
    FabriqueLogique fabrique;
    RegleProposee proposee = nullptr;
    // What the board tells the adult when that rule leaves the slot out (Windows-1252).
    const char* refusProposee = nullptr;
};

template <class L> std::unique_ptr<SerieExercice> Cree(SourcesMots s, ParametresExercice p) {
    return std::make_unique<L>(std::move(s), std::move(p));
}

const std::vector<FicheExercice>& LesFichesExercices();
// The row of a screen; nullptr when no such screen is built.
const FicheExercice* FicheNommee(std::string_view nom);
// The row of a screen that exists (a logic class asking for its own row).
const FicheExercice& FicheDe(std::string_view nom);

std::string TitreDeFiche(const FicheExercice& f, std::string_view mode);

} // namespace voliane
