#pragma once

#include <string>
#include <vector>

#include "display/raster.h"

// A rectangle of the raster as rows of text, '.' for attribute 0 and a hex digit for any
// other, so that a test can state the picture it expects.
inline std::vector<std::string> pictureOf(const Raster& raster, int left, int top, int right,
                                          int bottom) {
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) {
            const int attribute = raster.at(x, y);
            row += attribute == 0 ? '.' : "0123456789ABCDEF"[attribute];
        }
        rows.push_back(row);
    }
    return rows;
}

inline int countNonZero(const Raster& raster) {
    int count = 0;
    for (const auto pixel : raster.pixels) count += pixel != 0;
    return count;
}
