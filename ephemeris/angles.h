#pragma once

#include <cmath>

namespace ephemeris {

// An angle in degrees brought into [0, 360).
inline double degreesIn360(double degrees) {
    const double reduced = std::fmod(degrees, 360);
    return reduced < 0 ? reduced + 360 : reduced;
}

}  // namespace ephemeris
