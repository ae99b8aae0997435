#include "app/replay/replay_options.h"

#include <gtest/gtest.h>

#include "core/precise_model.h"
#include "tests/support/refused_in_one_line.h"

TEST(ParseReplayOptions, LeavesTheDefaultsOfAnEmptyCommandLine) {
    const ReplayOptions o = parseReplayOptions({});
    EXPECT_FALSE(o.clock);
    EXPECT_EQ(o.clockStepSeconds, 0);
    EXPECT_EQ(o.keyScript, "");
    EXPECT_FALSE(o.keyScriptFile);
    EXPECT_EQ(o.idlePolls, 2000);
    EXPECT_FALSE(o.pngFile || o.screenTextFile || o.traceFile);
    EXPECT_EQ(o.pngScale, 0);
    EXPECT_FALSE(o.dataDir);
    EXPECT_FALSE(o.showHelp || o.showVersion);
    EXPECT_EQ(o.moons.placeInKm, pinnedModel.placeInKm);
}

TEST(ParseReplayOptions, TakesEveryOption) {
    const ReplayOptions o = parseReplayOptions({"--clock",       "07-16-1994 23:59:58",
                                                "--clock-step",  "0.25",
                                                "--keys",        "\\r{wait 5}",
                                                "--idle-polls",  "0",
                                                "--png",         "a.png",
                                                "--png-scale",   "3",
                                                "--screen-text", "a.txt",
                                                "--trace",       "a.json",
                                                "--dir",         "../data",
                                                "--moons",       "precise"});
    ASSERT_TRUE(o.clock);
    EXPECT_EQ(o.clock->month, 7);
    EXPECT_EQ(o.clock->day, 16);
    EXPECT_EQ(o.clock->year, 1994);
    EXPECT_EQ(o.clock->hour, 23);
    EXPECT_EQ(o.clock->minute, 59);
    EXPECT_EQ(o.clock->second, 58);
    EXPECT_EQ(o.clock->millisecond, 0);
    EXPECT_EQ(o.clockStepSeconds, 0.25);
    EXPECT_EQ(o.keyScript, "\\r{wait 5}");
    EXPECT_EQ(o.idlePolls, 0);
    EXPECT_EQ(o.pngFile, "a.png");
    EXPECT_EQ(o.pngScale, 3);
    EXPECT_EQ(o.screenTextFile, "a.txt");
    EXPECT_EQ(o.traceFile, "a.json");
    EXPECT_EQ(o.dataDir, "../data");
    EXPECT_EQ(o.moons.computeSunAngle, preciseModel.computeSunAngle);
    EXPECT_EQ(o.moons.computePass, preciseModel.computePass);
    EXPECT_EQ(o.moons.placeInKm, preciseModel.placeInKm);

    EXPECT_EQ(parseReplayOptions({"--keys-file", "k.txt"}).keyScriptFile, "k.txt");
    EXPECT_TRUE(parseReplayOptions({"--help"}).showHelp);
    EXPECT_TRUE(parseReplayOptions({"--version"}).showVersion);
}

TEST(ParseClockSetting, AcceptsOnlyRealDatesAndTimesOfDay) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"02-29-1992 00:00:00", true},   {"12-31-9999 23:59:59", true},
        {"01-01-0001 00:00:00", true},   {"02-29-1900 12:00:00", false},
        {"02-29-1994 12:00:00", false},  {"04-31-1994 12:00:00", false},
        {"13-01-1994 12:00:00", false},  {"00-10-1994 12:00:00", false},
        {"07-00-1994 12:00:00", false},  {"07-16-0000 12:00:00", false},
        {"07-16-1994 24:00:00", false},  {"07-16-1994 12:60:00", false},
        {"07-16-1994 12:00:60", false},  {"7-16-1994 12:00:00", false},
        {"07/16/1994 12:00:00", false},  {"07-16-1994 12:00", false},
        {"07-16-1994T12:00:00", false},  {"07-16-1994 12:00:0x", false},
        {"07-16-1994 12:00:00 ", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseClockSetting(c.text).has_value(), c.valid);
    }
}

TEST(ParseReplayOptions, RefusesABadCommandLine) {
    const std::vector<std::vector<std::string>> lines = {
        {"--clock", "7-16-1994 12:00:00"},
        {"--clock"},
        {"--clock-step", "fast"},
        {"--clock-step", "1e9"},
        {"--clock-step", "nan"},
        {"--clock-step", "inf"},
        {"--clock-step", "1s"},
        {"--idle-polls", "-1"},
        {"--idle-polls", "2.5"},
        {"--idle-polls", "99999999999999999999"},
        {"--idle-polls", ""},
        {"--keys", "x", "--keys-file", "k.txt"},
        {"--png"},
        {"--png-scale", "0"},
        {"--png-scale", "9"},
        {"--png-scale", "1.5"},
        {"--png-scale", "two"},
        {"--moons", "exact"},
        {"--moons"},
        {"--colour", "red"},
        {"-k", "x"},
        {"title.png"},
        {"--clock-step", "-nan"},
        {"--clock-step", "-infinity"},
        {"--clock-step", "1e999"},
        {"--png-scale", std::string(100000, '1')},
        {"--clock", std::string(100000, '0')},
        {"--moons", std::string(100000, 'p')},
        {"--clock", "07-16-1994\n12:00:00"},
        {std::string("--") + std::string(100000, 'x')},
    };
    for (const auto& line : lines) expectRefusedInOneLine(parseReplayOptions, line);
}

TEST(ParseReplayOptions, TakesTheLastOfAnOptionGivenTwice) {
    const ReplayOptions o =
        parseReplayOptions({"--png", "a.png", "--png", "b.png", "--clock-step", "1", "--clock-step",
                            "2", "--moons", "precise", "--moons", "pinned"});
    EXPECT_EQ(o.pngFile, "b.png");
    EXPECT_EQ(o.clockStepSeconds, 2);
    EXPECT_EQ(o.moons.placeInKm, pinnedModel.placeInKm);
}
