#include "chart/day_bands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace chart;

TEST(JulianDayOf, CountsTheGregorianCalendar) {
    struct Case {
        int year, month, day;
        double want;
    };
    const Case cases[] = {
        {2000, 1, 1, 2451544.5},  // J2000.0 is at noon
        {1950, 1, 1, 2433282.5},
        {1600, 3, 1, 2305507.5},
        {2400, 2, 29, 2597700.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(julianDayOf(c.year, c.month, c.day), c.want);
    }
}

TEST(DayBandsOf, GivesEachDayOfTheMonthFromItsZeroHours) {
    struct Case {
        const char* what;
        int year, month;
        DayZone zone;
        int days;
        double firstStart;
        const char* name;
    };
    // The offset is the hours to add to local time to get UT, so its sign is the reverse of the
    // one in the name: -5.5 gives UT+5:30, and the month starts 5.5 hours before 0 h UT.
    const Case cases[] = {
        {"UT", 2027, 1, {}, 31, 2461406.5, "UT"},
        {"a leap February", 2028, 2, {}, 29, 2461802.5, "UT"},
        {"no leap in 2100", 2100, 2, {}, 28, 2488100.5, "UT"},
        {"Central Europe's winter",
         2027,
         1,
         {DayZone::Kind::fixedOffset, -1},
         31,
         2461406.5 - 1 / 24.0,
         "UT+1"},
        {"US Eastern", 2027, 1, {DayZone::Kind::fixedOffset, 5}, 31, 2461406.5 + 5 / 24.0, "UT-5"},
        {"India", 2027, 1, {DayZone::Kind::fixedOffset, -5.5}, 31, 2461406.5 - 5.5 / 24, "UT+5:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DayBands bands = dayBandsOf(c.year, c.month, c.zone);
        ASSERT_EQ(bands.days(), c.days);
        EXPECT_NEAR(bands.starts.front(), c.firstStart, 1e-9);
        EXPECT_NEAR(bands.starts.back() - bands.starts.front(), c.days, 1e-9);
        ASSERT_EQ(bands.ticks.size(), std::size_t(c.days));
        // The second tick is at noon: in a month of 31 days the last band starts 30 days after the
        // first, and 30 + 0.5 is 31 - 0.5.
        EXPECT_NEAR(bands.ticks[c.days - 1][1], c.firstStart + c.days - 0.5, 1e-9);
        EXPECT_EQ(bands.zoneName, c.name);
    }
}

// Berlin's clocks went forward on 2027-03-28 at 2 h: that day's band holds 23 hours, and its
// 6 h tick is at 4 h UT.
TEST(DayBandsOf, FollowsTheMachinesZoneThroughDaylightSaving) {
    const char* const old = std::getenv("TZ");
    // Copied, since the setenv below may invalidate what getenv returned.
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const DayBands bands = dayBandsOf(2027, 3, {DayZone::Kind::machine, 0});
    // The zone is put back before the first assertion: a failed ASSERT leaves the test at once,
    // and later tests would then run on Berlin time.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    ASSERT_EQ(bands.days(), 31);
    EXPECT_NEAR(bands.starts[0], 2461465.5 - 1 / 24.0, 1e-9);  // 1 March 0 h CET
    EXPECT_NEAR(bands.starts[27] - bands.starts[26], 1.0, 1e-9);
    EXPECT_NEAR(bands.starts[28] - bands.starts[27], 23 / 24.0, 1e-9);
    EXPECT_NEAR(bands.ticks[27][0], 2461492.5 + 4 / 24.0, 1e-9);
    EXPECT_NEAR(bands.ticks[26][0], 2461491.5 + 5 / 24.0, 1e-9);
    EXPECT_NEAR(bands.starts[31], 2461496.5 - 2 / 24.0, 1e-9);  // 1 April 0 h CEST
    EXPECT_EQ(bands.zoneName, "CET/CEST");
}
