#pragma once

namespace ephemeris {

// A moon's orbit at one moment in equinoctial elements, in the L1.2 theory's frame (Jupiter's
// equator): the semi-major axis a (AU), the mean longitude (rad, -pi .. pi), the eccentricity
// vector k + i h and the inclination vector q + i p (sin(i/2) times the node's direction).
struct OrbitalElements {
    double a, lambda, k, h, q, p;
};

// The elements of moon m (io .. callisto) by the whole L1.2 theory, every term of its series
// and its long-period polynomials, at a TT moment counted in days since 1950-01-01 00:00 TT.
// Summed fast, from one-day pieces of the series (see the file), within 0.2 m of the plain
// sum of the terms. Not a number for a moment that is none or lies past any date.
OrbitalElements l12ElementsAt(int moon, double ttDaysSince1950);

}  // namespace ephemeris
