#include "ephemeris/orbit_correction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "ephemeris/figures/orbit_correction.h"

namespace ephemeris {
namespace {

// Room for a moon's terms.
constexpr std::size_t mostTerms = 16;

// The terms' arguments at the start of one day, as a cosine and a sine each.
struct DayArguments {
    std::int64_t day = std::numeric_limits<std::int64_t>::min();
    std::array<double, mostTerms> c, s;
};

// A term's argument turns by at most 0.014 rad a day: its cosine and sine are taken once at
// the start of the moment's day and turned from there by angle addition, the small turn's own
// by their series to a part in 1e19, so that a moment costs no sine or cosine of its own. The
// terms stay under 1e-3: an element moves by under 1e-21 from the cosine and sine taken at
// the moment, its last bit at the most.
const DayArguments& argumentsOn(int moon, std::int64_t day) {
    thread_local std::array<DayArguments, 4> kept;
    DayArguments& on = kept[moon];
    if (on.day != day) {
        const auto& terms = figures::orbitCorrections[moon];
        if (terms.size() > mostTerms)
            throw std::length_error("more terms of the orbit correction than it has room for");
        on.day = day;
        for (std::size_t j = 0; j < terms.size(); ++j) {
            const double angle = terms[j].phase + terms[j].frequency * double(day);
            on.c[j] = std::cos(angle);
            on.s[j] = std::sin(angle);
        }
    }
    return on;
}

}  // namespace

OrbitalElements correctedOrbit(int moon, double t, OrbitalElements o) {
    using figures::OrbitElement;
    // A moment no day can number has no elements.
    if (!(std::abs(t) < 1e12)) {
        constexpr double never = std::numeric_limits<double>::quiet_NaN();
        return {never, never, never, never, never, never};
    }
    // Known only where JPL's vectors are: beyond them no term grows further.
    const double centuries =
        std::clamp(t, figures::orbitCorrectionDays[0], figures::orbitCorrectionDays[1]) / 36525;
    const double day = std::floor(t), since = t - day;
    const DayArguments& start = argumentsOn(moon, std::int64_t(day));
    const auto& terms = figures::orbitCorrections[moon];
    for (std::size_t j = 0; j < terms.size(); ++j) {
        const figures::CorrectionTerm& term = terms[j];
        const double turn = term.frequency * since, turn2 = turn * turn;
        const double cosTurn = 1 - turn2 * (1.0 / 2 - turn2 * (1.0 / 24 - turn2 * (1.0 / 720))),
                     sinTurn = turn *
                               (1 - turn2 * (1.0 / 6 - turn2 * (1.0 / 120 - turn2 * (1.0 / 5040))));
        const double c = start.c[j] * cosTurn - start.s[j] * sinTurn,
                     s = start.s[j] * cosTurn + start.c[j] * sinTurn;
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
