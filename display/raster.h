#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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

// Rows [first, end) of the screen; none when first >= end.
struct RowSpan {
    int first = screenHeight;
    int end = 0;
    bool empty() const { return first >= end; }
    void add(int firstRow, int endRow) {
        first = std::min(first, firstRow);
        end = std::max(end, endRow);
    }
};

// The 640 x 350 indexed screen: one attribute 0..15 a pixel, shown through the palette.
struct Raster {
    std::array<std::uint8_t, screenWidth * screenHeight> pixels{};
    std::array<std::uint8_t, 16> palette = defaultPalette;
    // The rows in which a pixel may have changed since the raster was last shown, so that a
    // device need look at no other, and how often pixels have changed at all. Every drawing
    // notes the rows it changes; drawing what a row already shows notes nothing.
    RowSpan changedRows;
    std::uint64_t changeCount = 0;

    std::uint8_t at(int x, int y) const { return pixels[y * screenWidth + x]; }
    // Clipped: a point off the screen is not drawn.
    void set(int x, int y, int attribute) {
        if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight)
            put(std::size_t(y * screenWidth + x), static_cast<std::uint8_t>(attribute));
    }
    void noteChanged(int firstRow, int endRow) {
        changedRows.add(firstRow, endRow);
        ++changeCount;
    }
    // One pixel by its place in pixels.
    void put(std::size_t at, std::uint8_t attribute) {
        if (pixels[at] == attribute) return;
        pixels[at] = attribute;
        const int row = int(at / screenWidth);
        noteChanged(row, row + 1);
    }
    // The pixels [at, at + count) of one row, all of one attribute.
    void fillRun(std::size_t at, std::size_t count, std::uint8_t attribute);
};

Rgb rgbOfColourValue(int colourValue);
Rgb rgbOfPixel(const Raster& raster, int x, int y);

// The colour that each attribute shows through the raster's palette.
std::array<Rgb, 16> paletteColours(const Raster& raster);

// The raster's rows [first, end) in colour, into the same rows of a picture of the screen's
// size: each pixel the colour of its attribute, made into the device's own form by pack.
template <class Pixel, class Pack>
void colourRows(const Raster& raster, int first, int end, Pixel* picture, Pack pack) {
    const std::array<Rgb, 16> rgb = paletteColours(raster);
    std::array<Pixel, 16> colours{};
    for (std::size_t a = 0; a < colours.size(); ++a) colours[a] = pack(rgb[a]);
    for (std::size_t i = std::size_t(first) * screenWidth; i < std::size_t(end) * screenWidth; ++i)
        picture[i] = colours[raster.pixels[i] & 15];
}

// Brings a device's copy of the raster it showed last up to the screen's raster, looking only
// at the rows the screen changed since: returns the rows that differed (every row when the
// palette did), none when the picture is the same.
RowSpan takeChangedRows(const Raster& screen, Raster& shown);
