#pragma once

#include "core/program_state.h"

// The angle at Jupiter between the Sun and the Earth, from dayNumber; once per screen build.
void computeSunEarthGeometry(ProgramState& s);
// The terms of the pass and every moon's orbital angle, from dayCount.
void computeMoonAngles(ProgramState& s);
// Moon i's pixel positions in the two views.
void placeMoon(ProgramState& s, int i);
