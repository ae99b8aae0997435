/*
 * Checks the date and time texts made from a clock reading: rounding to the second, holding the
 * year within 0 to 9999, and the padding of the fields. Two tests compare fixed readings with
 * written texts, the third compares many random readings with what snprintf gives.
 */
#include "display/clock_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Case {
    // Given as year, month, day, hour, minute, second and millisecond.
    LocalTime reading;
    const char* date;
    const char* time;
};

void expectTexts(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reading.year) + " gives " + c.date + " " + c.time);
        const ClockTexts texts = clockTextsOf(c.reading);
        EXPECT_EQ(texts.date, c.date);
        EXPECT_EQ(texts.time, c.time);
    }
}

TEST(ClockTextsOf, RoundsToTheNearestSecondWithinTheDay) {
    // From 500 milliseconds on, the second rounds up and carries: 09:59:59.750 becomes 10:00:00.
    // The carry stops at the hour, so the last half second of a day reads 24:00:00 under the same
    // date.
    expectTexts({
        {{1994, 7, 16, 15, 0, 0, 0}, "07-16-1994", "15:00:00"},
        {{2001, 1, 2, 3, 4, 5, 499}, "01-02-2001", "03:04:05"},
        {{2001, 1, 2, 3, 4, 5, 500}, "01-02-2001", "03:04:06"},
        {{1994, 7, 16, 9, 59, 59, 750}, "07-16-1994", "10:00:00"},
        {{1994, 12, 31, 23, 59, 59, 499}, "12-31-1994", "23:59:59"},
        {{1994, 12, 31, 23, 59, 59, 500}, "12-31-1994", "24:00:00"},
        {{2000, 2, 29, 23, 59, 59, 999}, "02-29-2000", "24:00:00"},
        {{2026, 10, 10, 0, 0, 0, 0}, "10-10-2026", "00:00:00"},
    });
}

TEST(ClockTextsOf, HoldsAReadingOutsideFourDigitYearsAtTheNearestEnd) {
    // A year past 9999 gives the last second of 9999, not 24:00:00, and a negative year gives the
    // first second of year 0; the other fields are then ignored.
    expectTexts({
        {{9999, 12, 31, 23, 59, 59, 499}, "12-31-9999", "23:59:59"},
        {{9999, 12, 31, 23, 59, 59, 500}, "12-31-9999", "24:00:00"},
        {{10000, 1, 1, 0, 0, 0, 0}, "12-31-9999", "23:59:59"},
        {{2147483647, 12, 31, 23, 59, 59, 999}, "12-31-9999", "23:59:59"},
        {{0, 1, 1, 0, 0, 0, 0}, "01-01-0000", "00:00:00"},
        {{0, 3, 4, 5, 6, 7, 0}, "03-04-0000", "05:06:07"},
        {{-1, 12, 31, 23, 59, 59, 999}, "01-01-0000", "00:00:00"},
        {{-2147483647 - 1, 1, 1, 0, 0, 0, 0}, "01-01-0000", "00:00:00"},
    });
}

// Fields as no clock gives them, negative or wider than their places, are written as printf's
// "%02d" and "%04d" write them; the seconds and minutes stay below 60, which carry.
TEST(ClockTextsOf, WritesEveryFieldAsPrintfDoes) {
    // The fixed seed makes a failure come back on the next run.
    std::mt19937 random(24);
    std::uniform_int_distribution<int> any(std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max());
    std::uniform_int_distribution<int> small(-150, 150);
    std::uniform_int_distribution<int> belowSixty(-200, 59);
    std::uniform_int_distribution<int> year(0, 9999);
    for (int k = 0; k < 20'000; ++k) {
        // Even rounds draw from the full int range, odd ones from values near two and three
        // digits, where padding and sign matter.
        const bool wide = k % 2 == 0;
        const LocalTime reading{year(random),
                                wide ? any(random) : small(random),
                                wide ? any(random) : small(random),
                                wide ? any(random) : small(random),
                                belowSixty(random),
                                belowSixty(random),
                                0};
        // An int takes at most 11 characters, so 64 bytes hold three of them with their
        // separators.
        char date[64], time[64];
        std::snprintf(date, sizeof date, "%02d-%02d-%04d", reading.month, reading.day,
                      reading.year);
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", reading.hour, reading.minute,
                      reading.second);
        const ClockTexts texts = clockTextsOf(reading);
        // Stops at the first mismatch instead of reporting up to 20,000.
        if (texts.date != date || texts.time != time) {
            ADD_FAILURE() << "want " << date << " " << time << ", got " << texts.date << " "
                          << texts.time;
            return;
        }
    }
}

}  // namespace
