#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The orbits seen from above Jupiter's south pole: the static view of one screen build.
void drawViewFromAbove(ProgramState& s, Screen& screen);
void drawOrbits(ProgramState& s, Screen& screen);
// Moon i's square mark; when it is redrawn, Jupiter's Earth-view disc is repaired after it.
void updateAboveMark(ProgramState& s, Screen& screen, int i);
