/*
 * Drives a Screen over a headless device with arguments at and beyond the limits it accepts, and
 * expects a FatalError for those beyond. Each table row pairs a call with the reason text it must
 * give, or with nullptr where the call must pass. One loop runs the rows in order against the same
 * screen, so what an accepted call draws or sets stays in place for the rows after it.
 */
#include "display/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "display/devices/headless_device.h"
#include "tests/support/fatal_error_of.h"

namespace {

TEST(Screen, EndsCallsOutsideTheirRangesWithTheIllegalCallReport) {
    HeadlessDevice device({}, LocalTime{1994, 7, 16, 15, 0, 0, 0});
    Screen screen(device, ".");
    screen.setGraphicsMode();
    // As a single this is about 6.2831855, a little above the true 2 pi of 6.2831853, and the
    // range check still has to accept it as an end angle.
    const float fullTurn = 2 * 3.1415927f;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* reason;  // nullptr: not refused
    };
    const Case cases[] = {
        {"attribute 15", [&] { screen.drawLine(1, 1, 5, 5, 15); }, nullptr},
        {"attribute 16", [&] { screen.drawLine(1, 1, 5, 5, 16); }, "attribute 16 is not 0 to 15"},
        {"attribute -1", [&] { screen.floodFill(1, 1, -1, 15); }, "attribute -1 is not 0 to 15"},
        {"border 16", [&] { screen.floodFill(1, 1, 2, 16); }, "attribute 16 is not 0 to 15"},
        {"colour value 63", [&] { screen.setPalette(15, 63); }, nullptr},
        {"colour value 64", [&] { screen.setPalette(15, 64); }, "colour value 64 is not 0 to 63"},
        {"palette attribute 16", [&] { screen.setPalette(16, 1); }, "attribute 16 is not 0 to 15"},
        {"background 64", [&] { screen.setTextColor(15, 64); }, "colour value 64 is not 0 to 63"},
        {"arc 0 to 2 pi",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{0, fullTurn});
         },
         nullptr},
        {"arc across 0",
         [&] {
             // The start may be larger than the end: each angle is checked against the range by
             // itself, and the arc then runs through 0.
             screen.drawCircle(100, 100, 5, 4, ArcAngles{6.0f, 0.3f});
         },
         nullptr},
        {"negative start",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{-0.1, 1});
         },
         "angle -0.1 is not 0 to 2 pi"},
        {"end beyond 2 pi",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{1, 6.3});
         },
         "angle 6.3 is not 0 to 2 pi"},
        {"angle not a number",
         [&] {
             // A NaN compares false with every bound, so a check of the form "below 0 or above 2
             // pi" would let it pass.
             screen.drawCircle(100, 100, 5, 4, ArcAngles{nan, 1});
         },
         "angle nan is not 0 to 2 pi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FatalError> failure = fatalErrorOf(c.call);
        // An assert, not an expect: a mismatch ends the test here, so the comparison below never
        // meets a reason that is nullptr.
        ASSERT_EQ(failure.has_value(), c.reason != nullptr);
        if (failure) {
            // The message is one general text in Latin-1, the same for each refused row; only the
            // reason tells which argument was out of range.
            EXPECT_STREQ(failure->what(), "Unzul\xE4ssiger Funktionsaufruf");
            EXPECT_EQ(failure->reason, c.reason);
        }
    }
}

}  // namespace
