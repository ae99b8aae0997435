#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// Switches the red night colours on or off: white, light blue and blue all show red.
void toggleNightPalette(ProgramState& s, Screen& screen);
