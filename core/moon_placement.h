#pragma once

#include "core/moon_model.h"
#include "core/program_state.h"

// The scale of the views, kmPerPixel and jupiterRadiusPx, from the orbits; every moon's
// previous position set to where its first erase may fall. Once, at start-up.
void deriveScale(ProgramState& s);

// Moon i's pixel positions in the two views, from its place in kilometres: moonX, moonDepth,
// moonAboveY and moonEarthY.
void placeMoon(ProgramState& s, int i, const MoonKm& place);
