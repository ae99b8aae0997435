#include "ephemeris/time_scales.h"

#include <gtest/gtest.h>

#include "tests/ephemeris/reference/astronomy_engine.h"

namespace {

using namespace ephemeris;

TEST(DeltaT, AgreesWithAstronomyEngineOver1600To2400) {
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        EXPECT_NEAR(deltaTSeconds(want.utJulianDay), want.deltaTSeconds, 1e-3);
    }
}

// Figures of the published polynomials, worked by hand, in spans of each form.
TEST(DeltaT, FollowsThePolynomialOfEachSpan) {
    struct Case {
        double year, seconds;
    };
    const Case cases[] = {
        {1910.0, -2.79 + 14.94119 - 5.98939 + 6.1966 - 1.97},  // 1900-1920: u = 10
        {1950.0, 29.07},                                       // the span's origin: c0 alone
        {2000.0, 63.86},
        {2010.0, 62.92 + 3.2217 + 0.5589},  // 2005-2050: u = 10
        {2150.0, -20 + 32 * 3.3 * 3.3},     // past 2150: the long-term parabola alone
        {-1000.0, -20 + 32 * 28.2 * 28.2},  // before -500 likewise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const double utJulianDay = j2000JulianDay + 14 + (c.year - 2000) * 365.24217;
        EXPECT_NEAR(deltaTSeconds(utJulianDay), c.seconds, 1e-6 * std::abs(c.seconds) + 1e-9);
    }
}

}  // namespace
