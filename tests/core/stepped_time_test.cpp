/*
 * Checks how the program's clock fields carry over when time is stepped, forward by an hour or
 * either way by half an hour or a day. Each case loads a Moment and a month length into a
 * ProgramState, makes one call and reads the Moment back.
 */
#include "core/stepped_time.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/moment.h"

namespace {

// The month length is set by hand because the carry depends on it: it belongs to the month before
// the step.
ProgramState stateAt(const Moment& m, float daysInMonth) {
    ProgramState s;
    setMoment(s, m);
    s.daysInMonth = daysInMonth;
    return s;
}

}  // namespace

TEST(AdvanceForecastHour, CarriesMinutesHoursDaysMonthsAndYears) {
    struct Case {
        const char* name;
        Moment from;
        float daysInMonth;
        Moment want;
    };
    const Case cases[] = {
        {"within a day", {7, 16, 1994, 0, 0}, 31, {7, 16, 1994, 1, 0}},
        {"into the next day", {7, 16, 1994, 23, 0}, 31, {7, 17, 1994, 0, 0}},
        {"into February", {1, 31, 1994, 23, 0}, 31, {2, 1, 1994, 0, 0}},
        {"into the next year", {12, 31, 1994, 23, 0}, 31, {1, 1, 1995, 0, 0}},
        {"onto a leap day", {2, 28, 1992, 23, 0}, 29, {2, 29, 1992, 0, 0}},
        {"past a leap day", {2, 29, 1992, 23, 0}, 29, {3, 1, 1992, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s = stateAt(c.from, c.daysInMonth);
        advanceForecastHour(s);
        EXPECT_EQ(momentOf(s), c.want);
    }
}

TEST(NormaliseSteppedTime, RepairsAStepOfHalfAnHourOrADay) {
    struct Case {
        const char* name;
        Moment stepped;
        float daysInMonth;
        Moment want;
    };
    // The steps are already added, so fields may be out of range. In the first case minute -15
    // becomes 45 and borrows an hour, hour -1 becomes 23 and borrows a day, and day 0 of March
    // becomes February 29. The 31 given is March's, so February's length must come from the year.
    const Case cases[] = {
        {"3-1-1992 00:15 minus 30 minutes", {3, 1, 1992, 0, -15}, 31, {2, 29, 1992, 23, 45}},
        {"12-31-1994 23:45 plus 30 minutes", {12, 31, 1994, 23, 75}, 31, {1, 1, 1995, 0, 15}},
        {"1-1-1995 minus one day", {1, 0, 1995, 12, 0}, 31, {12, 31, 1994, 12, 0}},
        {"2-28-1993 plus one day", {2, 29, 1993, 12, 0}, 28, {3, 1, 1993, 12, 0}},
        {"2-28-1992 plus one day", {2, 29, 1992, 12, 0}, 29, {2, 29, 1992, 12, 0}},
        {"3-1-1993 minus one day", {3, 0, 1993, 12, 0}, 31, {2, 28, 1993, 12, 0}},
        {"7-16-1994 10:00 plus 30 minutes", {7, 16, 1994, 10, 30}, 31, {7, 16, 1994, 10, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s = stateAt(c.stepped, c.daysInMonth);
        normaliseSteppedTime(s);
        EXPECT_EQ(momentOf(s), c.want);
    }
}
