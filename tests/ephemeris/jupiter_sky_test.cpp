#include "ephemeris/jupiter_sky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"
#include "tests/ephemeris/reference/astronomy_engine.h"
#include "tests/ephemeris/reference/ephem.h"

namespace {

using namespace ephemeris;

// Each of the offset's five figures within 0.01 Jupiter radii; returns the largest difference.
double expectOffsetNear(const Offset& got, const double (&want)[5], const char* viewer) {
    SCOPED_TRACE(viewer);
    // The offsets come in kilometres and the reference in radii, so 0.01 allows about 715 km.
    const double radius = 71492;
    const double figures[5] = {got.alongKm, got.acrossKm, got.eastKm, got.northKm, got.depthKm};
    const char* names[5] = {"along", "across", "east", "north", "depth"};
    double worst = 0;
    for (int i = 0; i < 5; ++i) {
        // A figure out of tolerance does not stop the loop, so the returned maximum covers all
        // five.
        EXPECT_NEAR(figures[i] / radius, want[i], 0.01) << names[i];
        worst = std::max(worst, std::abs(figures[i] / radius - want[i]));
    }
    return worst;
}

// At the reference's TT moment: from 1972 to 2050 our ΔT is the record's, not its polynomials'.
// astronomy-engine sums the moons' theory truncated to its 75 largest terms, which leaves
// Callisto up to 547 km (0.008 radii) from the whole theory here; the rest agrees to 0.00001.
TEST(JupiterSkyAt, AgreesWithAstronomyEngineWithTheLightTimeOver1600To2400) {
    double worst = 0;
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        const JupiterSky sky = jupiterSkyAt(
            want.utJulianDay + (want.deltaTSeconds - deltaTSeconds(want.utJulianDay)) / 86400);
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(testing::Message() << "moon " << m);
            worst = std::max(
                {worst, expectOffsetNear(sky.fromEarth[m], want.fromEarth[m], "from the Earth"),
                 expectOffsetNear(sky.fromSun[m], want.fromSun[m], "from the Sun")});
        }
        const Vector geocentric = {want.earthToJupiterAu[0], want.earthToJupiterAu[1],
                                   want.earthToJupiterAu[2]};
        EXPECT_LT(length(sky.earthToJupiterAu - geocentric) * kmPerAu, 1000);
        // Ours is the mean place of date, the reference's the true one: nutation apart.
        EXPECT_NEAR(sky.place.rightAscensionDegrees, want.rightAscensionDegrees, 40.0 / 3600);
        EXPECT_NEAR(sky.place.declinationDegrees, want.declinationDegrees, 40.0 / 3600);
        EXPECT_NEAR(sky.earthDistanceAu, want.earthDistanceAu, 1e-6);
        EXPECT_NEAR(sky.lightTimeDays, want.earthDistanceAu * 0.0057755183, 1e-8);
        EXPECT_NEAR(sky.phaseAngleDegrees, want.phaseAngleDegrees, 0.01);
        EXPECT_NEAR(sky.poleAngleDegrees, want.poleAngleDegrees, 0.02);
    }
    std::printf("largest difference of an offset: %.2g Jupiter radii\n", worst);
}

// python3-ephem computes the moons by a method of its own, within some 0.04 radii of ours.
TEST(JupiterSkyAt, AgreesWithPythonEphemOnTheSkyOver2001To2039) {
    double worst = 0;
    for (const ephem::Offsets& want : ephem::offsets) {
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        const JupiterSky sky = jupiterSkyAt(want.utJulianDay);
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(testing::Message() << "moon " << m);
            // This reference has a radius of its own, and dividing by it keeps the two sets of
            // offsets in the same unit.
            const double east = sky.fromEarth[m].eastKm / ephem::jupiterRadiusKm,
                         north = sky.fromEarth[m].northKm / ephem::jupiterRadiusKm;
            EXPECT_NEAR(east, want.xy[m][0], 0.05);
            // The reference's second coordinate grows southwards, so it is negated here, and added
            // rather than subtracted in the maximum below.
            EXPECT_NEAR(north, -want.xy[m][1], 0.05);
            worst =
                std::max({worst, std::abs(east - want.xy[m][0]), std::abs(north + want.xy[m][1])});
        }
    }
    std::printf("largest difference east-west or north-south: %.2g Jupiter radii\n", worst);
}

}  // namespace
