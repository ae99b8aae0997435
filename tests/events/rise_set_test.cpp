#include "events/rise_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/events/reference/rise_set.h"

namespace {

using events::Crossing;

// The first crossing of the altitude in a day and a half, rising or setting as asked.
std::optional<double> firstCrossing(const events::PlaceAt& place, const events::Site& site,
                                    double altitude, double fromUt, bool rising) {
    for (const Crossing& c : events::altitudeCrossings(place, site, altitude, fromUt, fromUt + 1.5))
        if (c.rising == rising) return c.ut;
    return std::nullopt;
}

TEST(RiseSet, MeetsPythonEphemWithinAMinuteAtFourSitesOnFourDates) {
    const events::PlaceAt sun = ephemeris::sunPlaceAt;
    const events::PlaceAt jupiter = events::jupiterSkyPlaceAt;
    for (const ephem_rise_set::Times& t : ephem_rise_set::times) {
        SCOPED_TRACE(testing::Message()
                     << t.latitude << ',' << t.longitude << " from " << t.fromUt);
        const events::Site site{t.latitude, t.longitude};
        for (const auto& [place, altitude, expected] :
             {std::tuple(sun, events::sunRiseAltitude, t.sun),
              std::tuple(jupiter, events::jupiterRiseAltitude, t.jupiter)}) {
            for (const bool rising : {false, true}) {
                const std::optional<double> found =
                    firstCrossing(place, site, altitude, t.fromUt, rising);
                const double wanted = expected[rising ? 1 : 0];
                if (wanted == 0) {
                    // Up or down all day: nothing within the day either.
                    EXPECT_TRUE(!found || *found > t.fromUt + 1) << (rising ? "rising" : "setting");
                    continue;
                }
                ASSERT_TRUE(found) << (rising ? "rising" : "setting");
                EXPECT_NEAR(*found, wanted, 60.0 / 86400) << (rising ? "rising" : "setting");
            }
            const std::vector<double> transits =
                events::meridianTransits(place, site, t.fromUt, t.fromUt + 1.5);
            ASSERT_FALSE(transits.empty());
            EXPECT_NEAR(transits.front(), expected[2], 60.0 / 86400) << "transit";
            // One transit a day: the crossing below the pole is not taken for one.
            EXPECT_EQ(transits.size(), transits.front() < t.fromUt + 0.5 ? 2u : 1u);
        }
    }
}

TEST(RiseSet, FindsEachCrossingOnceInOrderAndNoneOutsideTheSpan) {
    // Berlin, 3 January 2027 noon UT, two days: two settings and two risings of the Sun,
    // alternating, none in a span that ends before the first.
    const events::Site berlin{52.52, 13.40};
    const std::vector<Crossing> found = events::altitudeCrossings(
        ephemeris::sunPlaceAt, berlin, events::sunRiseAltitude, 2461409.0, 2461411.0);
    ASSERT_EQ(found.size(), 4u);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].rising, i % 2 == 1);
        if (i > 0) {
            EXPECT_GT(found[i].ut, found[i - 1].ut + 0.2);
        }
    }
    EXPECT_TRUE(events::altitudeCrossings(ephemeris::sunPlaceAt, berlin, events::sunRiseAltitude,
                                          2461409.0, 2461409.1)
                    .empty());
}

}  // namespace

TEST(InViewWithin, GivesThePartWithJupiterHighAndTheSunLowOrNothing) {
    // Berlin, 4 January 2027, 18:46-21:05 UT: Jupiter rises at about 18:47 and stands 5
    // degrees high some 40 minutes later; the Sun is well down all along.
    const events::Site berlin{52.52, 13.40};
    const double from = 2461410.5 + (18 + 46 / 60.0) / 24, to = 2461410.5 + (21 + 5 / 60.0) / 24;
    const std::optional<events::Span> seen = events::inViewWithin(berlin, 5, -6, from, to);
    ASSERT_TRUE(seen);
    EXPECT_GT(seen->fromUt, from + 0.5 / 24);
    EXPECT_NEAR(
        events::altitudeDegrees(events::jupiterSkyPlaceAt(seen->fromUt), seen->fromUt, berlin), 5,
        0.01);
    EXPECT_EQ(seen->toUt, to);
    // The same hours from Sydney, in its daylight: nothing.
    EXPECT_FALSE(events::inViewWithin({-33.87, 151.21}, 5, -6, from, to));
}
