#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The two help pages, each ended by Enter; the screen is left cleared, in white on black.
void showHelpPages(ProgramState& s, Screen& screen);
