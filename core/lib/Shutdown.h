// Ending the program cleanly from anywhere: the parts that hold open resources (the working
// context's databases, open transactions) register a hook, and ProgramiSonlandir runs the
// hooks, last registered first, before the process ends.
#pragma once

#include <functional>

namespace nuvri {

void ShutdownHookEkle(std::function<void()> hook);

// Runs every registered hook once (in reverse order of registration; a hook that throws
// does not stop the others), asks the application to quit and ends the process with `kod`.
// A call made while the hooks run (a hook that fails into the error box) is ignored.
void ProgramiSonlandir(int kod);

// The last step, ending the process; tests put a recorder in its place. An empty function
// restores the real one.
void setTerminateHandler(std::function<void(int)> handler);

// Forgets the registered hooks without running them (tests).
void ShutdownHooklariniTemizle();

}  // namespace nuvri
