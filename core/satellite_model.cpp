#include "core/satellite_model.h"

void computeSunEarthGeometry(ProgramState&) {}

void computeMoonAngles(ProgramState&) {}

void placeMoon(ProgramState&, int) {}
