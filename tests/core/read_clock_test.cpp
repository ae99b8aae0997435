/*
 * Feeds fixed date and time texts to the clock readers and compares the whole moment they leave in
 * the state. readClockUt adds utOffsetHours to the local time and carries the result through
 * minutes, hours, days, months and years; readClockDate takes the date alone. The offset must be
 * in the state before the call. The last test goes to offsets so large, or not numbers at all,
 * that float arithmetic no longer behaves like counting.
 */
#include "core/read_clock.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/moment.h"

namespace {

Moment readClockUtAt(const char* date, const char* time, float offset) {
    ProgramState s;
    s.utOffsetHours = offset;
    readClockUt(s, ClockTexts{date, time});
    return momentOf(s);
}

struct ClockCase {
    const char* date;
    const char* time;
    float offset;
    Moment want;
};

void expectReadings(const std::vector<ClockCase>& cases) {
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time + " offset " + std::to_string(c.offset));
        EXPECT_EQ(readClockUtAt(c.date, c.time, c.offset), c.want);
    }
}

}  // namespace

TEST(ReadClockDate, TakesTheLocalDateAtMidnightWithoutTheOffset) {
    ProgramState s;
    // The offset and the old time of day are set to non-zero values so that a leftover would show.
    // With the offset applied, 23:30:10 would also move the date to the 17th.
    s.utOffsetHours = 5;
    s.utHour = 7;
    s.utMinute = 8;
    s.utSecond = 9;
    readClockDate(s, ClockTexts{"07-16-1994", "23:30:10"});
    EXPECT_EQ(momentOf(s), (Moment{7, 16, 1994, 0, 0, 0}));
}

TEST(ReadClockUt, CarriesHoursIntoDaysMonthsAndYears) {
    // For example, 23:30:10 plus 5 hours is 28:30:10, which becomes 4:30:10 on the next day. A
    // clock text of 24:00:00 is accepted as the end of its day, so with an offset of 24 it makes
    // 48 hours and moves the date on by two days.
    expectReadings({
        {"07-16-1994", "15:00:00", 5, {7, 16, 1994, 20, 0, 0}},
        {"07-16-1994", "23:30:10", 5, {7, 17, 1994, 4, 30, 10}},
        {"01-31-1994", "21:00:00", 5, {2, 1, 1994, 2, 0, 0}},
        {"12-31-1994", "20:15:00", 5, {1, 1, 1995, 1, 15, 0}},
        {"02-28-1992", "22:00:00", 5, {2, 29, 1992, 3, 0, 0}},
        {"02-28-1993", "22:00:00", 5, {3, 1, 1993, 3, 0, 0}},
        {"03-01-1992", "01:00:00", -3, {2, 29, 1992, 22, 0, 0}},
        {"01-01-1995", "02:00:00", -3, {12, 31, 1994, 23, 0, 0}},
        {"07-16-1994", "24:00:00", 5, {7, 17, 1994, 5, 0, 0}},
        {"07-16-1994", "24:00:00", 0, {7, 17, 1994, 0, 0, 0}},
        {"12-31-1994", "24:00:00", 24, {1, 2, 1995, 0, 0, 0}},
        {"01-01-1995", "00:00:00", -24, {12, 31, 1994, 0, 0, 0}},
        {"05-10-1994", "03:07:59", 0, {5, 10, 1994, 3, 7, 59}},
    });
}

TEST(ReadClockUt, AddsTheMinutesOfAnOffsetWithTheirCarries) {
    // At 05:29:59 less 5:30 the hours give 0 and the minutes -1, so an hour is borrowed, then a
    // day, and the seconds stay at 59. The last row's 4 / 3 hours has no exact float, yet the
    // minute must come out as exactly 10.
    expectReadings({
        // India: UT is local time less 5:30.
        {"07-16-1994", "15:00:00", -5.5f, {7, 16, 1994, 9, 30, 0}},
        {"07-16-1994", "15:45:20", -5.5f, {7, 16, 1994, 10, 15, 20}},
        {"07-16-1994", "05:29:59", -5.5f, {7, 15, 1994, 23, 59, 59}},
        {"03-01-1992", "05:00:00", -5.5f, {2, 29, 1992, 23, 30, 0}},
        {"03-01-1993", "05:15:00", -5.5f, {2, 28, 1993, 23, 45, 0}},
        {"01-01-1995", "00:10:00", -5.75f, {12, 31, 1994, 18, 25, 0}},
        // Newfoundland: local time plus 3:30, carried forwards.
        {"07-16-1994", "20:30:00", 3.5f, {7, 17, 1994, 0, 0, 0}},
        {"01-31-1994", "22:45:00", 3.5f, {2, 1, 1994, 2, 15, 0}},
        {"02-28-1992", "23:59:00", 0.25f, {2, 29, 1992, 0, 14, 0}},
        {"12-31-1994", "23:40:05", 0.5f, {1, 1, 1995, 0, 10, 5}},
        {"12-31-1994", "24:00:00", -0.5f, {12, 31, 1994, 23, 30, 0}},
        {"07-16-1994", "24:00:00", -5.5f, {7, 16, 1994, 18, 30, 0}},
        {"07-16-1994", "12:00:00", -9.5f, {7, 16, 1994, 2, 30, 0}},
        {"07-16-1994", "12:50:00", float(4 / 3.0), {7, 16, 1994, 14, 10, 0}},
    });
}

TEST(ReadClockUt, CarriesOffsetsFarBeyondADayAndEnds) {
    // 1461 days are four years: the same date comes back four years on or back.
    EXPECT_EQ(readClockUtAt("07-16-1994", "15:00:00", 1461 * 24 + 5),
              (Moment{7, 16, 1998, 20, 0, 0}));
    // A hundred spans of 1461 days land on the same date in 1594 only if 1700, 1800 and 1900 count
    // as leap years, as they do in monthLength's rule.
    EXPECT_EQ(readClockUtAt("07-16-1994", "15:00:00", -1461 * 24 * 100),
              (Moment{7, 16, 1594, 15, 0, 0}));
    EXPECT_EQ(readClockUtAt("03-01-1992", "01:00:00", -1461 * 24 - 3),
              (Moment{2, 29, 1988, 22, 0, 0}));

    // Hours where a step of 24 no longer changes the value, and none at all.
    for (const float offset : {1e9f, -1e9f, 3e38f, std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()}) {
        // Floats near 1e9 lie 64 apart, so taking 24 away gives the same number again, and a loop
        // that waits for the hours to drop below 24 would never end. Returning from the call is
        // therefore part of what is tested.
        SCOPED_TRACE(offset);
        const Moment m = readClockUtAt("07-16-1994", "15:00:00", offset);
        EXPECT_EQ(m.minute, 0);
        // The day may come out as infinite or not a number for such offsets; only a finite one has
        // to lie within a month.
        if (std::isfinite(m.day)) {
            EXPECT_GE(m.day, 1);
            EXPECT_LE(m.day, 31);
        }
    }
}
