#include "ephemeris/orbit_correction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ephemeris/figures/orbit_correction.h"
#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"
#include "tests/ephemeris/reference/horizons.h"

namespace {

using namespace ephemeris;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

// At 60 of JPL's epochs of 1931-2068 (TDB, within 2 ms of TT) each moon stays as close to JPL
// as the fit measured over all 5001 (medians of 16, 44, 16 and 28 km on the years it did not
// see, at worst 38, 120, 69 and 122 km), where the theory alone is 95 to 150 km off at the
// median.
TEST(OrbitCorrection, BringsEachMoonWithinItsFittedDistanceOfJpl) {
    const char* names[moonCount] = {"Io", "Europa", "Ganymede", "Callisto"};
    const double medianBound[moonCount] = {30, 60, 30, 45},
                 worstBound[moonCount] = {50, 150, 90, 150};
    for (int m = 0; m < moonCount; ++m) {
        SCOPED_TRACE(names[m]);
        std::vector<double> corrected, theory;
        for (const horizons::Positions& jpl : horizons::positions) {
            const double t = jpl.tdbJulianDay - l12EpochJulianDay;
            const Vector want =
                kmPerAu * Vector{jpl.moonsAu[m][0], jpl.moonsAu[m][1], jpl.moonsAu[m][2]};
            corrected.push_back(length(moonAroundJupiter(m, t) - want));
            theory.push_back(length(moonMotionByTheory(m, t).position - want));
        }
        const double worst = *std::max_element(corrected.begin(), corrected.end());
        EXPECT_LT(median(corrected), medianBound[m]);
        EXPECT_LT(worst, worstBound[m]);
        EXPECT_GT(median(theory), 2 * median(corrected));
        std::printf("%s: %.0f km at the median, %.0f at worst (the theory alone %.0f)\n", names[m],
                    median(corrected), worst, median(theory));
    }
}

// Beyond JPL's years (1931-2068) no term of the correction grows further: over the whole span
// of the theory (1140-2760) it moves a moon by no more than it does within them, some 300 km.
TEST(OrbitCorrection, StopsGrowingBeyondJplsYears) {
    for (int m = 0; m < moonCount; ++m) {
        for (double t = -299000; t <= 296000; t += 369) {
            SCOPED_TRACE(testing::Message() << "moon " << m << ", t " << t);
            EXPECT_LT(length(moonAroundJupiter(m, t) - moonMotionByTheory(m, t).position), 350);
        }
    }
}

// The correction's terms summed plainly, a sine and cosine of each argument at the moment.
OrbitalElements plainCorrection(int moon, double t, OrbitalElements o) {
    const double centuries =
        std::clamp(t, figures::orbitCorrectionDays[0], figures::orbitCorrectionDays[1]) / 36525;
    for (const figures::CorrectionTerm& term : figures::orbitCorrections[moon]) {
        const double c = std::cos(term.phase + term.frequency * t),
                     s = std::sin(term.phase + term.frequency * t);
        const double grow = std::pow(centuries, term.power);
        const double re = grow * (term.c * c - term.s * s), im = grow * (term.c * s + term.s * c);
        switch (term.element) {
            case figures::OrbitElement::semiMajorAxis:
                o.a += grow * (term.c * c + term.s * s);
                break;
            case figures::OrbitElement::meanLongitude:
                o.lambda += grow * (term.c * c + term.s * s);
                break;
            case figures::OrbitElement::eccentricity:
                o.k += re;
                o.h += im;
                break;
            case figures::OrbitElement::inclination:
                o.q += re;
                o.p += im;
                break;
        }
    }
    return o;
}

// The arguments are turned from the start of the moment's day: moments on either side of a
// day's start, before 1950 and after, and late in a day, where the turn is largest, come out
// within 2e-16 of the plain sum, about what the rounding of its own arguments leaves.
TEST(OrbitCorrection, TurnsEachArgumentFromItsDaysStartAsThePlainSumHasIt) {
    const OrbitalElements zero{0, 0, 0, 0, 0, 0};
    for (const double t : {0.0, -1e-9, 1e-9, 0.999999, -0.5, -36524.0000001, 27740.25,
                           27740.9999999, 27741.0, 44000.75, -250000.3}) {
        for (int m = 0; m < moonCount; ++m) {
            SCOPED_TRACE(testing::Message() << "moon " << m << ", t " << t);
            const OrbitalElements got = correctedOrbit(m, t, zero),
                                  want = plainCorrection(m, t, zero);
            for (const auto& [g, w] : {std::pair{got.a, want.a},
                                       {got.lambda, want.lambda},
                                       {got.k, want.k},
                                       {got.h, want.h},
                                       {got.q, want.q},
                                       {got.p, want.p}})
                EXPECT_NEAR(g, w, 2e-16);
        }
    }
}

}  // namespace
