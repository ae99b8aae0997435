#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The seven-day forecast: the frame of one screen build, a stroke per moon and hour during
// the sweep, and the blinking current-time line once live.

// Its time axis runs 0.11 a day from 00:00 UT of the first day: scaledElapsed is the days
// since then times this, in single precision.
inline constexpr float forecastScalePerDay = 0.11f;

void drawForecastFrame(ProgramState& s, Screen& screen);
void drawForecastStroke(ProgramState& s, Screen& screen, int i);
void drawTimeMarker(ProgramState& s, Screen& screen, int colour);
void endForecastPass(ProgramState& s);
