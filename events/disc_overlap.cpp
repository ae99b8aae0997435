#include "events/disc_overlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace events {
namespace {

constexpr double pi = std::numbers::pi;

// The area the two discs share, km².
double sharedArea(const DiscPair& d) {
    const double r1 = d.frontKm, r2 = d.backKm, s = d.separationKm;
    if (s >= r1 + r2) return 0;
    if (s <= std::abs(r1 - r2)) return pi * std::min(r1, r2) * std::min(r1, r2);
    const double a1 = std::acos(std::clamp((s * s + r1 * r1 - r2 * r2) / (2 * s * r1), -1.0, 1.0));
    const double a2 = std::acos(std::clamp((s * s + r2 * r2 - r1 * r1) / (2 * s * r2), -1.0, 1.0));
    const double k = (-s + r1 + r2) * (s + r1 - r2) * (s - r1 + r2) * (s + r1 + r2);
    return r1 * r1 * a1 + r2 * r2 * a2 - 0.5 * std::sqrt(std::max(0.0, k));
}

// The half-angle of the circle of radius rho about the shadow's axis that lies inside the
// back disc, whose centre stands s from the axis.
double halfAngleInside(double rho, double backKm, double s) {
    if (rho + s <= backKm) return pi;
    if (rho >= s + backKm || rho <= s - backKm) return 0;
    return std::acos(std::clamp((rho * rho + s * s - backKm * backKm) / (2 * rho * s), -1.0, 1.0));
}

}  // namespace

double magnitudeOf(const DiscPair& d) {
    const double covered = std::min(d.backKm, d.separationKm + d.frontKm) -
                           std::max(-d.backKm, d.separationKm - d.frontKm);
    return std::clamp(covered / (2 * d.backKm), 0.0, 1.0);
}

Phase phaseOf(const DiscPair& d) {
    if (d.separationKm + d.backKm <= d.frontKm) return Phase::total;
    if (d.separationKm + d.frontKm <= d.backKm) return Phase::annular;
    return Phase::partial;
}

double lightLostInOccultation(const DiscPair& d) {
    return sharedArea(d) / (pi * d.backKm * d.backKm);
}

double Shadow::umbraKm() const {
    return casterKm - (sunKm - casterKm) * behindKm / sunDistanceKm;
}

double lightLostInEclipse(const Shadow& shadow, double backKm, double s) {
    // Seen from a point of the back disc rho from the axis, the Sun's disc and the caster's
    // stand as two discs of these radii rho apart, both scaled to the plane of the back disc.
    const double sun = shadow.sunKm * shadow.behindKm / shadow.sunDistanceKm;
    const double caster =
        shadow.casterKm * (shadow.sunDistanceKm + shadow.behindKm) / shadow.sunDistanceKm;
    const auto hidden = [&](double rho) {
        return sharedArea({sun, caster, rho}) / (pi * sun * sun);
    };

    // Within |caster - sun| of the axis the share hidden is constant: all of the Sun in the
    // umbra, the caster's share of it beyond the umbra's tip.
    const double inner = std::abs(caster - sun), outer = caster + sun;
    double lost = std::min(1.0, caster * caster / (sun * sun)) * sharedArea({inner, backKm, s});

    // Between, rings about the axis, summed piecewise between the radii where the hidden
    // share or the ring's arc inside the disc changes its form; a cosine substitution on
    // each piece takes the square-root ends smoothly.
    std::array<double, 4> breaks = {inner, outer, std::abs(s - backKm), s + backKm};
    std::sort(breaks.begin(), breaks.end());
    constexpr int steps = 48;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double low = std::max(breaks[i], inner), high = std::min(breaks[i + 1], outer);
        if (high <= low) continue;
        const double centre = (low + high) / 2, half = (high - low) / 2;
        for (int k = 0; k < steps; ++k) {
            const double theta = pi * (k + 0.5) / steps;
            const double rho = centre - half * std::cos(theta);
            lost += hidden(rho) * 2 * rho * halfAngleInside(rho, backKm, s) * half *
                    std::sin(theta) * pi / steps;
        }
    }
    return lost / (pi * backKm * backKm);
}

}  // namespace events
