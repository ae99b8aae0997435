#include "ephemeris/time_scales.h"

#include <gtest/gtest.h>

#include "tests/ephemeris/reference/astronomy_engine.h"

namespace {

using namespace ephemeris;

// UT Julian days of the first of a month at 0h, and of the polynomials' decimal year.
double firstOfMonth(int year, int month) {
    const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
    return 1 + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045 - 0.5;
}
double atYear(double year) {
    return j2000JulianDay + 14 + (year - 2000) * 365.24217;
}

const double recordStart = firstOfMonth(1972, 1), recordEnd = firstOfMonth(2022, 11);

// Seconds per year on either side of a moment, from a step of a few minutes.
double slopeBefore(double utJulianDay) {
    const double h = 0.002;
    return (deltaTSeconds(utJulianDay) - deltaTSeconds(utJulianDay - h)) / h * 365.24217;
}
double slopeAfter(double utJulianDay) {
    const double h = 0.002;
    return (deltaTSeconds(utJulianDay + h) - deltaTSeconds(utJulianDay)) / h * 365.24217;
}

// Outside the record and its bend to the trend ΔT is the polynomials', as astronomy-engine
// has them.
TEST(DeltaT, AgreesWithAstronomyEngineBefore1972AndAfter2050) {
    int compared = 0;
    for (const astronomy_engine::Apparent& want : astronomy_engine::apparent) {
        if (want.utJulianDay >= recordStart && want.utJulianDay < atYear(2050)) continue;
        SCOPED_TRACE(testing::Message() << "UT JD " << want.utJulianDay);
        EXPECT_NEAR(deltaTSeconds(want.utJulianDay), want.deltaTSeconds, 1e-3);
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

// Figures of the published polynomials, worked by hand, in spans of each form.
TEST(DeltaT, FollowsThePolynomialOfEachSpan) {
    struct Case {
        double year, seconds;
    };
    const Case cases[] = {
        {1910.0, -2.79 + 14.94119 - 5.98939 + 6.1966 - 1.97},  // 1900-1920: u = 10
        {1950.0, 29.07},                                       // the span's origin: c0 alone
        {2060.0, -20 + 32 * 2.4 * 2.4 - 0.5628 * 90},          // 2050-2150
        {2150.0, -20 + 32 * 3.3 * 3.3},                        // past 2150: the parabola alone
        {-1000.0, -20 + 32 * 28.2 * 28.2},                     // before -500 likewise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_NEAR(deltaTSeconds(atYear(c.year)), c.seconds, 1e-6 * std::abs(c.seconds) + 1e-9);
    }
}

// The record's own figures on the first of their months, and between two of them the straight
// line; figures read from the IERS table (delta_t_iers.csv).
TEST(DeltaT, ReproducesTheIersRecordAndInterpolatesItsMonths) {
    struct Case {
        const char* what;
        double utJulianDay, seconds;
    };
    const Case cases[] = {
        {"1972-01, its first month", firstOfMonth(1972, 1), 42.2295},
        {"1999-12", firstOfMonth(1999, 12), 63.7927},
        {"2000-01", firstOfMonth(2000, 1), 63.8286},
        {"2022-11, its last month", firstOfMonth(2022, 11), 69.1942},
        {"1972-01-16 12h, halfway", firstOfMonth(1972, 1) + 15.5, (42.2295 + 42.3268) / 2},
        {"2000-11-11, a third of the way", firstOfMonth(2000, 11) + 10, 64.04 + 0.0272 / 3},
        {"2022-10-31 at noon", firstOfMonth(2022, 11) - 0.5, 69.1942 - 0.0053 / 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(deltaTSeconds(c.utJulianDay), c.seconds, 1e-9);
    }
}

// After the record ΔT leaves its last figure at the pace of its last 24 months,
// (69.1942 - 69.3593) / 2 years, and meets the polynomials' value and slope in 2050. Before it
// the polynomials meet the record's first month within 0.02 s; a step that small needs no
// blend.
TEST(DeltaT, JoinsTheRecordAndThePolynomialsWithoutAStep) {
    const double lastPace =
        (69.1942 - 69.3593) / ((recordEnd - firstOfMonth(2020, 11)) / 365.24217);
    EXPECT_NEAR(deltaTSeconds(recordEnd + 1e-6), 69.1942, 1e-6);
    EXPECT_NEAR(slopeAfter(recordEnd), lastPace, 1e-4);

    const double trendValue = -20 + 32 * 2.3 * 2.3 - 0.5628 * 100, trendSlope = 0.64 * 2.3 + 0.5628;
    EXPECT_NEAR(deltaTSeconds(atYear(2050) - 1e-6), trendValue, 1e-6);
    EXPECT_NEAR(deltaTSeconds(atYear(2050)), trendValue, 1e-9);
    EXPECT_NEAR(slopeBefore(atYear(2050)), trendSlope, 1e-3);
    EXPECT_NEAR(slopeAfter(atYear(2050)), trendSlope, 1e-3);

    EXPECT_NEAR(deltaTSeconds(recordStart - 1e-6), 42.2295, 0.02);
}

// The figure the polynomials alone give for 2027 is 75.7 s; ΔT has hardly moved since 2019.
TEST(DeltaT, Gives69Point35SecondsAtTheStartOf2027) {
    EXPECT_NEAR(deltaTSeconds(firstOfMonth(2027, 1)), 69.352, 0.001);
    for (int year = 2023; year <= 2049; ++year) {
        SCOPED_TRACE(year);
        const double seconds = deltaTSeconds(firstOfMonth(year, 1));
        EXPECT_GT(seconds, 69.1);
        EXPECT_LT(seconds, 93);
    }
}

}  // namespace
