#pragma once

#include <span>

#include "ephemeris/figures/term.h"

namespace ephemeris::figures {

// One moon's series of the L1.2 theory; t in days of TT since 1950-01-01 00:00 TT.
struct MoonSeries {
    double mu;                      // Jupiter's gravity with the moon's, AU^3/day^2
    double lambda0, lambdaRate;     // the mean longitude's secular part: rad, rad/day
    std::span<const Term> a;        // semi-major axis (AU), cosine terms
    std::span<const Term> l;        // mean longitude (rad), sine terms
    std::span<const Term> z, zeta;  // eccentricity and inclination vectors, cosine and sine
    // The very long periods: the coefficients of the Chebyshev polynomials T0 .. T8 for the
    // mean longitude and the real and imaginary parts of z and zeta, in that order.
    double chebyshev[9][5];
};

// Io, Europa, Ganymede, Callisto.
extern const MoonSeries l12Moons[4];
// The span of the Chebyshev polynomials: years of 365.25 days from the theory's epoch.
extern const double l12ChebyshevYears[2];
// The rotation M from the theory's frame to the Earth's mean equator and equinox of J2000:
// v_EQJ = M^T v. Its third row is Jupiter's pole.
extern const double l12EquatorToJ2000[3][3];

}  // namespace ephemeris::figures
