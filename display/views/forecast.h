#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The seven-day forecast: the frame of one screen build, a stroke per moon and hour during
// the sweep, and the blinking current-time line once live.
void drawForecastFrame(ProgramState& s, Screen& screen);
void drawForecastStroke(ProgramState& s, Screen& screen, int i);
void drawTimeMarker(ProgramState& s, Screen& screen, int colour);
void endForecastPass(ProgramState& s);
