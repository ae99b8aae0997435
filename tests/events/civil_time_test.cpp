#include "events/civil_time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CivilTime, GivesTheGregorianDateOfSecondsBeforeAndAfter1970) {
    struct Case {
        long long seconds;
        events::CivilTime want;
        const char* weekday;
    };
    const Case cases[] = {
        {-11676096000, {1600, 1, 1, 0, 0, 0, 6}, "Saturday"},
        // 1700 is not a leap year: 28 February is followed by 1 March.
        {-8515281600, {1700, 2, 28, 12, 0, 0, 0}, "Sunday"},
        {-8515238400, {1700, 3, 1, 0, 0, 0, 1}, "Monday"},
        {-1, {1969, 12, 31, 23, 59, 59, 3}, "Wednesday"},
        {0, {1970, 1, 1, 0, 0, 0, 4}, "Thursday"},
        {951868799, {2000, 2, 29, 23, 59, 59, 2}, "Tuesday"},
        {13574586615, {2400, 2, 29, 6, 30, 15, 2}, "Tuesday"},
        {13601087999, {2400, 12, 31, 23, 59, 59, 0}, "Sunday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const events::CivilTime got = events::civilTimeOf(c.seconds);
        EXPECT_EQ(got.year, c.want.year);
        EXPECT_EQ(got.month, c.want.month);
        EXPECT_EQ(got.day, c.want.day);
        EXPECT_EQ(got.hour, c.want.hour);
        EXPECT_EQ(got.minute, c.want.minute);
        EXPECT_EQ(got.second, c.want.second);
        EXPECT_EQ(std::string(events::weekdayName(got.weekday)), c.weekday);
        EXPECT_EQ(events::secondsOfCivil(c.want.year, c.want.month, c.want.day, c.want.hour,
                                         c.want.minute, c.want.second),
                  c.seconds);
    }
}

TEST(CivilTime, CountsEveryDayOf1600To2400InTurn) {
    // Each day is the one after the last: its month's length by the Gregorian rule, the
    // weekdays in their round.
    const auto daysIn = [](int year, int month) {
        static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return lengths[month - 1] + (month == 2 && leap);
    };
    events::CivilTime last = events::civilTimeOf(events::secondsOfCivil(1600, 1, 1));
    for (long long seconds = events::secondsOfCivil(1600, 1, 2, 13);
         seconds < events::secondsOfCivil(2401, 1, 1); seconds += 86400) {
        const events::CivilTime t = events::civilTimeOf(seconds);
        const bool newMonth = last.day == daysIn(last.year, last.month);
        ASSERT_EQ(t.day, newMonth ? 1 : last.day + 1) << seconds;
        ASSERT_EQ(t.month, newMonth ? last.month % 12 + 1 : last.month) << seconds;
        ASSERT_EQ(t.year, last.year + (newMonth && last.month == 12)) << seconds;
        ASSERT_EQ(t.weekday, (last.weekday + 1) % 7) << seconds;
        ASSERT_EQ(t.hour, 13);
        last = t;
    }
    EXPECT_EQ(last.year, 2400);
}

TEST(CivilTime, CarriesADayOrAnHourOutOfRangeIntoTheNext) {
    EXPECT_EQ(events::secondsOfCivil(2027, 1, 32), events::secondsOfCivil(2027, 2, 1));
    EXPECT_EQ(events::secondsOfCivil(2028, 3, 0), events::secondsOfCivil(2028, 2, 29));
    EXPECT_EQ(events::secondsOfCivil(1700, 3, 0), events::secondsOfCivil(1700, 2, 28));
    EXPECT_EQ(events::secondsOfCivil(2026, 12, 31, 24), events::secondsOfCivil(2027, 1, 1));
}

}  // namespace
