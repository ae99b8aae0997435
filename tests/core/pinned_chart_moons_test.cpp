#include "core/pinned_chart_moons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chart/day_bands.h"
#include "chart/moon_tracks.h"
#include "core/precise_chart_moons.h"
#include "events/event_search.h"

using namespace chart;

// Against the precise ephemeris the program's own model errs along Jupiter's equator by at
// most 4.9 pixels of its screen, 0.66 radii, over 2001-2039 (the README's accuracy section).
TEST(PinnedChartMoons, DrawTheProgramsOwnModelCloseToThePreciseOne) {
    const double from = julianDayOf(2027, 1, 1);
    const events::JupiterTrack track = events::searchTrack(from, from + 31);
    const OffsetModel pinned = pinnedChartMoons().offsetsOver(track, from, from + 31),
                      precise = preciseChartMoons().offsetsOver(track, from, from + 31);
    double worst = 0;
    for (double t = from; t < from + 31; t += 1.0 / 24)
        for (int m = 0; m < 4; ++m)
            worst = std::max(worst, std::fabs(pinned(t)[m] - precise(t)[m]));
    EXPECT_LT(worst, 0.66);
    EXPECT_GT(worst, 0.01) << "the precise model drawn for the pinned one";
}

// Io's and Europa's curves break where the precise model's do, within 20 and 30 minutes: the
// program's own model is 10 and 28 minutes off at worst in its event times over 2027, and its
// disc is round and its Sun angle a day's. With the Sun on the wrong side Io's breaks are an
// hour off.
TEST(PinnedChartMoons, BreakTheCurvesWhereThePreciseModelHidesTheMoon) {
    const double from = julianDayOf(2027, 1, 1), to = from + 31;
    const ChartMoons p = pinnedChartMoons(), q = preciseChartMoons();
    const events::JupiterTrack track = events::searchTrack(from, to);
    const std::vector<events::Event> found = events::findEvents(track, from, to);
    const MoonTracks pinned =
        moonTracks(p.offsetsOver(track, from, to), p.hiddenSpans(found, from, to), from, to);
    const MoonTracks precise =
        moonTracks(q.offsetsOver(track, from, to), q.hiddenSpans(found, from, to), from, to);
    const double worstMinutes[] = {20, 30};
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        ASSERT_EQ(pinned[m].size(), precise[m].size());
        for (std::size_t k = 0; k < pinned[m].size(); ++k) {
            if (k > 0) {
                EXPECT_NEAR(pinned[m][k].front().utJulianDay, precise[m][k].front().utJulianDay,
                            worstMinutes[m] / 1440);
            }
            if (k + 1 < pinned[m].size()) {
                EXPECT_NEAR(pinned[m][k].back().utJulianDay, precise[m][k].back().utJulianDay,
                            worstMinutes[m] / 1440);
            }
        }
    }
}
