#pragma once

#include <vector>

namespace events {

// The Red Spot's System II longitude as observers measure it: their measurements in order of
// date, joined by straight lines and carried on after the last one by a drift (none: held),
// a single one by its drift before its date too.
struct RedSpotLongitude {
    struct Measured {
        double ut;  // Julian day
        double degrees;
    };
    std::vector<Measured> measured;  // at least one
    double driftDegreesPerDay = 0;
};

// Its longitude at a moment, in degrees 0..360; before the first of several, the first.
double redSpotLongitudeAt(const RedSpotLongitude& spot, double ut);

// The moments of [fromUt, toUt) (Julian days, UT) when the Red Spot crosses the central
// meridian as seen from the Earth, in order, each to well under a second of the geometry.
std::vector<double> findRedSpotTransits(const RedSpotLongitude& spot, double fromUt, double toUt);

}  // namespace events
