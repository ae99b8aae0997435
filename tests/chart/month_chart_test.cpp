#include <gtest/gtest.h>

#include "chart/month_chart.h"
#include "core/precise_chart_moons.h"

using namespace chart;

// Today is the band that holds the moment the chart is made, in the bands' own days; a chart
// of another month marks none.
TEST(MonthChart, MarksTodayOnlyWhenTheMonthHoldsIt) {
    struct Case {
        const char* what;
        DayZone zone;
        double nowUt;
        std::optional<int> today;
    };
    const double fifth = 2461410.5;  // 2027-01-05 00:00 UT
    const Case cases[] = {
        {"the 5th at 20:00 UT", {}, fifth + 20.0 / 24, 5},
        {"the 5th at 00:00 UT, its first moment", {}, fifth, 5},
        {"the 5th at 23:30 UT, the 6th at UT+1",
         {DayZone::Kind::fixedOffset, -1},
         fifth + 23.5 / 24,
         6},
        {"the 31st's last minute", {}, fifth + 26 + 1439.0 / 1440, 31},
        {"the 1st of February", {}, fifth + 27, std::nullopt},
        {"the last day of December", {}, fifth - 4.5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartRequest request{2027, 1, c.zone, Paper::a4, View::westLeft};
        request.nowUt = c.nowUt;
        EXPECT_EQ(monthChart(request, preciseChartMoons()).today, c.today);
    }
}

// The site is named, its instruments said under the title from Jupiter's declination of the
// month, and with visible the table and the mutual events keep only what is seen from there.
TEST(MonthChart, NamesTheSiteItsInstrumentsAndKeepsWhatIsSeenThereWithVisible) {
    ChartRequest berlin{2027, 1, {}, Paper::a4, View::westLeft};
    berlin.site = events::Site{52.52, 13.40};
    berlin.siteName = "Berlin";
    const ChartPage all = monthChart(berlin, preciseChartMoons());
    EXPECT_EQ(all.siteName, "Berlin");
    EXPECT_EQ(all.viewLine,
              "West left, east right on the sky as printed; from Berlin as an "
              "inverting telescope or a star diagonal shows it");
    ChartRequest sydney = berlin;
    sydney.site = events::Site{-33.87, 151.21};
    sydney.siteName = "Sydney";
    EXPECT_EQ(monthChart(sydney, preciseChartMoons()).viewLine,
              "West left, east right on the sky as printed; from Sydney as binoculars or the eye "
              "show it");
    berlin.visible = true;
    const ChartPage seen = monthChart(berlin, preciseChartMoons());
    EXPECT_GT(seen.events.size(), 0u);
    EXPECT_LT(seen.events.size(), all.events.size() * 2 / 3);
    // The month's mutual events too: those at the site's night, Jupiter up, only.
    EXPECT_GT(seen.mutual.size(), 0u);
    EXPECT_LT(seen.mutual.size(), all.mutual.size());
}
