#pragma once

#include "control/pass_observer.h"
#include "core/program_state.h"
#include "display/screen.h"

// Runs the program from its title screen to its end; returns the exit status: 0 after the
// exit screen, 1 after a fatal report (also when the run ends while the report waits for
// its key). Otherwise a device's EndOfRun passes through.
int runProgram(ProgramState& s, Screen& screen, const PassObserver& observer = {});
