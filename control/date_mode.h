#pragma once

#include "control/stage.h"
#include "core/program_state.h"
#include "display/screen.h"

// The entry box over the main menu; asks for a UT date and time, or hands over to the
// impact selection when the key was I or i.
Stage beginDateEntry(ProgramState& s, Screen& screen);
// The date-mode key loop after the pass at the fixed moment.
Stage runDateMode(ProgramState& s, Screen& screen);
