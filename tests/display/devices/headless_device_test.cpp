/*
 * Scripts a headless device's keys, start time, clock step in seconds and count of idle polls,
 * then checks when its clock moves and when its run ends.
 */
#include "display/devices/headless_device.h"

#include <gtest/gtest.h>

namespace {

std::string shown(const LocalTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond);
    return text;
}

}  // namespace

TEST(HeadlessDevice, StepsTheClockAtEachReadingAcrossDaysAndYears) {
    // A reading returns the time before its step is added, so the third shows two steps, 1.5 s
    // past the start.
    HeadlessDevice device({}, {1992, 12, 31, 23, 59, 59, 0}, 0.75);
    EXPECT_EQ(shown(device.now()), "1992-12-31 23:59:59.000");
    EXPECT_EQ(shown(device.now()), "1992-12-31 23:59:59.750");
    EXPECT_EQ(shown(device.now()), "1993-01-01 00:00:00.500");

    HeadlessDevice leap({}, {1992, 2, 28, 12, 0, 0, 0}, 86400);
    leap.now();
    EXPECT_EQ(shown(leap.now()), "1992-02-29 12:00:00.000");
    EXPECT_EQ(shown(leap.now()), "1992-03-01 12:00:00.000");
}

TEST(HeadlessDevice, GivesTheScriptedKeysThenIdlePollsThenEndsTheRun) {
    // The empty entry polls as no key without using up the two idle polls.
    HeadlessDevice device({{"a"}, {}, {"", true}}, {1994, 7, 16, 0, 0, 0, 0}, 0, 2);
    EXPECT_EQ(device.pollKey()->text, "a");
    EXPECT_FALSE(device.pollKey());
    EXPECT_TRUE(device.pollKey()->isBreak);
    EXPECT_FALSE(device.pollKey());
    EXPECT_FALSE(device.pollKey());
    EXPECT_THROW(device.pollKey(), EndOfRun);
}

TEST(HeadlessDevice, AClockSteppedForMillenniaStopsInsteadOfOverflowing) {
    HeadlessDevice device({}, {1994, 7, 16, 0, 0, 0, 0}, 86400);
    LocalTime t{};
    // The stop comes after about 1e14 / 86,400,000 = 1,157,407 readings, well inside the loop.
    for (int i = 0; i < 2'000'000; ++i) t = device.now();
    // The clock stops about 3169 years after its start, 1e14 ms on.
    EXPECT_EQ(t.year, 5163);
    EXPECT_EQ(device.now().year, t.year);
}
