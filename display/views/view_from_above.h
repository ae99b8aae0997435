#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The orbits seen from above Jupiter's south pole. The arrows, the shadow zone and Jupiter
// are drawn once per screen build, from that moment's Sun and Earth.
void drawViewFromAbove(ProgramState& s, Screen& screen);
// The four orbits, at every pass, which closes the gaps that erased marks leave in them.
void drawOrbits(ProgramState& s, Screen& screen);
// Moon i's square mark; when it is redrawn, Jupiter's Earth-view disc is repaired after it.
void updateAboveMark(ProgramState& s, Screen& screen, int i);
