#pragma once

#include <array>
#include <cstdint>

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 350;

// Colour values are 6 bits rgbRGB: bits 0-2 blue, green, red at two thirds, bits 3-5 at one third.
inline constexpr std::array<std::uint8_t, 16> defaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                                56, 57, 58, 59, 60, 61, 62, 63};

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// The 640 x 350 indexed screen: one attribute 0..15 a pixel, shown through the palette.
struct Raster {
    std::array<std::uint8_t, screenWidth * screenHeight> pixels{};
    std::array<std::uint8_t, 16> palette = defaultPalette;

    std::uint8_t at(int x, int y) const { return pixels[y * screenWidth + x]; }
    // Clipped: a point off the screen is not drawn.
    void set(int x, int y, int attribute) {
        if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight)
            pixels[y * screenWidth + x] = static_cast<std::uint8_t>(attribute);
    }
};

Rgb rgbOfColourValue(int colourValue);
Rgb rgbOfPixel(const Raster& raster, int x, int y);
