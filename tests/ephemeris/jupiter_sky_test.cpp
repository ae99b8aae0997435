#include "ephemeris/jupiter_sky.h"

#include <gtest/gtest.h>

#include "tests/ephemeris/reference/astronomy_engine.h"

namespace {

using namespace ephemeris;

void expectOffsetNear(const Offset& got, const double (&want)[5], const char* viewer) {
    SCOPED_TRACE(viewer);
    const double radius = 71492;
    EXPECT_NEAR(got.alongKm / radius, want[0], 0.01);
    EXPECT_NEAR(got.acrossKm / radius, want[1], 0.01);
    EXPECT_NEAR(got.eastKm / radius, want[2], 0.01);
    EXPECT_NEAR(got.northKm / radius, want[3], 0.01);
    EXPECT_NEAR(got.depthKm / radius, want[4], 0.01);
}

TEST(JupiterSkyAt, AgreesWithAstronomyEngineWithTheLightTimeOver1600To2400) {
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        const JupiterSky sky = jupiterSkyAt(want.utJulianDay);
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(testing::Message() << "moon " << m);
            expectOffsetNear(sky.fromEarth[m], want.fromEarth[m], "from the Earth");
            expectOffsetNear(sky.fromSun[m], want.fromSun[m], "from the Sun");
        }
        EXPECT_NEAR(sky.rightAscensionDegrees, want.rightAscensionDegrees, 1.0 / 3600);
        EXPECT_NEAR(sky.declinationDegrees, want.declinationDegrees, 1.0 / 3600);
        EXPECT_NEAR(sky.earthDistanceAu, want.earthDistanceAu, 1e-6);
        EXPECT_NEAR(sky.lightTimeDays, want.earthDistanceAu * 0.0057755183, 1e-8);
        EXPECT_NEAR(sky.phaseAngleDegrees, want.phaseAngleDegrees, 0.01);
        EXPECT_NEAR(sky.poleAngleDegrees, want.poleAngleDegrees, 0.02);
    }
}

}  // namespace
