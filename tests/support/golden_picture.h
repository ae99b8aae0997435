#pragma once

// A picture compared pixel for pixel with a committed golden one.
//
// After a deliberate change to what the program shows, write the pictures anew with
//   MOONSCOPE_UPDATE_GOLDEN=1 build/moonscope_tests --gtest_filter='TEST_NAME'
// and look at each before committing it. On a mismatch the test writes
// test-output/NAME_diff.png in the build folder: the golden picture dimmed, with every
// differing pixel in bright magenta. A picture compared in part only is never written anew.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "display/devices/png_io.h"

// A rectangle of the screen, corners included.
struct ScreenPart {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Whether pixel k is compared: it lies in none of the parts left out.
inline bool compared(std::size_t k, int width, std::initializer_list<ScreenPart> leftOut) {
    for (const ScreenPart& part : leftOut)
        if (part.holds(int(k % width), int(k / width))) return false;
    return true;
}

inline Image diffPicture(const Image& golden, const Image& actual,
                         std::initializer_list<ScreenPart> leftOut) {
    Image diff = golden;
    for (std::size_t k = 0; k < diff.pixels.size(); ++k) {
        Rgb& pixel = diff.pixels[k];
        if (golden.pixels[k] == actual.pixels[k] || !compared(k, golden.width, leftOut))
            pixel = {std::uint8_t(pixel.red / 3), std::uint8_t(pixel.green / 3),
                     std::uint8_t(pixel.blue / 3)};
        else
            pixel = {255, 0, 255};
    }
    return diff;
}

// The golden picture is tests/FOLDER/golden/NAME.png in the source tree.
inline void expectGoldenPicture(const Raster& raster, const std::string& folder,
                                const std::string& name,
                                std::initializer_list<ScreenPart> leftOut = {}) {
    const std::filesystem::path goldenPath =
        std::filesystem::path(MOONSCOPE_SOURCE_DIR) / "tests" / folder / "golden" / (name + ".png");
    const std::filesystem::path diffPath = "test-output/" + name + "_diff.png";
    const Image actual = imageOf(raster);
    if (std::getenv("MOONSCOPE_UPDATE_GOLDEN") && leftOut.size() == 0) {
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
        differing += golden->pixels[k] != actual.pixels[k] && compared(k, actual.width, leftOut);
    if (differing > 0) {
        std::filesystem::create_directories(diffPath.parent_path());
        writePng(diffPicture(*golden, actual, leftOut), diffPath);
    }
    EXPECT_EQ(differing, 0) << name << ": see " << std::filesystem::absolute(diffPath);
}
