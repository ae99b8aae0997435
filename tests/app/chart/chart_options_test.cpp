#include "app/chart/chart_options.h"

#include <gtest/gtest.h>

#include "tests/support/refused_in_one_line.h"

using namespace chart;

TEST(ParseChartOptions, ReadsTheMonthAndEachOption) {
    const ChartOptions o =
        parseChartOptions({"--paper", "letter", "-o", "Jan.SVG", "--view", "east-left", "--moons",
                           "pinned", "--ut-offset", "-5:30", "--dpi", "300", "2027-01"});
    EXPECT_EQ(o.year, 2027);
    EXPECT_EQ(o.month, 1);
    EXPECT_EQ(o.output, "Jan.SVG");
    EXPECT_EQ(o.format, ChartFormat::svg);
    EXPECT_EQ(o.paper, Paper::letter);
    EXPECT_EQ(o.view, View::eastLeft);
    EXPECT_TRUE(o.pinnedMoons);
    EXPECT_EQ(o.zone.kind, DayZone::Kind::fixedOffset);
    EXPECT_EQ(o.zone.utOffsetHours, -5.5);
    EXPECT_EQ(o.dotsPerInch, 300);
}

TEST(ParseChartOptions, NamesTheFileAfterTheMonthAndTakesTheDefaults) {
    struct Case {
        std::vector<std::string> arguments;
        const char* output;
        DayZone::Kind zone;
    };
    const Case cases[] = {
        {{"2027-01"}, "moonscope-2027-01.pdf", DayZone::Kind::universal},
        {{"--local", "1600-12"}, "moonscope-1600-12.pdf", DayZone::Kind::machine},
        {{"2399-09", "--ut-offset", "0"}, "moonscope-2399-09.pdf", DayZone::Kind::fixedOffset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const ChartOptions o = parseChartOptions(c.arguments);
        EXPECT_EQ(o.output, c.output);
        EXPECT_EQ(o.format, ChartFormat::pdf);
        EXPECT_FALSE(o.paper);
        EXPECT_EQ(o.view, View::westLeft);
        EXPECT_FALSE(o.pinnedMoons);
        EXPECT_EQ(o.zone.kind, c.zone);
        EXPECT_EQ(o.dotsPerInch, 150);
    }
}

TEST(ParseChartOptions, RefusesWhatIsNoChartInOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"2027-00"},
        {"2027-1"},
        {"2027-+1"},
        {" 2027-01"},
        {"2400-01"},
        {"1599-12"},
        {},
        {"2027-01", "2027-02"},
        {"2027-01", "--paper", "A4"},
        {"2027-01", "--view", "west"},
        {"2027-01", "--moons", "exact"},
        {"2027-01", "--ut-offset", "auto"},
        {"2027-01", "--ut-offset", ""},
        {"2027-01", "--ut-offset", "1", "--local"},
        {"2027-01", "--dpi", "19"},
        {"2027-01", "--dpi", "601"},
        {"2027-01", "-o", "chart.pdf.txt"},
        {"2027-01", "-o", ".pdf"},
        {"2027-01", "-o"},
        {"2027-01", "--colour"},
        {"2027-01", "--dpi", "nan"},
        {"2027-01", "--dpi", "inf"},
        {"2027-01", "--ut-offset", "nan"},
        {"2027-01", "--ut-offset", "-inf"},
        {"2027-01", "--local", "--ut-offset", "-1"},
        {"2027-01", "--paper", std::string(100000, 'a')},
        {std::string(100000, '2')},
        {"2027-01", "--view", "west-left\neast-left"},
        {"2027-01", "2027-02\n"},
        {"2027-01", "--site", "91,0"},
        {"2027-01", "--site", "52.52"},
        {"2027-01", "--site", "nan,0"},
        {"2027-01", "--site-name", "Berlin"},
        {"2027-01", "--site", "52.52,13.4", "--site-name", ""},
        {"2027-01", "--red-spot", "65,x"},
        {"2027-01", "--red-spot", "400"},
        {"2027-01", "--red-spot", "65@2027-02-30"},
    };
    for (const std::vector<std::string>& arguments : cases)
        expectRefusedInOneLine(parseChartOptions, arguments);
}

TEST(ParseChartOptions, TakesTheLastOfAnOptionGivenTwice) {
    const ChartOptions o =
        parseChartOptions({"--dpi", "100", "-o", "a.pdf", "2027-01", "--dpi", "200", "--output",
                           "b.svg", "--ut-offset", "1", "--ut-offset", "-1"});
    EXPECT_EQ(o.dotsPerInch, 200);
    EXPECT_EQ(o.output, "b.svg");
    EXPECT_EQ(o.format, ChartFormat::svg);
    EXPECT_EQ(o.zone.utOffsetHours, -1);
}

TEST(ParseChartOptions, TakesTheSiteItsNameAndVisible) {
    const ChartOptions o = parseChartOptions(
        {"2027-01", "--site", "-33.87,151.21", "--site-name", "Sydney", "--visible"});
    ASSERT_TRUE(o.site);
    EXPECT_EQ(o.site->latitudeDegrees, -33.87);
    EXPECT_EQ(o.site->longitudeDegrees, 151.21);
    EXPECT_TRUE(o.visible);
    EXPECT_EQ(chartSiteName(o), "Sydney");
    EXPECT_EQ(chartSiteName(parseChartOptions({"2027-01", "--site", "-33.87,-151.21"})),
              "33.87 S, 151.21 W");
}

// --red-spot takes a longitude only when one follows it, never the month.
TEST(ParseChartOptions, TakesTheRedSpotsLongitudeButNotTheMonthAfterIt) {
    const ChartOptions fromFile = parseChartOptions({"--red-spot", "2027-01"});
    EXPECT_TRUE(fromFile.redSpot);
    EXPECT_FALSE(fromFile.redSpotGiven);
    EXPECT_EQ(fromFile.month, 1);
    const ChartOptions given = parseChartOptions({"2027-01", "--red-spot", "65.5,3", "--visible"});
    ASSERT_TRUE(given.redSpotGiven);
    EXPECT_EQ(given.redSpotGiven->longitude.measured[0].degrees, 65.5);
    EXPECT_TRUE(given.visible);
}
