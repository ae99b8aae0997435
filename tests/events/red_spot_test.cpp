#include "events/red_spot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "ephemeris/central_meridian.h"
#include "tests/ephemeris/reference/ephem_cml.h"

namespace {

using events::findRedSpotTransits;
using events::RedSpotLongitude;
using events::redSpotLongitudeAt;

constexpr double minute = 1.0 / 1440;
const double from = 2461410.5, to = 2461413.5;  // 2027-01-05 to 2027-01-08, UT

// python3-ephem takes UT for TT and so turns the disc late by TT - UT: its transits come about
// a minute after ours (74.6 s of its TT - UT, less its theory's 0.09 degrees). Given each
// moment's TT, it agrees with ours to well within the minute.
TEST(FindRedSpotTransits, AgreesWithPython3EphemWithinAMinute) {
    const RedSpotLongitude spot{{{from, ephem::systemIILongitude}}};
    const std::vector<double> found = findRedSpotTransits(spot, from, to);
    ASSERT_EQ(found.size(), std::size(ephem::systemIITransitsAtTt));
    double worst = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "transit " << i);
        EXPECT_NEAR(found[i], ephem::systemIITransitsAtTt[i], minute);
        EXPECT_NEAR(found[i], ephem::systemIITransits[i], 1.5 * minute);
        EXPECT_LT(found[i], ephem::systemIITransits[i]);
        worst = std::max(worst, std::abs(found[i] - ephem::systemIITransitsAtTt[i]));
    }
    std::printf("largest difference from ephem at TT: %.2f minutes\n", worst / minute);
}

// At each moment found the central meridian stands on the spot, which drifts between and after
// its measurements.
TEST(FindRedSpotTransits, FindsTheDriftingSpotOnTheCentralMeridian) {
    const RedSpotLongitude spot{{{from, 350}, {from + 30, 10}}, 1.0 / 30};
    for (const double start : {from, from + 20, from + 45}) {
        SCOPED_TRACE(testing::Message() << "from " << start);
        const std::vector<double> found = findRedSpotTransits(spot, start, start + 2);
        // The spot comes round once in about 9 h 56 min: 4 or 5 times in two days.
        EXPECT_GE(found.size(), 4u);
        EXPECT_LE(found.size(), 5u);
        for (std::size_t i = 0; i < found.size(); ++i) {
            const double seen = ephemeris::centralMeridianAt(found[i]).systemII;
            EXPECT_NEAR(std::remainder(seen - redSpotLongitudeAt(spot, found[i]), 360.0), 0, 1e-3);
            if (i > 0) {
                EXPECT_NEAR(found[i] - found[i - 1], 0.4135, 0.001);
            }
        }
    }
}

TEST(RedSpotLongitudeAt, InterpolatesTheShortWayAndCarriesTheDriftOn) {
    const RedSpotLongitude spot{{{100, 350}, {130, 10}}, 0.5};
    struct Case {
        double ut, degrees;
    };
    const Case cases[] = {
        {90, 350}, {100, 350}, {115, 0}, {122.5, 5}, {130, 10}, {140, 15}, {1030, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.ut);
        EXPECT_NEAR(redSpotLongitudeAt(spot, c.ut), c.degrees, 1e-9);
    }
    // A lone measurement drifts on both sides of its date.
    for (const Case& c : {Case{130, 350}, Case{100, 20}, Case{70, 50}})
        EXPECT_NEAR(redSpotLongitudeAt({{{100, 20}}, -1}, c.ut), c.degrees, 1e-9) << c.ut;
}

}  // namespace
