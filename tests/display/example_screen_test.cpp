// The whole screen of the worked moment, compared pixel for pixel with a golden picture.
//
// After a deliberate change to what the views draw, write the picture anew with
//   MOONSCOPE_UPDATE_GOLDEN=1 build/moonscope_tests --gtest_filter='ExampleScreen.Matches*'
// and look at it before committing it. On a mismatch the test writes
// test-output/example_moment_diff.png in the build folder: the golden picture dimmed, with
// every differing pixel in bright magenta.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/calendar.h"
#include "core/satellite_model.h"
#include "core/start_up.h"
#include "display/devices/png_io.h"
#include "display/views/earth_view.h"
#include "display/views/forecast.h"
#include "display/views/view_from_above.h"
#include "tests/display/example_moment.h"

namespace {

const std::filesystem::path goldenPath =
    std::filesystem::path(MOONSCOPE_SOURCE_DIR) / "tests/display/golden/example_moment.png";
const std::filesystem::path diffPath = "test-output/example_moment_diff.png";

// The screen build of the normal mode, then the first pass with the positions that `place`
// puts in hand for each moon.
void drawExampleMoment(ExampleScreen& e, const std::function<void(int)>& place) {
    drawViewFromAbove(e.s, e.screen);
    drawEarthViewStrip(e.s, e.screen);
    drawEarthViewJupiter(e.s, e.screen);
    drawLegend(e.s, e.screen);
    drawMainMenu(e.s, e.screen);
    drawForecastFrame(e.s, e.screen);
    e.s.stepCount = 1;
    drawOrbits(e.s, e.screen);
    for (int i = 1; i <= 4; ++i) {
        place(i);
        updateEarthViewMark(e.s, e.screen, i);
        updateAboveMark(e.s, e.screen, i);
        drawForecastStroke(e.s, e.screen, i);
        rememberMoon(e.s, i);
    }
    redrawNearSideMarks(e.s, e.screen);
    endForecastPass(e.s);
    drawStatusLines(e.s, e.screen);
}

Image diffPicture(const Image& golden, const Image& actual) {
    Image diff = golden;
    for (std::size_t k = 0; k < diff.pixels.size(); ++k) {
        Rgb& pixel = diff.pixels[k];
        if (golden.pixels[k] == actual.pixels[k])
            pixel = {std::uint8_t(pixel.red / 3), std::uint8_t(pixel.green / 3),
                     std::uint8_t(pixel.blue / 3)};
        else
            pixel = {255, 0, 255};
    }
    return diff;
}

// Compares with the golden picture, or writes it anew when asked to.
void expectGoldenPicture(const Raster& raster) {
    const Image actual = imageOf(raster);
    if (std::getenv("MOONSCOPE_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(goldenPath.parent_path());
        writePng(actual, goldenPath);
        GTEST_SKIP() << "wrote " << goldenPath;
    }
    const std::optional<Image> golden = readPng(goldenPath);
    ASSERT_TRUE(golden) << "no golden picture at " << goldenPath;
    ASSERT_EQ(golden->width, actual.width);
    ASSERT_EQ(golden->height, actual.height);
    long differing = 0;
    for (std::size_t k = 0; k < actual.pixels.size(); ++k)
        differing += golden->pixels[k] != actual.pixels[k];
    if (differing > 0) {
        std::filesystem::create_directories(diffPath.parent_path());
        writePng(diffPicture(*golden, actual), diffPath);
    }
    EXPECT_EQ(differing, 0) << "see " << std::filesystem::absolute(diffPath);
}

}  // namespace

TEST(ExampleScreen, MatchesTheGoldenPictureOfTheMoment) {
    ExampleScreen e;
    drawExampleMoment(e, [&](int i) { placeExampleMoon(e.s, exampleMoons[i]); });
    expectGoldenPicture(e.screen.raster());
}

// The same moment from the start-up and the model instead of the worked figures.
TEST(ExampleScreen, IsWhatTheModelGivesForTheMoment) {
    ExampleScreen figures;
    drawExampleMoment(figures, [&](int i) { placeExampleMoon(figures.s, exampleMoons[i]); });

    ExampleScreen e({Key{"\r"}});  // the default offset
    e.s = ProgramState{};
    runStartUp(e.s, e.screen);
    e.screen.clearScreen();
    e.s.utMonth = 7, e.s.utDay = 16, e.s.utYear = 1994, e.s.utHour = 20;
    computeDaysInMonth(e.s);
    computeDayNumber(e.s);
    computeSunEarthGeometry(e.s);
    computeDayCount(e.s);
    computeMoonAngles(e.s);
    drawExampleMoment(e, [&](int i) { placeMoon(e.s, i); });

    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.s.prevMoonX[i], exampleMoons[i].x);
        EXPECT_EQ(e.s.prevMoonAboveY[i], exampleMoons[i].aboveY);
        EXPECT_EQ(e.s.prevMoonEarthY[i], exampleMoons[i].earthY);
    }
    long differing = 0;
    for (std::size_t k = 0; k < e.screen.raster().pixels.size(); ++k)
        differing += e.screen.raster().pixels[k] != figures.screen.raster().pixels[k];
    EXPECT_EQ(differing, 0);
}
