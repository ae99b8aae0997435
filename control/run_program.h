#pragma once

#include <functional>

#include "core/program_state.h"
#include "display/screen.h"

// Called after every pass of the main loop, for the replay tool's trace.
using PassObserver = std::function<void(const ProgramState&)>;

// Runs the program from its title screen to its end; returns the exit status: 0 after the
// exit screen, non-zero after a fatal report. A device's EndOfRun passes through.
int runProgram(ProgramState& s, Screen& screen, const PassObserver& onPass = {});
