#pragma once

#include <functional>

#include "core/program_state.h"
#include "display/screen.h"

// What the replay tool's trace sees of the main loop: each moon right after it is placed,
// and the state at the end of every pass, with the key it read but before that key acts.
// Either may be empty.
struct PassObserver {
    std::function<void(const ProgramState&, int moon)> onMoonPlaced;
    std::function<void(const ProgramState&)> onPassEnd;
};

// Runs the program from its title screen to its end; returns the exit status: 0 after the
// exit screen, 1 after a fatal report (also when the run ends while the report waits for
// its key). Otherwise a device's EndOfRun passes through.
int runProgram(ProgramState& s, Screen& screen, const PassObserver& observer = {});
