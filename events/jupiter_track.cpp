#include "events/jupiter_track.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/planets.h"
#include "ephemeris/time_scales.h"
#include "events/four_point_weights.h"

namespace events {
namespace {

using ephemeris::Vector;

double millenniaOf(double day) {
    return (day + ephemeris::l12EpochJulianDay - ephemeris::j2000JulianDay) /
           ephemeris::daysPerMillennium;
}

struct Stencil {
    std::size_t first;  // the node before the moment's day
    std::array<double, 4> weights;
    double fraction;  // of the day past that node's successor
};

// A moment needs a node before its day and two after: one outside is a fault of the search.
Stencil stencilAt(const JupiterTrack& track, double day) {
    const double offset = day - track.firstDay;
    const double whole = std::floor(offset);
    if (!(whole >= 1 && whole + 2 < double(track.lightDays.size())))
        throw std::logic_error("a moment outside Jupiter's track");
    return {std::size_t(whole) - 1, fourPointWeightsAt(offset - whole), offset - whole};
}

double interpolate(const std::vector<double>& nodes, const Stencil& s) {
    double sum = 0;
    for (std::size_t i = 0; i < 4; ++i) sum += s.weights[i] * nodes[s.first + i];
    return sum;
}

Vector interpolate(const std::vector<Vector>& nodes, const std::array<double, 4>& weights,
                   std::size_t first) {
    Vector sum = {0, 0, 0};
    for (std::size_t i = 0; i < 4; ++i) sum = sum + weights[i] * nodes[first + i];
    return sum;
}

Vector interpolate(const std::vector<Viewpoint>& nodes, Vector Viewpoint::*part, const Stencil& s) {
    Vector sum = {0, 0, 0};
    for (std::size_t i = 0; i < 4; ++i) sum = sum + s.weights[i] * (nodes[s.first + i].*part);
    return sum;
}

// Between nodes a day apart the interpolated directions stay unit vectors to a part in 1e10.
Viewpoint interpolate(const std::vector<Viewpoint>& nodes, const Stencil& s) {
    return {interpolate(nodes, &Viewpoint::sight, s), interpolate(nodes, &Viewpoint::along, s),
            interpolate(nodes, &Viewpoint::towards, s)};
}

}  // namespace

JupiterTrack trackJupiter(double firstDay, double lastDay) {
    JupiterTrack track;
    track.firstDay = std::floor(firstDay) - 1;
    const std::size_t count = std::size_t(std::ceil(lastDay) - track.firstDay) + 3;
    double light = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double day = track.firstDay + double(i);
        const Vector jupiter = ephemeris::jupiterFromSun(millenniaOf(day));
        // The Earth where the light leaving Jupiter then reaches it.
        Vector toJupiter{};
        for (int round = 0; round < 3; ++round) {
            toJupiter = jupiter - ephemeris::earthFromSun(millenniaOf(day + light));
            light = ephemeris::length(toJupiter) * ephemeris::kmPerAu / ephemeris::lightKmPerDay;
        }
        track.earth.push_back(viewpointOf(ephemeris::unit(toJupiter)));
        track.sun.push_back(viewpointOf(ephemeris::unit(jupiter)));
        track.lightDays.push_back(light);
        track.fromEarthKm.push_back(ephemeris::kmPerAu * toJupiter);
        track.fromSunKm.push_back(ephemeris::kmPerAu * jupiter);
    }
    return track;
}

Viewpoints viewpointsAt(const JupiterTrack& track, double day) {
    const Stencil s = stencilAt(track, day);
    return {interpolate(track.earth, s), interpolate(track.sun, s)};
}

JupiterPlace jupiterPlaceAt(const JupiterTrack& track, double day) {
    const Stencil s = stencilAt(track, day);
    return {interpolate(track.fromEarthKm, s.weights, s.first),
            interpolate(track.fromSunKm, s.weights, s.first),
            interpolate(track.fromSunKm, fourPointSlopesAt(s.fraction), s.first)};
}

JupiterCentre jupiterCentreAt(const JupiterTrack& track, double day) {
    const Stencil s = stencilAt(track, day);
    return {interpolate(track.fromEarthKm, s.weights, s.first),
            interpolate(track.fromSunKm, s.weights, s.first)};
}

double seenAtUt(const JupiterTrack& track, double day) {
    const double tt =
        day + interpolate(track.lightDays, stencilAt(track, day)) + ephemeris::l12EpochJulianDay;
    // TT - UT changes by about a second a year, so its value at the TT moment serves.
    return tt - ephemeris::deltaTSeconds(tt) / 86400;
}

double dayAtJupiterSeenAt(const JupiterTrack& track, double utJulianDay) {
    const double tt = ephemeris::ttJulianDay(utJulianDay) - ephemeris::l12EpochJulianDay;
    // The light time changes by under a part in 5000 of a day a day, so each round takes
    // that much of the last one's error: from none, three leave a few nanoseconds.
    double day = tt;
    for (int round = 0; round < 3; ++round)
        day = tt - interpolate(track.lightDays, stencilAt(track, day));
    return day;
}

}  // namespace events
