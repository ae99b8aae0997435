#include "events/event_times.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The chart and the text lists give an edge's day and minute from the moment rounded to the
// minute, in the offset's local time: at 23:59:40 UT on 31 January it is 1 February, 00:00.
TEST(EventTimes, GiveTheDayAndMinuteOfTheMomentRoundedInLocalTime) {
    const long long lastOfJanuary = 1801353600;  // 2027-01-31 00:00:00 UT
    struct Case {
        long long seconds;
        int offsetSeconds;
        int day;
        const char* minute;
    };
    const Case cases[] = {
        {lastOfJanuary + 86380, 0, 1, "00:00"},
        {lastOfJanuary + 86369, 0, 31, "23:59"},
        {lastOfJanuary + 86380, -3600, 31, "23:00"},
        {lastOfJanuary + 3600 * 20, 5 * 3600 + 1800, 1, "01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(events::isoUtOf(c.seconds) + " " + events::offsetOf(c.offsetSeconds));
        EXPECT_EQ(events::dayOfMonthOf(c.seconds, c.offsetSeconds), c.day);
        EXPECT_EQ(events::minuteOf(c.seconds, c.offsetSeconds), c.minute);
    }
}

}  // namespace
