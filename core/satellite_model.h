#pragma once

#include "core/moon_model.h"
#include "core/program_state.h"

// The angle at Jupiter between the Sun and the Earth, from dayNumber; once per screen build.
void computeSunEarthGeometry(ProgramState& s);
// The terms of the pass and every moon's orbital angle, from dayCount.
void computeMoonAngles(ProgramState& s);
// Moon i on its orbit: moonOrbitAngle(i) and moonDistanceKm stored, its place handed on as
// the double values the pixels are computed from.
MoonKm placeOnOrbit(ProgramState& s, int i);

// The program's own model, in single precision.
inline constexpr MoonModel pinnedModel{computeSunEarthGeometry, computeMoonAngles, placeOnOrbit};
