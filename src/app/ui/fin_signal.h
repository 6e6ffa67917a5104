#pragma once
// Ending like a desktop program: a logout or a shutdown (SIGTERM), Ctrl-C (SIGINT) or a
// closed terminal (SIGHUP) finishes what is being written and ends the event loops.

#include <functional>

namespace voliane {

// From then on, those signals silence the message boxes, close the open modal screens
// through their own reject (an exercise screen hands its result, the board saves it), run
// termine in the GUI thread and end every event loop.
void TermineSurSignaux(std::function<void()> termine);
// True once such a signal was handled: a loop started afterwards must not run.
bool FinDemandee();

} // namespace voliane
