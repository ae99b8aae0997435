#include "ephemeris/planets.h"

#include <cmath>
#include <numbers>

#include "ephemeris/figures/vsop87.h"
#include "ephemeris/time_scales.h"

namespace ephemeris {
namespace {

constexpr double obliquityJ2000 = 23.4392911 * std::numbers::pi / 180;

struct Sum {
    double value, rate;  // rate per millennium, when asked for
};

// One of L, B, R: the series of each power of tau, summed by Horner's rule.
template <bool withRate>
Sum sumCoordinate(const std::span<const figures::Term> (&powers)[3], double tau) {
    Sum total = {0, 0};
    for (int n = 2; n >= 0; --n) {
        Sum sum = {0, 0};
        for (const figures::Term& term : powers[n]) {
            const double arg = term.phase + term.frequency * tau;
            sum.value += term.amplitude * std::cos(arg);
            if constexpr (withRate) sum.rate -= term.amplitude * term.frequency * std::sin(arg);
        }
        if constexpr (withRate) total.rate = total.rate * tau + total.value + sum.rate;
        total.value = total.value * tau + sum.value;
    }
    return total;
}

// From the ecliptic to the equator: a turn about the x axis by the obliquity.
Vector toEquator(double x, double y, double z) {
    const double ce = std::cos(obliquityJ2000), se = std::sin(obliquityJ2000);
    return {x, ce * y - se * z, se * y + ce * z};
}

template <bool withRate>
Motion fromSun(const figures::PlanetSeries& series, double tau) {
    const Sum l = sumCoordinate<withRate>(series.lbr[0], tau),
              b = sumCoordinate<withRate>(series.lbr[1], tau),
              r = sumCoordinate<withRate>(series.lbr[2], tau);
    const double cl = std::cos(l.value), sl = std::sin(l.value), cb = std::cos(b.value),
                 sb = std::sin(b.value);
    Motion motion = {toEquator(r.value * cb * cl, r.value * cb * sl, r.value * sb), {0, 0, 0}};
    if constexpr (withRate) {
        // The derivative of each coordinate through L, B and R, from per millennium to per day.
        const double dr = r.rate / daysPerMillennium, db = b.rate / daysPerMillennium,
                     dl = l.rate / daysPerMillennium;
        motion.velocity = toEquator(dr * cb * cl - r.value * (sb * cl * db + cb * sl * dl),
                                    dr * cb * sl - r.value * (sb * sl * db - cb * cl * dl),
                                    dr * sb + r.value * cb * db);
    }
    return motion;
}

}  // namespace

Vector earthFromSun(double ttMillennia) {
    return fromSun<false>(figures::vsop87Earth, ttMillennia).position;
}

Vector jupiterFromSun(double ttMillennia) {
    return fromSun<false>(figures::vsop87Jupiter, ttMillennia).position;
}

Motion jupiterMotionFromSun(double ttMillennia) {
    return fromSun<true>(figures::vsop87Jupiter, ttMillennia);
}

Vector eclipticPole() {
    return {0, -std::sin(obliquityJ2000), std::cos(obliquityJ2000)};
}

}  // namespace ephemeris
