/*
 * Each function here has an empty body, so a call returns at once and leaves the program state and
 * screen untouched.
 */
#include "display/earth_view.h"

void drawEarthViewStrip(ProgramState&, Screen&) {}

void drawEarthViewJupiter(ProgramState&, Screen&) {}

void drawLegend(ProgramState&, Screen&) {}

void drawMainMenu(ProgramState&, Screen&) {}

void updateEarthViewMark(ProgramState&, Screen&, int) {}

void restoreJupiterSprite(ProgramState&, Screen&) {}

void redrawNearSideMarks(ProgramState&, Screen&) {}

void drawStatusLines(ProgramState&, Screen&) {}
