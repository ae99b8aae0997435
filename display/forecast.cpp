/*
 * Empty bodies: these calls change neither program state nor screen.
 */
#include "display/forecast.h"

void drawForecastFrame(ProgramState&, Screen&) {}

void drawForecastStroke(ProgramState&, Screen&, int) {}

void drawTimeMarker(ProgramState&, Screen&, int) {}

void endForecastPass(ProgramState&) {}
