#include "app/window/window_options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/precise_model.h"
#include "tests/support/refused_in_one_line.h"

TEST(ParseWindowOptions, LeavesTheDefaultsOfAnEmptyCommandLine) {
    const WindowOptions o = parseWindowOptions({});
    EXPECT_FALSE(o.showHelp || o.showVersion || o.fullScreen || o.fast);
    EXPECT_FALSE(o.utOffset);
    EXPECT_EQ(o.moons.placeInKm, pinnedModel.placeInKm);
}

TEST(ParseWindowOptions, TakesEveryOption) {
    const WindowOptions o = parseWindowOptions({"--fullscreen", "--ut-offset", "-5:30", "--fast",
                                                "--moons", "precise", "--version", "--help"});
    EXPECT_TRUE(o.fullScreen);
    EXPECT_TRUE(o.fast);
    EXPECT_TRUE(o.showVersion);
    EXPECT_TRUE(o.showHelp);
    EXPECT_EQ(o.utOffset, "-5:30");
    EXPECT_EQ(o.moons.computeSunAngle, preciseModel.computeSunAngle);
    EXPECT_EQ(o.moons.computePass, preciseModel.computePass);
    EXPECT_EQ(o.moons.placeInKm, preciseModel.placeInKm);
    EXPECT_EQ(parseWindowOptions({"--moons", "pinned"}).moons.placeInKm, pinnedModel.placeInKm);

    for (const char* offset : {"auto", "5", "-1", "-5.5", "9.5", "-5:45", "24", "-0"}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(parseWindowOptions({"--ut-offset", offset}).utOffset, offset);
    }
    // The last of an option given twice counts.
    EXPECT_EQ(parseWindowOptions({"--ut-offset", "1", "--ut-offset", "2"}).utOffset, "2");
}

TEST(WindowTitle, SaysPreciseOnlyForThePreciseMoons) {
    EXPECT_STREQ(windowTitle(parseWindowOptions({})), "Moonscope Plotter");
    EXPECT_STREQ(windowTitle(parseWindowOptions({"--moons", "pinned"})), "Moonscope Plotter");
    EXPECT_STREQ(windowTitle(parseWindowOptions({"--moons", "precise"})),
                 "Moonscope Plotter (precise)");
}

TEST(ParseWindowOptions, RefusesWithOneLineNamingWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"-x"}, "-x"},
        {{"stray"}, "stray"},
        {{"--fullscreen", "yes"}, "yes"},
        {{"--fast", "1"}, "1"},
        {{"--ut-offset"}, "--ut-offset"},
        {{"--ut-offset", ""}, "--ut-offset"},
        {{"--ut-offset", "5.3"}, "5.3"},
        {{"--ut-offset", "25"}, "25"},
        {{"--ut-offset", "-5:60"}, "-5:60"},
        {{"--ut-offset", "Auto"}, "Auto"},
        {{"--ut-offset", "east"}, "east"},
        {{"--help=1"}, "--help=1"},
        {{"--moons"}, "--moons"},
        {{"--moons", "Precise"}, "Precise"},
        {{"--moons", ""}, "--moons"},
        {{"--ut-offset", "nan"}, "nan"},
        {{"--ut-offset", "inf"}, "inf"},
        {{"--ut-offset", std::string(100000, '5')},
         std::string("\"") + std::string(60, '5') + "...\""},
        {{"--moons", "pinned\nprecise"}, "\"pinned?precise\""},
        {{std::string("--") + std::string(100000, 'x')},
         std::string("\"--") + std::string(58, 'x') + "...\""},
    };
    for (const Case& c : cases) expectRefusedInOneLine(parseWindowOptions, c.arguments, c.named);
}

TEST(WindowUsage, ListsEveryOption) {
    const std::string usage = windowUsage();
    for (const char* option :
         {"--ut-offset H", "--moons MODEL", "--fullscreen", "--fast", "--version", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
