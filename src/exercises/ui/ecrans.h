#pragma once
// The exercise screens the board can open, by slot.

class QWidget;

namespace voliane {

// True when the slot's screen is built.
bool EcranDisponible(int slot);
// Opens the slot's screen modally; the parameter block is in the exchange string, the
// result string is there when it returns.
void OuvreEcranExercice(int slot, QWidget* parent);

} // namespace voliane
