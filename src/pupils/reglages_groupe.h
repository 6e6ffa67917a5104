#pragma once
// What the group settings dialog reads from and writes into a group file: name, method,
// score display, pupil passwords and the level mask of each exercise slot.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pedagogy/catalogue.h"

namespace voliane {

struct NiveauxSlot {
    bool f = false, m = false, d = false;
    bool operator==(const NiveauxSlot&) const = default;
};

struct ReglagesGroupe {
    std::string nom;
    std::string methode;
    bool palmiers = false; // [TSCORE] "1"
    bool motPasseEleve = false;
    std::array<NiveauxSlot, NombreExercices> niveaux{};
};

// A level is ticked when the slot's value holds its letter anywhere; a missing key ticks
// none. lettres: each slot's letter from the exercise list ('\0' for an empty slot).
ReglagesGroupe LitReglagesGroupe(int groupe, const std::array<char, NombreExercices>& lettres);
// Replaces those keys (appending the missing ones) and keeps every other line.
bool EcritReglagesGroupe(int groupe, const ReglagesGroupe& r,
                         const std::array<char, NombreExercices>& lettres);

// "F" or "X", "M" or "X", "D" or "X".
std::string MasqueNiveaux(const NiveauxSlot& n);
NiveauxSlot NiveauxDeMasque(std::string_view masque);

// The slots whose three ticks the buttons "Syllabique", "Phonémique", "Orthographe" and
// "Lecture" invert (buttons 3 to 6); empty for any other button.
std::vector<int> SlotsDuBouton(int bouton);

} // namespace voliane
