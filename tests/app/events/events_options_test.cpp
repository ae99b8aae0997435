#include "app/events/events_options.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ut_offset.h"
#include "tests/support/refused_in_one_line.h"

TEST(ParseEventsOptions, LeavesTheDefaultsOfAnEmptyCommandLine) {
    const EventsOptions o = parseEventsOptions({});
    EXPECT_FALSE(o.showHelp || o.showVersion || o.local || o.visible || o.all || o.positions);
    EXPECT_FALSE(o.fromUt || o.utOffsetMinutes || o.site || o.stepMinutes);
    EXPECT_EQ(o.days, 7);
    EXPECT_EQ(o.jupiterAbove, 5);
    EXPECT_EQ(o.sunBelow, -6);
    EXPECT_EQ(o.format, EventsFormat::text);
}

TEST(ParseEventsOptions, TakesEveryOption) {
    const EventsOptions o = parseEventsOptions(
        {"--from", "2027-01-05T21:14", "--days", "30", "--ut-offset", "-5:30", "--site",
         "-33.87,151.21", "--visible", "--jupiter-above", "10.5", "--sun-below", "-12", "--format",
         "ics", "--all", "--version", "--help"});
    EXPECT_DOUBLE_EQ(*o.fromUt, 2461410.5 + (21 + 14 / 60.0) / 24);
    EXPECT_EQ(o.days, 30);
    EXPECT_TRUE(o.visible && o.all && o.showVersion && o.showHelp);
    EXPECT_TRUE(parseEventsOptions({"--local"}).local);
    EXPECT_EQ(o.utOffsetMinutes, -330);
    EXPECT_EQ(o.site->latitudeDegrees, -33.87);
    EXPECT_EQ(o.site->longitudeDegrees, 151.21);
    EXPECT_EQ(o.jupiterAbove, 10.5);
    EXPECT_EQ(o.sunBelow, -12);
    EXPECT_EQ(o.format, EventsFormat::ics);
    EXPECT_EQ(parseEventsOptions({"--format", "csv"}).format, EventsFormat::csv);
    EXPECT_EQ(parseEventsOptions({"--ut-offset", "-1"}).utOffsetMinutes, -60);

    // The last of an option given twice counts, as --help says.
    const EventsOptions twice = parseEventsOptions(
        {"--format", "csv", "--format", "text", "--days", "1", "--days", "2", "--ut-offset", "1",
         "--ut-offset", "-1", "--from", "2027-01-05", "--from", "2027-01-06"});
    EXPECT_EQ(twice.format, EventsFormat::text);
    EXPECT_EQ(twice.days, 2);
    EXPECT_EQ(twice.utOffsetMinutes, -60);
    EXPECT_EQ(twice.fromUt, 2461411.5);

    const EventsOptions positions =
        parseEventsOptions({"--positions", "--step", "1440", "--format", "csv", "--days", "3"});
    EXPECT_TRUE(positions.positions);
    EXPECT_EQ(positions.stepMinutes, 1440);
    EXPECT_EQ(parseEventsOptions({"--positions", "--step", "1"}).stepMinutes, 1);
    EXPECT_FALSE(parseEventsOptions({"--positions"}).stepMinutes);
}

TEST(ParseEventsOptions, TakesEveryUtOffsetToTheMinute) {
    // The hours come as a float, in which most offsets of so many minutes fall a hair short.
    for (int minutes = -24 * 60; minutes <= 24 * 60; ++minutes)
        EXPECT_EQ(parseEventsOptions({"--ut-offset", utOffsetAnswer(minutes)}).utOffsetMinutes,
                  minutes)
            << utOffsetAnswer(minutes);
}

TEST(SpanStartUt, KeepsTheSpanWithin1600To2400HoweverItsStartIsGiven) {
    struct Case {
        std::vector<std::string> arguments;
        const char* clock;  // UT, as the machine's clock reads it
        double want;        // the span's start; 0 for refused
    };
    const Case cases[] = {
        {{}, "2027-01-05 00:00:00", 2461410.5},
        {{"--days", "7"}, "1600-01-01 00:00:00", 2305447.5},
        {{"--days", "7"}, "2400-12-25 00:00:00", 2598000.5},
        {{"--days", "7"}, "2400-12-25 00:00:01", 0},
        {{"--days", "7"}, "2400-12-30 00:00:00", 0},
        {{}, "1599-12-31 23:59:59", 0},
        {{}, "1500-06-01 00:00:00", 0},
        {{}, "2450-06-01 00:00:00", 0},
        {{}, "9999-06-01 00:00:00", 0},
        // --from, when given, stands whatever the clock says.
        {{"--from", "2027-01-05"}, "9999-06-01 00:00:00", 2461410.5},
        {{"--from", "2027-01-05"}, "1500-06-01 00:00:00", 2461410.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        std::tm tm{};
        ASSERT_TRUE(strptime(c.clock, "%Y-%m-%d %H:%M:%S", &tm));
        const std::time_t now = timegm(&tm);
        const EventsOptions options = parseEventsOptions(c.arguments);
        if (c.want != 0) {
            EXPECT_DOUBLE_EQ(spanStartUt(options, now), c.want);
            continue;
        }
        try {
            spanStartUt(options, now);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(std::string(c.clock).substr(0, 10)), std::string::npos)
                << message;
            EXPECT_NE(message.find("1600 to 2400"), std::string::npos) << message;
        }
    }
}

