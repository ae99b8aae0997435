#include "events/mutual_passage.h"

#include <cmath>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"
#include "events/mutual_events.h"

namespace events {
namespace {

using ephemeris::Vector;

// The most each moon's pull towards Jupiter bends its path, km a day per day: a w^2 of its
// orbit (a its radius, w its angular speed), rounded up.
constexpr double pullKmPerDay2[4] = {5.32e6, 2.11e6, 8.26e5, 2.67e5};

// A moon at the time at Jupiter plus delay, from Jupiter's centre at that time: Jupiter's
// own motion over the delay is part of the moon's place against the other's.
Vector moonAt(int moon, double day, double delay, const JupiterPlace& jupiter) {
    return ephemeris::moonAroundJupiter(moon, day + delay) + delay * jupiter.velocityKmPerDay;
}

}  // namespace

Passage passageOf(const JupiterTrack& track, Phenomenon phenomenon, int moonA, int moonB,
                  double day) {
    const JupiterPlace jupiter = jupiterPlaceAt(track, day);
    const Vector fromEarth = ephemeris::unit(jupiter.fromEarthKm);
    const Vector fromSun = ephemeris::unit(jupiter.fromSunKm);
    const Vector a = ephemeris::moonAroundJupiter(moonA, day);
    const Vector b = ephemeris::moonAroundJupiter(moonB, day);
    // A moon beyond Jupiter's centre sends its light earlier to reach the Earth with Jupiter's.
    const double delayA = -ephemeris::dot(a, fromEarth) / ephemeris::lightKmPerDay;
    const double delayB = -ephemeris::dot(b, fromEarth) / ephemeris::lightKmPerDay;
    if (phenomenon == Phenomenon::occultation) {
        if (ephemeris::dot(a, fromEarth) < ephemeris::dot(b, fromEarth))
            return {&track, phenomenon, moonA, moonB, delayA, delayB};
        return {&track, phenomenon, moonB, moonA, delayB, delayA};
    }
    // The caster is nearer the Sun; the light that reaches the moon behind passed it the
    // distance between them along the Sun's rays earlier.
    const double gap = ephemeris::dot(b - a, fromSun) / ephemeris::lightKmPerDay;
    if (gap > 0) return {&track, phenomenon, moonA, moonB, delayB - gap, delayB};
    return {&track, phenomenon, moonB, moonA, delayA + gap, delayA};
}

Overlap overlapAt(const Passage& p, double day) {
    const JupiterPlace jupiter = jupiterPlaceAt(*p.track, day);
    const Vector front = moonAt(p.front, day, p.frontDelayDays, jupiter);
    const Vector back = moonAt(p.back, day, p.backDelayDays, jupiter);
    const double frontKm = moonRadiusKm[p.front], backKm = moonRadiusKm[p.back];
    if (p.phenomenon == Phenomenon::occultation) {
        // The front moon carried along its line of sight into the plane of the back one.
        const Vector toFront = jupiter.fromEarthKm + front, toBack = jupiter.fromEarthKm + back;
        const double scale = ephemeris::dot(toBack, toBack) / ephemeris::dot(toFront, toBack);
        const Vector apart = toBack - scale * toFront;
        return {{frontKm * scale, backKm, ephemeris::length(apart)}, {}, apart};
    }
    const Vector caster = jupiter.fromSunKm + front;
    const Vector axis = ephemeris::unit(caster);
    const Vector across = back - front;
    const double behind = ephemeris::dot(across, axis);
    const Shadow shadow{frontKm, sunRadiusKm, ephemeris::length(caster), behind};
    const Vector apart = across - behind * axis;
    return {{std::abs(shadow.umbraKm()), backKm, ephemeris::length(apart)}, shadow, apart};
}

double bendKmPerDay2(int moonA, int moonB) {
    // The sum of the two pulls and a quarter more: the most found was 1.021 times the sum, at
    // 1.2 million moments of every pair and kind over 1600-2400, for either separation.
    return 1.25 * (pullKmPerDay2[moonA] + pullKmPerDay2[moonB]);
}

}  // namespace events
