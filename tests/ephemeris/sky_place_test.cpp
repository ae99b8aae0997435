#include "ephemeris/sky_place.h"

#include <gtest/gtest.h>

#include "ephemeris/sidereal_time.h"
#include "tests/ephemeris/reference/astronomy_engine.h"

namespace {

using namespace ephemeris;

// The reference gives the true equator and equinox of date and the apparent sidereal time:
// ours leave out the nutation, up to 40 arcseconds in place and 1.2 seconds of time.
TEST(SunPlaceAt, AgreesWithAstronomyEngineOver1600To2400) {
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        const SkyPlace sun = sunPlaceAt(want.utJulianDay);
        EXPECT_NEAR(sun.rightAscensionDegrees, want.sunRightAscensionDegrees, 40.0 / 3600);
        EXPECT_NEAR(sun.declinationDegrees, want.sunDeclinationDegrees, 40.0 / 3600);
    }
}

TEST(GreenwichMeanSiderealDegrees, AgreesWithAstronomyEngineOver1600To2400) {
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        EXPECT_NEAR(greenwichMeanSiderealDegrees(want.utJulianDay), want.siderealDegrees,
                    1.2 * 15 / 3600);
    }
}

// Meeus, Astronomical Algorithms, examples 12.a and 12.b: 1987 April 10, 0h and 19:21 UT.
TEST(GreenwichMeanSiderealDegrees, MatchesTheWorkedExamples) {
    EXPECT_NEAR(greenwichMeanSiderealDegrees(2446895.5), 197.693195, 1e-6);
    EXPECT_NEAR(greenwichMeanSiderealDegrees(2446896.30625), 128.7378734, 1e-6);
}

}  // namespace
