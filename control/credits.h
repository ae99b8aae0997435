#pragma once

#include "control/stage.h"
#include "core/program_state.h"
#include "display/screen.h"

// The exit screen; after Enter the program ends.
Stage showCreditsAndEnd(ProgramState& s, Screen& screen);