TEST(ParseUtMoment, TakesRealDatesOfTheGregorianCalendarOnly) {
    struct Case {
        const char* text;
        double want;  // 0 for refused
    };
    const Case cases[] = {
        {"2016-01-01", 2457388.5},
        {"2016-02-29", 2457447.5},
        {"2000-03-01T12:30", 2451605.0 + 0.5 / 24},
        {"1600-01-01", 2305447.5},
        {"2015-02-29", 0},
        {"2100-02-29", 0},
        {"1700-02-29", 0},
        {"2400-02-29", 2597700.5},
        {"2400-12-31T23:59:59", 2598007.5 - 1 / 86400.0},
        {"2016-13-01", 0},
        {"2016-00-10", 0},
        {"2016-04-31", 0},
        {"2016-01-01T24:00", 0},
        {"2016-01-01T12:60", 0},
        {"2016-1-01", 0},
        {"2016-01-01 12:00", 0},
        {"2027-01-03T00:17:49", 2461408.5 + (17 * 60 + 49) / 86400.0},
        {"2016-01-01T12:00:60", 0},
        {"2016-01-01T12:00:0", 0},
        {"2016-01-01T12:00:00Z", 0},
        {"+016-01-01", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = parseUtMoment(c.text);
        if (c.want == 0)
            EXPECT_FALSE(got);
        else
            EXPECT_DOUBLE_EQ(got.value_or(0), c.want);
    }
}

TEST(ParseEventsOptions, RefusesWithOneLineNamingWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"stray"}, "stray"},
        {{"--from"}, "--from"},
        {{"--from", "2016-02-30"}, "2016-02-30"},
        {{"--from", "1599-12-31"}, "1600 to 2400"},
        {{"--from", "2400-12-01", "--days", "32"}, "1600 to 2400"},
        {{"--days", "0"}, "--days"},
        {{"--days", "36526"}, "36526"},
        {{"--days", "1.5"}, "1.5"},
        {{"--days", "+7"}, "+7"},
        {{"--ut-offset", ""}, "--ut-offset"},
        {{"--ut-offset", "25"}, "25"},
        {{"--site", "48.85"}, "48.85"},
        {{"--site", "91,0"}, "91,0"},
        {{"--site", "0,181"}, "0,181"},
        {{"--site", "48.85,2.35,0"}, "48.85,2.35,0"},
        {{"--site", "N48,E2"}, "N48,E2"},
        {{"--visible"}, "--site"},
        {{"--save-site"}, "--site"},
        {{"--site-name", "Berlin"}, "--site"},
        {{"--site", "1,2", "--site-name", ""}, "--site-name"},
        {{"--site", "1,2", "--site-name", "Ber\nlin"}, "Ber?lin"},
        {{"--jupiter-above", "high"}, "high"},
        {{"--jupiter-above", "10"}, "--site"},
        {{"--sun-below", "-12", "--days", "2"}, "--site"},
        {{"--sun-below", "-91"}, "-91"},
        {{"--format", "pdf"}, "pdf"},
        {{"--all", "yes"}, "yes"},
        // Values that are no finite number, which a range check alone lets through.
        {{"--site", "nan,nan"}, "nan,nan"},
        {{"--site", "0,-nan"}, "0,-nan"},
        {{"--site", "inf,0"}, "inf,0"},
        {{"--site", "1e999,0"}, "1e999,0"},
        {{"--jupiter-above", "nan"}, "nan"},
        {{"--jupiter-above", "infinity"}, "infinity"},
        {{"--sun-below", "nan"}, "nan"},
        {{"--sun-below", "-inf"}, "-inf"},
        {{"--local", "--ut-offset", "-1"}, "not both"},
        {{"--ut-offset", "2", "--local"}, "not both"},
        {{"--days", std::string(100000, '9')}, std::string("\"") + std::string(60, '9') + "...\""},
        {{"--from", "2027-01-05\n--days 1"}, "\"2027-01-05?--days 1\""},
        {{std::string("--") + std::string(70, 'x')},
         std::string("\"--") + std::string(58, 'x') + "...\""},
        {{"--positions", "--step", "0"}, "\"0\""},
        {{"--positions", "--step", "1441"}, "1441"},
        {{"--positions", "--step", "1.5"}, "1.5"},
        {{"--positions", "--step", "nan"}, "nan"},
        {{"--positions", "--step", ""}, "--step"},
        {{"--positions", "--step"}, "--step"},
        {{"--step", "10"}, "--positions"},
        {{"--positions", "--format", "ics"}, "--positions"},
        {{"--positions", "--local"}, "--positions"},
        {{"--positions", "--ut-offset", "-1"}, "--positions"},
        {{"--positions", "--site", "48.85,2.35"}, "--positions"},
        {{"--positions", "--all"}, "--positions"},
        {{"--positions", "--edges"}, "--positions"},
        {{"--alarm", "10"}, "--format ics"},
        {{"--format", "ics", "--alarm", "10081"}, "10081"},
        {{"--format", "ics", "--alarm", "nan"}, "nan"},
        {{"--positions", "--nights", "2"}, "--positions"},
        {{"--positions", "--from", "tonight"}, "--positions"},
        {{"--mutual", "--edges"}, "--edges"},
        {{"--days", "2", "--nights", "2"}, "not both"},
        {{"--nights", "0"}, "--nights"},
        {{"--nights", "two"}, "two"},
        {{"--from", "yesterday"}, "yesterday"},
        {{"--from", "Tonight"}, "Tonight"},
        {{"--from", "2400-12-30", "--nights", "3"}, "1600 to 2400"},
        {{"--positions", "--from", "2027-01-05T00:00:60"}, "2027-01-05T00:00:60"},
    };
    const auto parse = [](const std::vector<std::string>& arguments) {
        return parseEventsOptions(arguments);
    };
    for (const Case& c : cases) expectRefusedInOneLine(parse, c.arguments, c.named);
}

