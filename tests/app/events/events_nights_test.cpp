#include "app/events/events_nights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "ephemeris/time_scales.h"
#include "tests/support/zone.h"

namespace {

long long secondsOf(const char* utMoment) {
    return std::llround((*parseUtMoment(utMoment) - ephemeris::unixEpochJulianDay) * 86400);
}

double utOf(const char* utMoment) {
    return *parseUtMoment(utMoment);
}

TEST(EventsNights, RunFromLocalNoonToNoonAcrossTheChangeToSummerTime) {
    // Berlin goes over to summer time at 01:00 UT on 28 March 2027: that night is 23 hours,
    // from 12:00 CET (11:00 UT) to 12:00 CEST (10:00 UT).
    const Zone zone("Europe/Berlin");
    const EventsOptions options = parseEventsOptions(
        {"--from", "2027-03-27", "--nights", "1", "--local", "--site", "52.52,13.40"});
    const double from = spanStartUt(options, 0), to = spanEndUt(options, from);
    EXPECT_NEAR(from, utOf("2027-03-27T11:00"), 1e-9);
    EXPECT_NEAR(to, utOf("2027-03-28T10:00"), 1e-9);
    // And back on 31 October: 25 hours, from 12:00 CEST (10:00 UT) to 12:00 CET (11:00 UT).
    const EventsOptions autumn =
        parseEventsOptions({"--from", "2027-10-30", "--nights", "1", "--local"});
    EXPECT_NEAR(spanEndUt(autumn, spanStartUt(autumn, 0)) - spanStartUt(autumn, 0), 25.0 / 24,
                1e-9);
    EXPECT_EQ(nightNameOf(secondsOf("2027-10-30T10:00"), autumn),
              "Night of Saturday 30 to Sunday 31 October 2027");
    EXPECT_EQ(nightStartOf(secondsOf("2027-03-28T09:59"), options), secondsOf("2027-03-27T11:00"));
    EXPECT_EQ(nightStartOf(secondsOf("2027-03-28T10:00"), options), secondsOf("2027-03-28T10:00"));
    const long long noon = secondsOf("2027-03-27T11:00");
    EXPECT_EQ(nightNameOf(noon, options), "Night of Saturday 27 to Sunday 28 March 2027");
    // The Sun sets about 18:31 CET and rises about 06:51 CEST (python3-ephem: 17:31:44 and
    // 04:51:20 UT); Jupiter is on the meridian in the evening.
    const std::string sky = nightSkyOf(noon, secondsOf("2027-03-28T10:00"), options);
    EXPECT_EQ(sky.substr(0, sky.find('\n')),
              "  Sun: sets 18:31, below -6\u00b0 19:06, above -6\u00b0 06:17, rises 06:51")
        << sky;
    EXPECT_NE(sky.find("  Jupiter: rises 13:32, on the meridian 21:07, sets 05:42\n"),
              std::string::npos)
        << sky;
}

TEST(EventsNights, RunFromLocalNoonInAnyYearServed) {
    // Berlin's noon in 1650 is by its mean solar time, 0:53:28 ahead of UT; in 2350 by summer
    // time, as the zone's rules go on.
    const Zone zone("Europe/Berlin");
    const struct {
        const char* from;
        const char* start;
        const char* end;
        const char* name;
    } cases[] = {
        {"1650-01-10", "1650-01-10T11:06:32", "1650-01-11T11:06:32",
         "Night of Monday 10 to Tuesday 11 January 1650"},
        {"2350-07-01", "2350-07-01T10:00", "2350-07-02T10:00",
         "Night of Saturday 1 to Sunday 2 July 2350"},
        {"2399-12-31", "2399-12-31T11:00", "2400-01-01T11:00",
         "Night of Friday 31 December 2399 to Saturday 1 January 2400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const EventsOptions options =
            parseEventsOptions({"--from", c.from, "--nights", "1", "--local"});
        const long long noon = nightStartOf(secondsOf(c.start) + 7200, options);
        EXPECT_EQ(noon, secondsOf(c.start));
        EXPECT_EQ(nextNightStartOf(noon, options), secondsOf(c.end));
        EXPECT_EQ(nightNameOf(noon, options), c.name);
    }
}

TEST(EventsNights, SayWhenTheSunDoesNotSetAtAHighLatitude) {
    // Tromsø at midsummer: the Sun is up all night; Jupiter sets and rises in it.
    const Zone zone("Europe/Oslo");
    const EventsOptions options = parseEventsOptions(
        {"--from", "2027-06-20", "--nights", "1", "--site", "69.65,18.96", "--local"});
    const long long noon = secondsOf("2027-06-20T10:00");
    EXPECT_EQ(nightStartOf(noon + 3600, options), noon);
    const std::string sky = nightSkyOf(noon, nextNightStartOf(noon, options), options);
    EXPECT_EQ(sky.substr(0, sky.find('\n')), "  Sun: up all night") << sky;
    EXPECT_NE(sky.find("  Jupiter: on the meridian 16:34, sets 01:40, rises 07:24\n"),
              std::string::npos)
        << sky;
    // And in the winter's night it stays down, below -6 degrees for hours around midnight.
    const long long winter = secondsOf("2027-01-03T11:00");
    const std::string dark = nightSkyOf(winter, nextNightStartOf(winter, options), options);
    EXPECT_EQ(dark.substr(0, dark.find('\n')), "  Sun: below -6\u00b0 14:13, above -6\u00b0 09:23")
        << dark;
}

TEST(EventsNights, TonightIsTheNightUnderWayTodayAndTomorrowTheLocalDates) {
    const Zone zone("Europe/Berlin");
    const std::time_t morning = secondsOf("2027-01-04T01:00"),
                      evening = secondsOf("2027-01-04T19:00");
    const struct {
        const char* from;
        std::time_t now;
        std::vector<std::string> more;
        const char* start;
        const char* end;
    } cases[] = {
        // 02:00 local: tonight is the night that began on the 3rd.
        {"tonight", morning, {}, "2027-01-03T11:00", "2027-01-04T11:00"},
        {"tonight", evening, {}, "2027-01-04T11:00", "2027-01-05T11:00"},
        {"tonight", evening, {"--nights", "2"}, "2027-01-04T11:00", "2027-01-06T11:00"},
        {"today", morning, {}, "2027-01-03T23:00", "2027-01-10T23:00"},
        {"today", morning, {"--nights", "1"}, "2027-01-04T11:00", "2027-01-05T11:00"},
        {"tomorrow", evening, {"--days", "1"}, "2027-01-04T23:00", "2027-01-05T23:00"},
        // At a fixed offset instead of TZ: UT - 5.
        {"tonight", evening, {"--ut-offset", "5"}, "2027-01-04T17:00", "2027-01-05T17:00"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--from", c.from};
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        SCOPED_TRACE(std::string(c.from) + ' ' + std::to_string(c.more.size()));
        const EventsOptions options = parseEventsOptions(arguments);
        EXPECT_TRUE(options.local || options.utOffsetMinutes);
        const double from = spanStartUt(options, c.now);
        EXPECT_NEAR(from, utOf(c.start), 1e-9);
        EXPECT_NEAR(spanEndUt(options, from), utOf(c.end), 1e-9);
    }
}

}  // namespace
