#pragma once

#include <cstdint>
#include <vector>

// A saved rectangle of screen pixels, one attribute a pixel, rows top to bottom. Only its
// part on the screen is kept; the skips say how far that part lies from the rectangle's top
// left corner (whole numbers), so that it goes back where it stood within the rectangle.
struct Block {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    double skipColumns = 0;
    double skipRows = 0;
};
