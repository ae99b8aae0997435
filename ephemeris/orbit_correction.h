#pragma once

#include "ephemeris/l12_elements.h"

namespace ephemeris {

// The elements of moon m (io .. callisto) at a TT moment (days since 1950-01-01 00:00 TT),
// brought from the theory's to JPL's ephemeris of the moons by a few terms fitted to it
// (tools/fit_orbit_correction.py): within some 100 km of JPL where the theory is 300 km off.
OrbitalElements correctedOrbit(int moon, double ttDaysSince1950, const OrbitalElements& theory);

}  // namespace ephemeris
