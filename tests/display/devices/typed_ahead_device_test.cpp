/*
 * Puts typed-ahead text in front of a scripted device: its characters come out first, one a poll,
 * then the keys of the device below, whose clock it also reads.
 */
#include "display/devices/typed_ahead_device.h"

#include <gtest/gtest.h>

#include "display/devices/headless_device.h"

TEST(TypedAheadDevice, GivesItsKeysBeforeThoseOfTheDeviceUnderIt) {
    HeadlessDevice under({Key{"x"}, Key{"", true}}, LocalTime{1994, 7, 16, 15, 0, 0, 0}, 60, 1);
    TypedAheadDevice device(under, "-5:30\r");
    std::string typed;
    for (int i = 0; i < 6; ++i) typed += device.pollKey().value().text;
    EXPECT_EQ(typed, "-5:30\r");
    EXPECT_EQ(device.pollKey().value().text, "x");
    EXPECT_TRUE(device.pollKey().value().isBreak);
    EXPECT_FALSE(device.pollKey());
    // The clock is the device's own.
    EXPECT_EQ(device.now().minute, 0);
    EXPECT_EQ(device.now().minute, 1);
}
