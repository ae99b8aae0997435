#pragma once

#include <cstdint>
#include <vector>

// A saved rectangle of screen pixels, one attribute a pixel, rows top to bottom.
struct Block {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};
