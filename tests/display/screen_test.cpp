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
    const float fullTurn = 2 * 3.1415927f;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> call;
        bool refused;
    };
    const Case cases[] = {
        {"attribute 15", [&] { screen.drawLine(1, 1, 5, 5, 15); }, false},
        {"attribute 16", [&] { screen.drawLine(1, 1, 5, 5, 16); }, true},
        {"attribute -1", [&] { screen.floodFill(1, 1, -1, 15); }, true},
        {"border 16", [&] { screen.floodFill(1, 1, 2, 16); }, true},
        {"colour value 63", [&] { screen.setPalette(15, 63); }, false},
        {"colour value 64", [&] { screen.setPalette(15, 64); }, true},
        {"palette attribute 16", [&] { screen.setPalette(16, 1); }, true},
        {"background 64", [&] { screen.setTextColor(15, 64); }, true},
        {"arc 0 to 2 pi",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{0, fullTurn});
         },
         false},
        {"arc across 0",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{6.0f, 0.3f});
         },
         false},
        {"negative start",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{-0.1, 1});
         },
         true},
        {"end beyond 2 pi",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{1, 6.3});
         },
         true},
        {"angle not a number",
         [&] {
             screen.drawCircle(100, 100, 5, 4, ArcAngles{nan, 1});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FatalError> failure = fatalErrorOf(c.call);
        ASSERT_EQ(failure.has_value(), c.refused);
        if (failure) {
            EXPECT_STREQ(failure->what(), "Unzul\xE4ssiger Funktionsaufruf");
        }
    }
}

}  // namespace
