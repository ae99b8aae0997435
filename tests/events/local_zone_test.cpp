#include "events/local_zone.h"

#include <gtest/gtest.h>

#include "events/civil_time.h"
#include "tests/support/zone.h"

namespace {

// The zone's rules over the whole span served, as the page's zone must give them too: Berlin
// kept its mean solar time, 0:53:28 ahead of UT, until 1893, and goes on with summer time.
TEST(LocalZone, GivesTheZonesOffsetAndLocalMomentsFrom1600To2400) {
    const Zone zone("Europe/Berlin");
    struct Case {
        int year, month, day, hour;
        long long utSeconds;  // of that local hour
        int offset;           // east of UT, then
    };
    const Case cases[] = {
        {1600, 1, 1, 12, events::secondsOfCivil(1600, 1, 1, 11, 6, 32), 3208},
        {1650, 1, 10, 12, events::secondsOfCivil(1650, 1, 10, 11, 6, 32), 3208},
        {1910, 5, 18, 22, events::secondsOfCivil(1910, 5, 18, 21), 3600},
        {2027, 3, 28, 12, events::secondsOfCivil(2027, 3, 28, 10), 7200},
        {2027, 10, 31, 12, events::secondsOfCivil(2027, 10, 31, 11), 3600},
        {2350, 7, 1, 12, events::secondsOfCivil(2350, 7, 1, 10), 7200},
        {2400, 12, 31, 12, events::secondsOfCivil(2400, 12, 31, 11), 3600},
        // A day out of its month is carried into the next.
        {2027, 2, 29, 12, events::secondsOfCivil(2027, 3, 1, 11), 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + '-' + std::to_string(c.month) + '-' +
                     std::to_string(c.day));
        EXPECT_EQ(events::zoneMomentOf(c.year, c.month, c.day, c.hour), c.utSeconds);
        EXPECT_EQ(events::zoneOffsetAt(c.utSeconds), c.offset);
    }
    // The hour skipped in spring is read at the offset before it: 02:00 CET, 03:00 CEST.
    EXPECT_EQ(events::zoneMomentOf(2027, 3, 28, 2), events::secondsOfCivil(2027, 3, 28, 1));
    EXPECT_EQ(events::zoneOffsetAt(events::secondsOfCivil(2027, 3, 28, 1) - 1), 3600);
    EXPECT_EQ(events::zoneOffsetAt(events::secondsOfCivil(2027, 3, 28, 1)), 7200);
}

}  // namespace
