#include "ephemeris/interpolated_planets.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ephemeris/planets.h"
#include "ephemeris/time_scales.h"

// The Earth and Jupiter are summed at every half day and a moment between two of those
// nodes takes the polynomial through the six nodes around it (two before, three after the
// node before it): within 0.2 m of the plain sum over 1600-2400, where a cubic through
// whole days would miss the Earth's lunar term alone (3e-5 AU at 0.21 rad/day) by 25 m. The nodes
// are kept in slots by their number, so that a moment's result depends on nothing but the moment.

namespace ephemeris {
namespace {

constexpr double nodeDays = 0.5;
constexpr int before = 2, count = 6;

struct Node {
    std::int64_t number = std::numeric_limits<std::int64_t>::min();
    Vector earth, jupiter;
};

const Node& nodeAt(std::int64_t number) {
    thread_local std::array<Node, 8> nodes;
    Node& node = nodes[number & 7];
    if (node.number != number) {
        const double tau = (number * nodeDays - j2000JulianDay) / daysPerMillennium;
        node = {number, earthFromSun(tau), jupiterFromSun(tau)};
    }
    return node;
}

}  // namespace

Planets interpolatedPlanetsAt(double ttJulianDay) {
    // A moment that no node can number (not a number, or past any date) has no places.
    if (!(std::abs(ttJulianDay) < 1e12)) {
        constexpr double never = std::numeric_limits<double>::quiet_NaN();
        const Vector nowhere = {never, never, never};
        return {nowhere, {nowhere, nowhere}};
    }
    const double x = ttJulianDay / nodeDays;
    const std::int64_t first = static_cast<std::int64_t>(std::floor(x)) - before;
    // The Lagrange weights of the six nodes at x, and their derivatives in x.
    double weight[count], slope[count];
    for (int i = 0; i < count; ++i) {
        double w = 1, d = 0;
        for (int j = 0; j < count; ++j) {
            if (j == i) continue;
            const double factor = 1.0 / (i - j), near = (x - (first + j)) * factor;
            d = d * near + w * factor;
            w *= near;
        }
        weight[i] = w, slope[i] = d;
    }
    Planets planets = {{0, 0, 0}, {{0, 0, 0}, {0, 0, 0}}};
    for (int i = 0; i < count; ++i) {
        const Node& node = nodeAt(first + i);
        planets.earth = planets.earth + weight[i] * node.earth;
        planets.jupiter.position = planets.jupiter.position + weight[i] * node.jupiter;
        planets.jupiter.velocity = planets.jupiter.velocity + (slope[i] / nodeDays) * node.jupiter;
    }
    return planets;
}

}  // namespace ephemeris
