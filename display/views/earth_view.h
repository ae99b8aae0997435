#pragma once

#include "core/program_state.h"
#include "display/screen.h"

// The strip at the top, Jupiter and the moons as seen in the telescope beside the status
// lines, and below the views the legend and the menu.
void drawEarthViewStrip(ProgramState& s, Screen& screen);
void drawEarthViewJupiter(ProgramState& s, Screen& screen);
void drawLegend(ProgramState& s, Screen& screen);
void drawMainMenu(ProgramState& s, Screen& screen);
void updateEarthViewMark(ProgramState& s, Screen& screen, int i);
void restoreJupiterSprite(ProgramState& s, Screen& screen);
void redrawNearSideMarks(ProgramState& s, Screen& screen);
void drawStatusLines(ProgramState& s, Screen& screen);
