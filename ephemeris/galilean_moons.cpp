#include "ephemeris/galilean_moons.h"

#include <cmath>
#include <numbers>

#include "ephemeris/figures/l12.h"

namespace ephemeris {
namespace {

using figures::Term;

// From the theory's frame (Jupiter's equator) to J2000's: v_EQJ = M^T v.
Vector toJ2000(Vector v) {
    const auto& m = figures::l12EquatorToJ2000;
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// The complex sum of amplitude * exp(i (phase + frequency t)): the real part with cosines,
// the imaginary one with sines.
void sumComplex(std::span<const Term> terms, double t, double& re, double& im) {
    re = im = 0;
    for (const Term& term : terms) {
        const double arg = term.phase + term.frequency * t;
        re += term.amplitude * std::cos(arg);
        im += term.amplitude * std::sin(arg);
    }
}

}  // namespace

Vector moonAroundJupiter(int moon, double t) {
    const figures::MoonSeries& series = figures::l12Moons[moon];
    double a = 0;
    for (const Term& term : series.a)
        a += term.amplitude * std::cos(term.phase + term.frequency * t);
    double lambda = series.lambda0 + series.lambdaRate * t;
    for (const Term& term : series.l)
        lambda += term.amplitude * std::sin(term.phase + term.frequency * t);
    lambda = std::remainder(lambda, 2 * std::numbers::pi);
    double k, h, q, p;
    sumComplex(series.z, t, k, h);
    sumComplex(series.zeta, t, q, p);

    // Kepler's equation in equinoctial elements, F = lambda + k sin F - h cos F, by Newton's
    // method: the error after a step is about e * step^2, under 1e-14 once a step is 1e-6.
    double f = lambda, c, s;
    for (int round = 0; round < 10; ++round) {
        c = std::cos(f);
        s = std::sin(f);
        const double step = (lambda + k * s - h * c - f) / (1 - k * c - h * s);
        f += step;
        if (std::abs(step) < 1e-6) break;
    }
    c = std::cos(f);
    s = std::sin(f);
    const double phi = std::sqrt(1 - k * k - h * h), psi = 1 / (1 + phi), e = h * c - k * s;
    const double x1 = a * (c - k - psi * h * e), y1 = a * (s - h + psi * k * e);
    const Vector inTheory = {x1 * (1 - 2 * p * p) + 2 * p * q * y1,
                             2 * p * q * x1 + y1 * (1 - 2 * q * q),
                             2 * std::sqrt(1 - p * p - q * q) * (q * y1 - p * x1)};
    return kmPerAu * toJ2000(inTheory);
}

Vector jupiterPole() {
    const auto& m = figures::l12EquatorToJ2000;
    return {m[2][0], m[2][1], m[2][2]};
}

}  // namespace ephemeris
