#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/events/events_formats.h"
#include "ephemeris/galilean_moons.h"
#include "tests/events/mutual_sample.h"

namespace {

using events::MutualEvent;

const std::vector<MutualEvent>& sample = mutualSample();

std::string csvOf(const EventsOptions& options) {
    std::ostringstream out;
    writeMutualCsv(out, sample, options);
    return out.str();
}

TEST(MutualCsv, WritesOneRowAnEventUnderTheHeaderAndBracketsHiddenCodesWithAll) {
    const std::string header =
        "start,middle,end,local_start,local_middle,local_end,code,phenomenon,magnitude,phase,"
        "light_lost,jupiter_distance,jupiter_altitude,sun_altitude\n";
    EXPECT_EQ(csvOf({}),
              header +
                  "2027-02-01T18:18:05Z,2027-02-01T18:20:11Z,2027-02-01T18:22:17Z,,,,3o2,"
                  "occultation,0.480,partial,0.315,4.13,,\n");
    EventsOptions all;
    all.all = true;
    all.utOffsetMinutes = -60;
    EXPECT_EQ(csvOf(all),
              header +
                  "2027-02-01T18:18:05Z,2027-02-01T18:20:11Z,2027-02-01T18:22:17Z,"
                  "2027-02-01T19:18:05+01:00,2027-02-01T19:20:11+01:00,2027-02-01T19:22:17+01:00,"
                  "3o2,occultation,0.480,partial,0.315,4.13,,\n"
                  "2027-02-01T23:59:40Z,2027-02-02T00:01:02Z,2027-02-02T00:02:30Z,"
                  "2027-02-02T00:59:40+01:00,2027-02-02T01:01:02+01:00,2027-02-02T01:02:30+01:00,"
                  "(1e2),eclipse,1.000,total,1.000,0.52,,\n");
}

TEST(MutualText, GivesEachEventItsTimesCodeAndWordsUnderItsMiddlesDay) {
    EventsOptions all;
    all.all = true;
    std::ostringstream out;
    writeMutualText(out, sample, all, utOf2027February1, utOf2027February1 + 2);
    const std::string text = out.str();
    EXPECT_NE(text.find("\nMonday 2027-02-01\n  start     middle    end       code   event\n"
                        "  18:18:05  18:20:11  18:22:17  3o2    Ganymede occults Europa, 48 %, "
                        "partial; Europa loses 31 % of its light\n"),
              std::string::npos)
        << text;
    // The eclipse's middle falls on the next day, and heads it.
    EXPECT_NE(text.find("\nTuesday 2027-02-02\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  23:59:40  00:01:02  00:02:30  (1e2)  Io eclipses Europa, 100 %, "
                        "total; Europa loses 100 % of its light (not seen: Europa is behind "
                        "Jupiter or in its shadow)\n"),
              std::string::npos)
        << text;
}

TEST(MutualText, SaysHowManyItLeftOutAndWhyWhenItListsNone) {
    // From Sydney Ganymede's occultation at 18:20 UT comes with Jupiter 21 degrees up.
    EventsOptions sydney;
    sydney.site = events::Site{-33.87, 151.21};
    sydney.visible = true;
    sydney.jupiterAbove = 30;
    const std::vector<MutualEvent> hidden = {sample[1]};
    struct Case {
        const std::vector<MutualEvent>& found;
        EventsOptions options;
        const char* said;
    };
    const Case cases[] = {
        {sample, sydney,
         "\nNothing to list in this span: 2 mutual events left out, 1 not seen from the site "
         "(Jupiter below 30\u00b0 or the Sun above -6\u00b0; without --visible they are listed), 1 "
         "that cannot be seen (the moon dark or hidden; --all lists them).\n"},
        {hidden,
         {},
         "\nNothing to list in this span: 1 mutual event left out, 1 that cannot be seen (the "
         "moon dark or hidden; --all lists them).\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        writeMutualText(out, c.found, c.options, utOf2027February1, utOf2027February1 + 2);
        const std::string text = out.str();
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_EQ(text.find("No mutual events"), std::string::npos) << text;
    }
}

TEST(MutualCalendar, NamesEachEventByItsCodeAndMiddle) {
    std::ostringstream out;
    writeMutualCalendar(out, sample, {}, 1800000000);
    const std::string ics = out.str();
    EXPECT_NE(ics.find("UID:3o2-20270201T1820Z@moonscope-events\r\n"), std::string::npos) << ics;
    EXPECT_NE(ics.find("DTSTART:20270201T181805Z\r\nDTEND:20270201T182217Z\r\n"), std::string::npos)
        << ics;
    EXPECT_NE(ics.find("SUMMARY:Ganymede occults Europa (3o2)\r\n"), std::string::npos) << ics;
    EXPECT_EQ(ics.find("1e2"), std::string::npos) << "a hidden event without --all";
}

}  // namespace
