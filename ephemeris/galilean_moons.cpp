#include "ephemeris/galilean_moons.h"

#include <cmath>

#include "ephemeris/figures/l12.h"
#include "ephemeris/l12_elements.h"
#include "ephemeris/orbit_correction.h"

namespace ephemeris {
namespace {

// From the theory's frame (Jupiter's equator) to J2000's: v_EQJ = M^T v.
Vector toJ2000(Vector v) {
    const auto& m = figures::l12EquatorToJ2000;
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// The moon in its orbit from its elements, in the theory's frame, AU and AU per day.
template <bool withVelocity>
Motion orbitAt(const OrbitalElements& o, double mu) {
    const double k = o.k, h = o.h, q = o.q, p = o.p;
    // Kepler's equation in equinoctial elements, F = lambda + k sin F - h cos F, by Newton's
    // method: the error after a step is about e * step^2, under 1e-14 once a step is 1e-6.
    // The last, small step turns the cosine and sine by angle addition, to 1e-18.
    double f = o.lambda, c = std::cos(f), s = std::sin(f);
    for (int round = 0; round < 10; ++round) {
        const double step = (o.lambda + k * s - h * c - f) / (1 - k * c - h * s);
        f += step;
        if (std::abs(step) < 1e-6) {
            const double cosine = 1 - step * step / 2;
            const double turned = c * cosine - s * step;
            s = s * cosine + c * step;
            c = turned;
            break;
        }
        c = std::cos(f);
        s = std::sin(f);
    }
    const double phi = std::sqrt(1 - k * k - h * h), psi = 1 / (1 + phi), e = h * c - k * s;
    const double x1 = o.a * (c - k - psi * h * e), y1 = o.a * (s - h + psi * k * e);
    // Into the theory's frame through the inclination vector.
    const double pp = 1 - 2 * p * p, qq = 1 - 2 * q * q, pq = 2 * p * q,
                 lift = 2 * std::sqrt(1 - p * p - q * q);
    Motion motion = {{x1 * pp + pq * y1, pq * x1 + y1 * qq, lift * (q * y1 - p * x1)}, {}};
    if constexpr (withVelocity) {
        // dF/dt = n / (1 - k cos F - h sin F), the mean motion n from mu and a.
        const double n = std::sqrt(mu / (o.a * o.a * o.a));
        const double rest = -k * c - h * s, rate = n * o.a / (1 + rest);
        const double vx1 = rate * (-s - psi * h * rest), vy1 = rate * (c + psi * k * rest);
        motion.velocity = {vx1 * pp + pq * vy1, pq * vx1 + vy1 * qq, lift * (q * vy1 - p * vx1)};
    }
    return motion;
}

// The one place where the theory's elements take the correction fitted to JPL's ephemeris.
OrbitalElements elementsAt(int moon, double t) {
    return correctedOrbit(moon, t, l12ElementsAt(moon, t));
}

Motion motionInJ2000(int moon, const OrbitalElements& elements) {
    const Motion inTheory = orbitAt<true>(elements, figures::l12Moons[moon].mu);
    return {kmPerAu * toJ2000(inTheory.position), kmPerAu * toJ2000(inTheory.velocity)};
}

}  // namespace

Vector moonAroundJupiter(int moon, double t) {
    return kmPerAu * toJ2000(orbitAt<false>(elementsAt(moon, t), 0).position);
}

Motion moonMotionAroundJupiter(int moon, double t) {
    return motionInJ2000(moon, elementsAt(moon, t));
}

Motion moonMotionByTheory(int moon, double t) {
    return motionInJ2000(moon, l12ElementsAt(moon, t));
}

Vector jupiterPole() {
    const auto& m = figures::l12EquatorToJ2000;
    return {m[2][0], m[2][1], m[2][2]};
}

}  // namespace ephemeris
