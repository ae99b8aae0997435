#pragma once

#include "ephemeris/figures/l12.h"

namespace bench {

// The L1.2 theory as the program summed it before the whole one: 75 terms, no polynomials.
extern const ephemeris::figures::MoonSeries l12Moons75Terms[4];

}  // namespace bench
