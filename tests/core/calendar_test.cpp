/*
 * Tables of dates with known answers pin down a month's length, a day number that starts in 1980,
 * and a day count with its Julian day number. Apart from monthLength, which takes and returns
 * plain values, the functions read the UT fields of a ProgramState and write their result back
 * into it, so the moment has to be set before the call. EXPECT_EQ on floats is exact, so the
 * expected values are single-precision results.
 */
#include "core/calendar.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/moment.h"

namespace {

std::string nameOf(float month, float day, float year) {
    return std::to_string(int(year)) + "-" + std::to_string(int(month)) + "-" +
           std::to_string(int(day));
}

}  // namespace

TEST(MonthLength, EveryYearDivisibleByFourIsALeapYear) {
    struct Case {
        float month, year, want;
    };
    // 1900 and 2100 get 29 days here, although the Gregorian calendar gives them 28. Months 0 and
    // 13 get the 31 days of the December or January they border on.
    const Case cases[] = {
        {1, 1994, 31},  {2, 1994, 28}, {2, 1992, 29}, {2, 1900, 29},  {2, 2100, 29},
        {3, 1994, 31},  {4, 1994, 30}, {6, 1994, 30}, {9, 1994, 30},  {11, 1994, 30},
        {12, 1994, 31}, {0, 1994, 31}, {0, 1992, 31}, {13, 1994, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(int(c.month)) + " of " +
                     std::to_string(int(c.year)));
        EXPECT_EQ(monthLength(c.month, c.year), c.want);
    }
}

TEST(ComputeDaysInMonth, TakesTheMonthOfTheMoment) {
    ProgramState s;
    s.utMonth = 2;
    s.utYear = 1992;
    computeDaysInMonth(s);
    EXPECT_EQ(s.daysInMonth, 29);
    s.utMonth = 9;
    computeDaysInMonth(s);
    EXPECT_EQ(s.daysInMonth, 30);
}

TEST(ComputeDayNumber, CountsFrom1980January1AsDayOne) {
    struct Case {
        float month, day, year, want;
    };
    // 1980 has 366 days, so 1981 opens with 367. Dates before 1980 run on through 0 into negative
    // numbers.
    const Case cases[] = {
        {12, 31, 1979, 0},   {1, 1, 1980, 1},      {2, 29, 1980, 60},    {3, 1, 1980, 61},
        {12, 31, 1980, 366}, {1, 1, 1981, 367},    {3, 1, 1981, 426},    {7, 16, 1994, 5311},
        {1, 1, 2000, 7306},  {12, 31, 2000, 7671}, {3, 1, 1900, -29159},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.month, c.day, c.year));
        ProgramState s;
        s.utMonth = c.month;
        s.utDay = c.day;
        s.utYear = c.year;
        computeDayNumber(s);
        EXPECT_EQ(s.dayNumber, c.want);
    }
}

TEST(ComputeDayCount, CountsDaysSince1899December31At12hUt) {
    struct Case {
        float month, day, year, hour, minute, second;
        float wantJulianDayNumber, wantDayCount;
    };
    // 20:00 is 8 / 24 = 85.33 / 256 of a day past noon; floats near 34530 lie 1/256 apart, so 85 /
    // 256 is kept. The Julian day number goes with the date and stays the same whatever the hour.
    // The 1585 and 1586 rows are 355 days apart, ten short of a common year, because the calendar
    // changes between them.
    const Case cases[] = {
        {1, 1, 2000, 12, 0, 0, 2451545, 36525},
        {12, 31, 1899, 12, 0, 0, 2415020, 0},
        {7, 16, 1994, 20, 0, 0, 2449550, 34530 + 85.0f / 256},
        // The seconds never count.
        {7, 16, 1994, 20, 0, 59, 2449550, 34530 + 85.0f / 256},
        {3, 1, 1900, 6, 30, 0, 2415080, 60 - 5.5f / 24},
        // The Julian calendar is kept up to 1585.
        {1, 1, 1585, 0, 0, 0, 2299980, -115040.5f},
        {1, 1, 1586, 0, 0, 0, 2300335, -114685.5f},
        // A day 0 or beyond the month's length is the neighbouring month's date.
        {3, 0, 1992, 0, 0, 0, 2448682, 33661.5f},
        {2, 29, 1992, 0, 0, 0, 2448682, 33661.5f},
        {12, 32, 1994, 0, 0, 0, 2449719, 34698.5f},
        // Past 2^24 each term rounds where it is stored (A = -16778611 is kept as -16778612),
        // and the second sum is taken in full before it is rounded.
        {7, 16, 9587777, 0, 0, 0, 3503584768.0f, 3501169664.0f},
        {7, 16, 10525666, 0, 0, 0, 3846141696.0f, 3843726592.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.month, c.day, c.year) + " " + std::to_string(int(c.hour)) + ":" +
                     std::to_string(int(c.minute)) + ":" + std::to_string(int(c.second)));
        ProgramState s;
        setMoment(s, {c.month, c.day, c.year, c.hour, c.minute, c.second});
        computeDayCount(s);
        EXPECT_EQ(s.julianDayNumber, c.wantJulianDayNumber);
        EXPECT_EQ(s.dayCount, c.wantDayCount);
    }
}

TEST(ComputeDayCount, MarksTheForecastStartInTheFirstPassOnly) {
    ProgramState s;
    s.utMonth = 1;
    s.utDay = 1;
    s.utYear = 2000;
    s.utHour = 12;
    s.stepCount = 1;
    computeDayCount(s);
    EXPECT_EQ(s.forecastStartDay, 36525);
    s.utHour = 13;
    s.stepCount = 2;
    computeDayCount(s);
    // One hour is 10.67 / 256 of a day, stored as 11 / 256. The count moves on while the start day
    // keeps its value from step 1.
    EXPECT_EQ(s.dayCount, 36525 + 11.0f / 256);
    EXPECT_EQ(s.forecastStartDay, 36525);
}
