#include "display/block_copy.h"

#include <algorithm>

#include "display/pixel_coordinate.h"

// Only the part of the rectangle on the screen is saved, so a block never outgrows the screen.
Block getBlock(const Raster& raster, double x1, double y1, double x2, double y2) {
    if (!allFinite(x1, y1, x2, y2)) return {};
    const double left = nearestPixel(std::min(x1, x2)), top = nearestPixel(std::min(y1, y2));
    const PixelSpan columns = spanOnAxis(left, nearestPixel(std::max(x1, x2)), screenWidth);
    const PixelSpan rows = spanOnAxis(top, nearestPixel(std::max(y1, y2)), screenHeight);
    if (columns.empty() || rows.empty()) return {};
    Block block{columns.last - columns.first + 1,
                rows.last - rows.first + 1,
                {},
                columns.first - left,
                rows.first - top};
    block.pixels.reserve(std::size_t(block.width) * std::size_t(block.height));
    for (int y = rows.first; y <= rows.last; ++y) {
        const auto row = raster.pixels.begin() + y * screenWidth;
        block.pixels.insert(block.pixels.end(), row + columns.first, row + columns.last + 1);
    }
    return block;
}

void putBlock(Raster& raster, double x, double y, const Block& block) {
    if (!allFinite(x, y)) return;
    x = nearestPixel(x) + block.skipColumns;
    y = nearestPixel(y) + block.skipRows;
    const PixelSpan columns = spanOnAxis(x, x + block.width - 1, screenWidth);
    const PixelSpan rows = spanOnAxis(y, y + block.height - 1, screenHeight);
    if (columns.empty() || rows.empty()) return;
    // The block's first column and row on the screen: both spans lie within the block, so
    // these are small whole numbers.
    const int firstColumn = static_cast<int>(columns.first - x);
    const int firstRow = static_cast<int>(rows.first - y);
    for (int row = rows.first; row <= rows.last; ++row) {
        const auto from =
            block.pixels.begin() + (row - rows.first + firstRow) * block.width + firstColumn;
        std::copy(from, from + (columns.last - columns.first + 1),
                  raster.pixels.begin() + row * screenWidth + columns.first);
    }
    raster.noteChanged(rows.first, rows.last + 1);
}
