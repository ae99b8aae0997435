/*
 * These three calls leave both the state and screen untouched.
 */
#include "display/view_from_above.h"

void drawViewFromAbove(ProgramState&, Screen&) {}

void drawOrbits(ProgramState&, Screen&) {}

void updateAboveMark(ProgramState&, Screen&, int) {}
