#pragma once
// Ending like a desktop program: a logout or a shutdown (SIGTERM), Ctrl-C (SIGINT) or a
// closed terminal (SIGHUP) finishes what is being written and ends the event loops.

#include <functional>

namespace voliane {

// From then on, those signals run termine in the GUI thread (after the actions below),
// silence the message boxes and end every event loop, modal ones included.
void TermineSurSignaux(std::function<void()> termine);
// True once such a signal was handled: a loop started afterwards must not run.
bool FinDemandee();

// What an open screen must finish first when the program is told to end (the result of a
// running series, say); the number returned takes it away again.
int AjouteAvantFin(std::function<void()> action);
void RetireAvantFin(int numero);

} // namespace voliane
