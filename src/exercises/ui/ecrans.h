#pragma once
// The exercise screens the board can open, by slot: one registry line per screen, naming
// its row of the table of exercise screens (exercises/exercices.h).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "exercises/coquille.h"
#include "exercises/ui/ecran_exercice.h"

class QWidget;

namespace voliane {

using FabriqueEcran = std::unique_ptr<EcranExercice> (*)(std::unique_ptr<SerieExercice>, QWidget*);

template <class E>
std::unique_ptr<EcranExercice> CreeEcran(std::unique_ptr<SerieExercice> logique, QWidget* parent) {
    using L = typename E::TypeLogique;
    auto* jeu = dynamic_cast<L*>(logique.get());
    if (!jeu)
        throw std::logic_error("a screen registered with another screen's logic");
    logique.release();
    return std::make_unique<E>(std::unique_ptr<L>(jeu), parent);
}

struct EcranInscrit {
    const char* nom;
    FabriqueEcran fabrique;
};
const std::vector<EcranInscrit>& LesEcransInscrits();

// True when the slot's screen is built.
bool EcranDisponible(int slot);
// The slot's screen and its logic, from the parameter block in the exchange string and the
// program's word sources; nullptr when the slot has no screen.
std::unique_ptr<EcranExercice> CreeEcranDuSlot(int slot, QWidget* parent);
// Opens the slot's screen modally; the parameter block is in the exchange string, the
// result string is there when it returns.
void OuvreEcranExercice(int slot, QWidget* parent);

} // namespace voliane