TEST(ParseEventsOptions, TakesTheSavedSiteOnlyWhenNoSiteIsGiven) {
    static int reads;
    reads = 0;
    const HomeSiteReader berlin = [] {
        ++reads;
        return std::optional<HomeSite>({{52.52, 13.4}, "Berlin"});
    };
    const EventsOptions home = parseEventsOptions({"--visible", "--jupiter-above", "10"}, berlin);
    ASSERT_TRUE(home.site);
    EXPECT_EQ(home.site->latitudeDegrees, 52.52);
    EXPECT_EQ(home.siteName, "Berlin");
    EXPECT_TRUE(home.homeSite);
    // A site given, one being saved, or the positions, which take none: the file is not read.
    const EventsOptions given = parseEventsOptions({"--site", "1,2"}, berlin);
    EXPECT_FALSE(given.homeSite);
    EXPECT_EQ(given.siteName, "");
    parseEventsOptions({"--site", "1,2", "--save-site"}, berlin);
    EXPECT_FALSE(parseEventsOptions({"--positions"}, berlin).site);
    EXPECT_EQ(reads, 1);
}

// --red-spot takes a value only when one follows it: another option after it is that option.
TEST(ParseEventsOptions, TakesTheRedSpotsLongitudeOnlyWhenOneFollows) {
    const EventsOptions fromFile = parseEventsOptions({"--red-spot", "--days", "2"});
    EXPECT_TRUE(fromFile.redSpot);
    EXPECT_FALSE(fromFile.redSpotGiven);
    EXPECT_EQ(fromFile.days, 2);
    EXPECT_FALSE(parseEventsOptions({"--red-spot", "65", "--red-spot"}).redSpotGiven);

    EventsOptions given = parseEventsOptions({"--red-spot", "65.5,3", "--from", "2027-01-05"});
    resolveRedSpot(given, *given.fromUt);
    ASSERT_TRUE(given.redSpotGiven);
    const events::RedSpotLongitude& spot = given.redSpotGiven->longitude;
    ASSERT_EQ(spot.measured.size(), 1u);
    // Undated, it counts from the span's start; its drift is of 30 days.
    EXPECT_EQ(spot.measured[0].ut, *given.fromUt);
    EXPECT_EQ(spot.measured[0].degrees, 65.5);
    EXPECT_DOUBLE_EQ(spot.driftDegreesPerDay, 0.1);
    EXPECT_DOUBLE_EQ(
        parseEventsOptions({"--red-spot", "65,+3"}).redSpotGiven->longitude.driftDegreesPerDay,
        0.1);
    const EventsOptions dated = parseEventsOptions({"--red-spot", "65@2026-12-20"});
    EXPECT_EQ(dated.redSpotGiven->longitude.measured[0].ut, 2461394.5);
}
