/*
 * Fills runs of pixels, translates attributes into colours through the palette, and compares the
 * screen with the copy a device showed last. Drawing widens changedRows; takeChangedRows narrows
 * that span to the rows that really differ and copies them, so the next comparison starts from
 * what was shown.
 */
#include "display/raster.h"

#include <cstring>

void Raster::fillRun(std::size_t at, std::size_t count, std::uint8_t attribute) {
    std::uint8_t* const run = pixels.data() + at;
    // Drawn again as it stands (the outlines at every pass), a run changes nothing.
    std::uint8_t differs = 0;
    for (std::size_t i = 0; i < count; ++i) differs |= std::uint8_t(run[i] ^ attribute);
    if (differs == 0) return;
    std::memset(run, attribute, count);
    // Only the row of the first pixel is noted, so a run must not cross into the next one.
    const int row = int(at / screenWidth);
    noteChanged(row, row + 1);
}

Rgb rgbOfColourValue(int colourValue) {
    // Two thirds of full intensity for the primary bits, one third for the secondary ones.
    auto channel = [colourValue](int primaryBit, int secondaryBit) {
        // The level is 0 to 3. Colour value 20 has bits 2 and 4 set, which gives red 0xAA, green
        // 0x55 and blue 0.
        const int level =
            ((colourValue >> primaryBit) & 1) * 2 + ((colourValue >> secondaryBit) & 1);
        return static_cast<std::uint8_t>(level * 0x55);
    };
    return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

Rgb rgbOfPixel(const Raster& raster, int x, int y) {
    return rgbOfColourValue(raster.palette[raster.at(x, y)]);
}

std::array<Rgb, 16> paletteColours(const Raster& raster) {
    std::array<Rgb, 16> colours{};
    for (std::size_t a = 0; a < colours.size(); ++a)
        colours[a] = rgbOfColourValue(raster.palette[a]);
    return colours;
}

RowSpan takeChangedRows(const Raster& screen, Raster& shown) {
    // A new palette can recolour pixels in rows that no drawing has noted, so the whole picture is
    // taken over.
    if (screen.palette != shown.palette) {
        shown.pixels = screen.pixels;
        shown.palette = screen.palette;
        return {0, screenHeight};
    }
    const std::uint8_t* const now = screen.pixels.data();
    std::uint8_t* const before = shown.pixels.data();
    const auto rowDiffers = [&](int y) {
        return std::memcmp(now + y * screenWidth, before + y * screenWidth, screenWidth) != 0;
    };
    RowSpan rows = screen.changedRows;
    while (!rows.empty() && !rowDiffers(rows.first)) ++rows.first;
    while (!rows.empty() && !rowDiffers(rows.end - 1)) --rows.end;
    if (rows.empty()) return {};
    std::memcpy(before + rows.first * screenWidth, now + rows.first * screenWidth,
                std::size_t(rows.end - rows.first) * screenWidth);
    return rows;
}
