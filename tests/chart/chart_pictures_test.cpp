// Both views of a month's page, its events listed, as small pictures compared with committed
// ones, as moonscope-chart writes them. The fonts
// are read from their files, so the page is drawn in the same letters on every machine; a
// difference of a few levels in a channel (cairo's or FreeType's rounding) is let pass.
//
// After a deliberate change to the page, write the pictures anew with
//   MOONSCOPE_UPDATE_GOLDEN=1 build/moonscope_tests --gtest_filter='ChartPictures.*'
// and look at each before committing it. On a mismatch the test writes
// test-output/NAME_diff.png in the build folder: the golden picture dimmed, with every
// differing pixel in bright magenta.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "chart/month_chart.h"
#include "chart/write_chart.h"
#include "core/precise_chart_moons.h"
#include "display/devices/png_io.h"

using namespace chart;

namespace {

constexpr int dotsPerInch = 40;
constexpr int tolerance = 8;

bool near(const Rgb& a, const Rgb& b) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

void expectGoldenChart(const ChartRequest& request, const std::string& name) {
    const std::filesystem::path golden =
        std::filesystem::path(MOONSCOPE_SOURCE_DIR) / "tests/chart/golden" / (name + ".png");
    const std::filesystem::path actualPath = "test-output/" + name + ".png";
    std::filesystem::create_directories("test-output");
    {
        OutputFile out(actualPath);
        const ChartPage page = monthChart(request, preciseChartMoons());
        writeChart(page, out, ChartFormat::png, dotsPerInch);
    }
    if (std::getenv("MOONSCOPE_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        std::filesystem::copy_file(actualPath, golden,
                                   std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::optional<Image> want = readPng(golden), got = readPng(actualPath);
    ASSERT_TRUE(want) << "no golden picture at " << golden;
    ASSERT_TRUE(got);
    ASSERT_EQ(got->width, want->width);
    ASSERT_EQ(got->height, want->height);
    Image diff = *want;
    long differing = 0;
    for (std::size_t k = 0; k < diff.pixels.size(); ++k) {
        Rgb& pixel = diff.pixels[k];
        if (near(want->pixels[k], got->pixels[k])) {
            pixel = {std::uint8_t(pixel.red / 3), std::uint8_t(pixel.green / 3),
                     std::uint8_t(pixel.blue / 3)};
        } else {
            pixel = {255, 0, 255};
            ++differing;
        }
    }
    if (differing > 0) writePng(diff, "test-output/" + name + "_diff.png");
    EXPECT_EQ(differing, 0) << name << ": see "
                            << std::filesystem::absolute("test-output/" + name + "_diff.png");
}

}  // namespace

TEST(ChartPictures, WestLeftAsInTheEarthView) {
    expectGoldenChart({2027, 1, {}, Paper::a4, View::westLeft}, "chart_2027_01_west_left");
}

TEST(ChartPictures, EastLeftInLocalDaysOnLetterPaper) {
    expectGoldenChart({2027, 1, {DayZone::Kind::fixedOffset, -1}, Paper::letter, View::eastLeft},
                      "chart_2027_01_east_left");
}
