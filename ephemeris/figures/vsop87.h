#pragma once

#include <span>

#include "ephemeris/figures/term.h"

namespace ephemeris::figures {

// A planet's heliocentric series referred to the J2000 ecliptic and equinox, tau in Julian
// millennia of TT since J2000.0: for each of L, B (rad) and R (AU) the cosine terms of each
// power of tau, empty where the truncation left none.
struct PlanetSeries {
    std::span<const Term> lbr[3][3];
};

extern const PlanetSeries vsop87Earth;
extern const PlanetSeries vsop87Jupiter;

}  // namespace ephemeris::figures
