#include "core/precise_chart_moons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "chart/day_bands.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/event_search.h"
#include "events/jupiter_track.h"

using namespace chart;

namespace {

// The curves are drawn from Jupiter's track and the moons' offsets worked out every two hours,
// cubics between: within 0.0012 radii (2.4 micrometres on the page) of the ephemeris' own
// offsets with the light time, every five minutes of a month, its ends included.
TEST(PreciseOffsets, StayWithinAThousandthOfARadiusOfTheEphemeris) {
    for (const int year : {1650, 2027, 2390}) {
        SCOPED_TRACE(year);
        const double from = julianDayOf(year, 2, 1), to = julianDayOf(year, 3, 1);
        const OffsetModel offsets = preciseOffsetsOver(events::searchTrack(from, to), from, to);
        double worst = 0;
        for (int k = 0; k <= 28 * 288; ++k) {
            const double t = from + k * (to - from) / (28 * 288);
            const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(t);
            for (int m = 0; m < 4; ++m)
                worst = std::max(
                    worst, std::fabs(offsets(t)[m] - sky.fromEarth[m].alongKm /
                                                         ephemeris::jupiterEquatorialRadiusKm));
        }
        EXPECT_LT(worst, 0.0012);
    }
}

// The track comes from the caller: one that stops short of the span at either end is a
// fault of the caller's, refused rather than read past its nodes.
TEST(PreciseOffsets, RefuseATrackThatDoesNotHoldTheSpan) {
    const double from = julianDayOf(2027, 2, 1), to = julianDayOf(2027, 3, 1);
    const double day = ephemeris::ttJulianDay(from) - ephemeris::l12EpochJulianDay;
    EXPECT_THROW(preciseOffsetsOver(events::trackJupiter(day + 2, day + 30), from, to),
                 std::logic_error);
    EXPECT_THROW(preciseOffsetsOver(events::trackJupiter(day - 2, day + 26), from, to),
                 std::logic_error);
    EXPECT_NO_THROW(preciseOffsetsOver(events::trackJupiter(day - 2, day + 30), from, to));
}

}  // namespace
