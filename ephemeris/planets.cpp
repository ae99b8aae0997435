#include "ephemeris/planets.h"

#include <cmath>
#include <numbers>

#include "ephemeris/figures/vsop87.h"

namespace ephemeris {
namespace {

constexpr double obliquityJ2000 = 23.4392911 * std::numbers::pi / 180;

// One of L, B, R: the series of each power of tau, summed by Horner's rule.
double sumCoordinate(const std::span<const figures::Term> (&powers)[3], double tau) {
    double value = 0;
    for (int n = 2; n >= 0; --n) {
        double sum = 0;
        for (const figures::Term& term : powers[n])
            sum += term.amplitude * std::cos(term.phase + term.frequency * tau);
        value = value * tau + sum;
    }
    return value;
}

Vector fromSun(const figures::PlanetSeries& series, double tau) {
    const double l = sumCoordinate(series.lbr[0], tau), b = sumCoordinate(series.lbr[1], tau),
                 r = sumCoordinate(series.lbr[2], tau);
    const double x = r * std::cos(b) * std::cos(l), y = r * std::cos(b) * std::sin(l),
                 z = r * std::sin(b);
    // From the ecliptic to the equator: a turn about the x axis by the obliquity.
    const double ce = std::cos(obliquityJ2000), se = std::sin(obliquityJ2000);
    return {x, ce * y - se * z, se * y + ce * z};
}

}  // namespace

Vector earthFromSun(double ttMillennia) {
    return fromSun(figures::vsop87Earth, ttMillennia);
}

Vector jupiterFromSun(double ttMillennia) {
    return fromSun(figures::vsop87Jupiter, ttMillennia);
}

Vector eclipticPole() {
    return {0, -std::sin(obliquityJ2000), std::cos(obliquityJ2000)};
}

}  // namespace ephemeris
