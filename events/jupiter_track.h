#pragma once

#include <vector>

#include "events/silhouette.h"

namespace events {

// Where the Earth and the Sun see Jupiter from, as slow functions of the time at Jupiter
// (TT days since 1950-01-01, the moons' time): worked out once a day over a span and
// interpolated between, since a moon's events need them thousands of times a day.
struct JupiterTrack {
    double firstDay;  // the first node's time; one node a day from there
    std::vector<Viewpoint> earth, sun;
    std::vector<double> lightDays;  // from Jupiter to the Earth, for light leaving then
    // Jupiter's centre as it is, from the Earth where that light reaches it and from the Sun
    // (km, J2000 equatorial): two moons' own light times and shadows are taken from these.
    std::vector<ephemeris::Vector> fromEarthKm, fromSunKm;
};

// The track covering [firstDay, lastDay] of the time at Jupiter.
JupiterTrack trackJupiter(double firstDay, double lastDay);

// The viewpoints at a moment of the time at Jupiter, interpolated.
struct Viewpoints {
    Viewpoint earth, sun;
};
Viewpoints viewpointsAt(const JupiterTrack& track, double day);

// Jupiter's centre at a moment of the time at Jupiter, interpolated, with its motion around
// the Sun (km a day).
struct JupiterPlace {
    ephemeris::Vector fromEarthKm, fromSunKm, velocityKmPerDay;
};
JupiterPlace jupiterPlaceAt(const JupiterTrack& track, double day);

// Its centre alone, as jupiterPlaceAt gives it, for a search that needs only the sights.
struct JupiterCentre {
    ephemeris::Vector fromEarthKm, fromSunKm;
};
JupiterCentre jupiterCentreAt(const JupiterTrack& track, double day);

// The UT Julian day at which the Earth sees what happens at Jupiter at day.
double seenAtUt(const JupiterTrack& track, double day);

// The other way: the time at Jupiter whose light reaches the Earth at a UT moment.
double dayAtJupiterSeenAt(const JupiterTrack& track, double utJulianDay);

}  // namespace events
