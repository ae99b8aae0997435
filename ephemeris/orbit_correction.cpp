#include "ephemeris/orbit_correction.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/figures/orbit_correction.h"

namespace ephemeris {

OrbitalElements correctedOrbit(int moon, double t, OrbitalElements o) {
    using figures::OrbitElement;
    // Known only where JPL's vectors are: beyond them no term grows further.
    const double centuries =
        std::clamp(t, figures::orbitCorrectionDays[0], figures::orbitCorrectionDays[1]) / 36525;
    // The table keeps the terms of one argument together: its sine and cosine are taken once.
    double phase = 0, frequency = 0, c = 1, s = 0;
    for (const figures::CorrectionTerm& term : figures::orbitCorrections[moon]) {
        if (term.phase != phase || term.frequency != frequency) {
            phase = term.phase;
            frequency = term.frequency;
            c = std::cos(phase + frequency * t);
            s = std::sin(phase + frequency * t);
        }
        double grow = 1;
        for (int n = 0; n < term.power; ++n) grow *= centuries;
        const double re = grow * (term.c * c - term.s * s), im = grow * (term.c * s + term.s * c);
        switch (term.element) {
            case OrbitElement::semiMajorAxis:
                o.a += grow * (term.c * c + term.s * s);
                break;
            case OrbitElement::meanLongitude:
                o.lambda += grow * (term.c * c + term.s * s);
                break;
            case OrbitElement::eccentricity:
                o.k += re;
                o.h += im;
                break;
            case OrbitElement::inclination:
                o.q += re;
                o.p += im;
                break;
        }
    }
    return o;
}

}  // namespace ephemeris
