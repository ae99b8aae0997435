#pragma once

#include "ephemeris/vector.h"

namespace ephemeris {

// The Earth from the Sun, and Jupiter from the Sun with its velocity, as earthFromSun and
// jupiterMotionFromSun give them (AU, AU per day, J2000 equatorial), at a TT Julian day; but
// from their sums at every half day, interpolated between (see the file): within 0.2 m of
// the plain sums, for a small part of their cost where moments come close together. Not a
// number for a moment that is none or lies past any date.
struct Planets {
    Vector earth;
    Motion jupiter;
};
Planets interpolatedPlanetsAt(double ttJulianDay);

}  // namespace ephemeris
