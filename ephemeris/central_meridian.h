#pragma once

namespace ephemeris {

// The longitudes of the meridian at the centre of Jupiter's disc as seen from the Earth, in
// degrees 0..360, counted westward as the disc turns: in System I, the rotation of the
// equatorial belts, and System II, the rest of the disc, where the Red Spot drifts slowly.
struct CentralMeridian {
    double systemI, systemII;
};

// At a UT moment, Jupiter seen where it was when its light left.
CentralMeridian centralMeridianAt(double utJulianDay);

// The systems' rotation in degrees a day, as the IAU defines them.
inline constexpr double systemIDegreesPerDay = 877.900, systemIIDegreesPerDay = 870.270;

}  // namespace ephemeris
