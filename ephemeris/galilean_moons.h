#pragma once

#include "ephemeris/vector.h"

namespace ephemeris {

enum Moon { io, europa, ganymede, callisto };
inline constexpr int moonCount = 4;
inline constexpr double kmPerAu = 149597870.7;

// Moon m (io .. callisto) from Jupiter's centre by the whole L1.2 theory, its orbit corrected
// to JPL's ephemeris of the moons (see orbit_correction.h): km, in the Earth's mean equator
// and equinox of J2000, at a TT moment counted in days since 1950-01-01 00:00 TT.
// Geometric: the light time is the caller's to take off.
Vector moonAroundJupiter(int moon, double ttDaysSince1950);

// The same with the moon's velocity (km per day), as the theory gives it: the velocity in
// the orbit that its elements describe at the moment.
Motion moonMotionAroundJupiter(int moon, double ttDaysSince1950);

// The same by the theory alone, without the correction that brings it to JPL's ephemeris.
Motion moonMotionByTheory(int moon, double ttDaysSince1950);

// Jupiter's north pole as a unit vector of the same frame (right ascension 268.07 degrees,
// declination 64.50 degrees), the axis of its equator in the theory.
Vector jupiterPole();

}  // namespace ephemeris
