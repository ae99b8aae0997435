// Every screen that matters, made by the whole program on the headless device from a set
// clock and typed keys, and compared with its golden picture.

#include <gtest/gtest.h>

#include <span>

#include "core/mode.h"
#include "core/precise_model.h"
#include "core/satellite_model.h"
#include "tests/control/session.h"
#include "tests/display/example_moment.h"
#include "tests/support/golden_picture.h"

namespace {

struct Screenshot {
    const char* name;
    Script keys;
    long idlePolls;  // after the last key: the run stops in the poll after these
};

// The forecast sweep has 169 passes, each ending in one poll.
constexpr long sweepPasses = 169;

Script typed(std::string_view text) {
    return Script().type(text);
}

void expectGoldenScreenshots(std::span<const Screenshot> screenshots, const MoonModel& model) {
    for (const Screenshot& shot : screenshots) {
        SCOPED_TRACE(shot.name);
        Session session(shot.keys, july16At15h, shot.idlePolls);
        session.model = model;
        EXPECT_FALSE(session.run()) << "the program ended";
        expectGoldenPicture(session.screen.raster(), "control", shot.name);
    }
}

}  // namespace

TEST(ScreenPictures, MatchTheGoldenPictures) {
    const Screenshot screenshots[] = {
        {"title_screen", Script(), 0},
        {"main_display_after_the_sweep", typed("\r"), sweepPasses - 1},
        // 15:00:01 local: an odd second, so the current-time line shows in light blue.
        {"live_display", typed("\r"), sweepPasses + 3},
        {"night_palette", typed("\r").wait(sweepPasses - 1).type("n"), 2},
        {"help_page_1", typed("\rh"), 0},
        {"help_page_2", typed("\rh\r"), 0},
        {"date_entry_box", typed("\r").wait(sweepPasses - 1).type("d7\r16\r"), 0},
        {"date_entry_box_to_the_minute",
         typed("\r").wait(sweepPasses - 1).type("d7\r16\r1994\r20\r"), 0},
        {"date_mode_after_a_step", typed("\rd7\r16\r1994\r20\r0\rf"), 0},
        // Europa passes in front of Jupiter: its mark is drawn again over the disc.
        {"europa_in_front_of_jupiter", typed("\rd7\r17\r1994\r13\r0\r"), 0},
        {"impact_table", typed("\ri"), 0},
        {"impact_view", typed("\riE"), 0},
        {"exit_screen", typed("\rx"), 0},
    };
    expectGoldenScreenshots(screenshots, pinnedModel);
}

// The moons where they really are: across Jupiter's equator as well as along it, and the Sun
// where Jupiter's phase angle puts it.
TEST(ScreenPictures, MatchTheGoldenPicturesOfThePreciseModel) {
    const Screenshot screenshots[] = {
        {"precise_main_display_after_the_sweep", typed("\r"), sweepPasses - 1},
        // Callisto beyond Jupiter and in line with it, yet clear of the disc: Jupiter's equator
        // is tilted to the Earth enough that year for it to pass north of it, below on the strip.
        {"precise_callisto_north_of_jupiter", typed("\rd1\r11\r2024\r22\r0\r"), 0},
        {"precise_impact_view", typed("\riE"), 0},
    };
    expectGoldenScreenshots(screenshots, preciseModel);
}

// What the window shows while the first pass runs: the screen as built, before any moon.
TEST(ScreenPictures, ShowTheScreenBuildBeforeTheFirstPass) {
    Session session(typed("\r"), july16At15h, 0);
    Raster lastShown, shownAtFirstPass;
    session.device.onShow = [&](const Raster& raster) { lastShown = raster; };
    session.onMoonPlaced = [&](const ProgramState& s, int moon) {
        if (s.stepCount == 1 && moon == 1) shownAtFirstPass = lastShown;
    };
    EXPECT_FALSE(session.run()) << "the program ended";
    expectGoldenPicture(shownAtFirstPass, "control", "screen_build");
}

// The worked moment, 1994 July 16 20:00 UT, entered in the date mode: the model places the
// moons at the worked figures, and the views are the worked moment's picture. D is typed in
// the sweep's pass for 20:00, so the date mode's pass erases each mark where it draws it again.
// The date mode shows its own menu where the main menu and the forecast are: the picture is
// compared left of them and, across the screen, in the strip.
TEST(ScreenPictures, ShowTheWorkedMomentInTheDateMode) {
    Session session(typed("\r").wait(20).type("d7\r16\r1994\r20\r0\r"), july16At15h, 0);
    MoonPlace placed[moonTableSize]{};
    session.onMoonPlaced = [&](const ProgramState& s, int moon) {
        if (s.modeLetter == dateMode)
            placed[moon] = {s.moonX, s.moonDepth, s.moonAboveY, s.moonEarthY};
    };
    EXPECT_FALSE(session.run()) << "the program ended";
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("moon " + std::to_string(i));
        EXPECT_EQ(placed[i].x, exampleMoons[i].x);
        EXPECT_EQ(placed[i].aboveY, exampleMoons[i].aboveY);
        EXPECT_EQ(placed[i].earthY, exampleMoons[i].earthY);
    }
    expectGoldenPicture(session.screen.raster(), "control", "example_moment",
                        {{344, 50, screenWidth - 1, screenHeight - 1}});
}
