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

// Each term at the start of one day: its coefficients turned by its argument there, so that
// at a moment of the day it is re + i im = (c + i s) exp(i A0) exp(i turn) for the
// eccentricity or inclination vector, and re for the axis or mean longitude, where (c - i s)
// takes the place of (c + i s). Its frequency beside them, each in an array of its own, so
// that a moment turns the terms two at a time in a pair of doubles.
struct DayTerms {
    std::int64_t day = std::numeric_limits<std::int64_t>::min();
    std::array<double, mostTerms> re, im, frequency;
};

// A term's argument turns by at most 0.014 rad a day: its cosine and sine are taken once at
// the start of the moment's day and turned from there by angle addition, the small turn's own
// by their series to a part in 1e19, so that a moment costs no sine or cosine of its own. The
// terms stay under 1e-3: an element moves by under 1e-21 from the cosine and sine taken at
// the moment, its last bit at the most.
const DayTerms& termsOn(int moon, std::int64_t day) {
    thread_local std::array<DayTerms, 4> kept;
    DayTerms& on = kept[moon];
    if (on.day != day) {
        const auto& terms = figures::orbitCorrections[moon];
        if (terms.size() > mostTerms)
            throw std::length_error("more terms of the orbit correction than it has room for");
        on.day = day;
        for (std::size_t j = 0; j < terms.size(); ++j) {
            const figures::CorrectionTerm& term = terms[j];
            const double angle = term.phase + term.frequency * double(day);
            const double c = std::cos(angle), s = std::sin(angle);
            const bool vector = term.element == figures::OrbitElement::eccentricity ||
                                term.element == figures::OrbitElement::inclination;
            const double ts = vector ? term.s : -term.s;
            on.re[j] = term.c * c - ts * s;
            on.im[j] = term.c * s + ts * c;
            on.frequency[j] = term.frequency;
        }
    }
    return on;
}

}  // namespace

OrbitalElements correctedOrbit(int moon, double t, const OrbitalElements& theory) {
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
    const DayTerms& start = termsOn(moon, std::int64_t(day));
    const auto& terms = figures::orbitCorrections[moon];
    OrbitalElements o = theory;
    // The turns first, each term's own products alone (the compiler takes them two at a
    // time), then the sums in the terms' order.
    std::array<double, mostTerms> turnedRe, turnedIm;
    for (std::size_t j = 0; j < terms.size(); ++j) {
        const double turn = start.frequency[j] * since, turn2 = turn * turn;
        const double cosTurn = 1 - turn2 * (1.0 / 2 - turn2 * (1.0 / 24 - turn2 * (1.0 / 720))),
                     sinTurn = turn *
                               (1 - turn2 * (1.0 / 6 - turn2 * (1.0 / 120 - turn2 * (1.0 / 5040))));
        turnedRe[j] = start.re[j] * cosTurn - start.im[j] * sinTurn;
        turnedIm[j] = start.re[j] * sinTurn + start.im[j] * cosTurn;
    }
    for (std::size_t j = 0; j < terms.size(); ++j) {
        const figures::CorrectionTerm& term = terms[j];
        double grow = 1;
        for (int n = 0; n < term.power; ++n) grow *= centuries;
        const double re = grow * turnedRe[j], im = grow * turnedIm[j];
        switch (term.element) {
            case OrbitElement::semiMajorAxis:
                o.a += re;
                break;
            case OrbitElement::meanLongitude:
                o.lambda += re;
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
