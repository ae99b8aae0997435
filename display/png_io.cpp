/*
 * Turns the indexed raster into a picture of plain colours, row by row from the top, resolving
 * each attribute through the palette.
 */
#include "display/png_io.h"

Image imageOf(const Raster& raster) {
    Image image{screenWidth, screenHeight, {}};
    image.pixels.reserve(raster.pixels.size());
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) image.pixels.push_back(rgbOfPixel(raster, x, y));
    return image;
}

void writePng(const Image&, const std::filesystem::path&) {}
std::optional<Image> readPng(const std::filesystem::path&) {
    return std::nullopt;
}
