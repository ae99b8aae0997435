/*
 * Checks the moons' computed positions around Jupiter in kilometres, and Jupiter's pole as a
 * direction, against outside figures. Both tests reduce a vector comparison to one number, a
 * distance or an angle, so an error along one axis cannot hide.
 */
#include "ephemeris/galilean_moons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ephemeris/time_scales.h"
#include "tests/ephemeris/reference/astronomy_engine.h"

namespace {

using namespace ephemeris;

TEST(MoonAroundJupiter, AgreesWithAstronomyEngineToAKilometreOver1600To2400) {
    double worst = 0;
    for (const astronomy_engine::Geometric& want : astronomy_engine::geometric) {
        for (int m = 0; m < moonCount; ++m) {
            SCOPED_TRACE(testing::Message() << "TT JD " << want.ttJulianDay << ", moon " << m);
            // The function counts days from l12EpochJulianDay, so the epoch comes off the
            // reference's TT Julian day first.
            const Vector got = moonAroundJupiter(m, want.ttJulianDay - l12EpochJulianDay);
            const Vector expected = {want.moonsKm[m][0], want.moonsKm[m][1], want.moonsKm[m][2]};
            EXPECT_LT(length(got - expected), 1.0);
            worst = std::max(worst, length(got - expected));
        }
    }
    std::printf("largest difference: %.2g km\n", worst);
}

TEST(JupiterPole, PointsToTheIauPole) {
    // Right ascension 268.057 degrees, declination 64.495 degrees (IAU, J2000).
    const double ra = 268.057 * M_PI / 180, dec = 64.495 * M_PI / 180;
    const Vector iau = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    EXPECT_NEAR(length(jupiterPole()), 1, 1e-12);
    // The arc cosine of the dot product is the angle only between unit vectors, hence the length
    // check before it.
    EXPECT_LT(std::acos(dot(jupiterPole(), iau)) * 180 / M_PI, 0.02);
}

}  // namespace
