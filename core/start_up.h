#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The title screen, the UT-offset prompt and the derived scale values; the main loop's
// first screen build follows.
void runStartUp(ProgramState& s, Screen& screen);
