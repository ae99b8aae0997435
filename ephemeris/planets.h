#pragma once

#include "ephemeris/vector.h"

namespace ephemeris {

// The Earth's and Jupiter's centres from the Sun's by VSOP87: AU, in the Earth's mean
// equator and equinox of J2000, at a TT moment counted in Julian millennia since J2000.0.
// Geometric: no light time.
Vector earthFromSun(double ttMillennia);
Vector jupiterFromSun(double ttMillennia);

// Jupiter's position (AU) and velocity (AU per day) together, for its motion over minutes.
Motion jupiterMotionFromSun(double ttMillennia);

// The J2000 ecliptic's north pole in the same frame.
Vector eclipticPole();

}  // namespace ephemeris
