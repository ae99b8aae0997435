#include "display/text_screen.h"

#include <algorithm>

#include "display/font.h"

void TextScreen::clear() {
    for (auto& row : shadow_) row.fill(' ');
    row_ = 1;
    column_ = 1;
}

void TextScreen::moveCursor(int row, int column) {
    row_ = row;
    column_ = column;
}

void TextScreen::print(Raster& raster, std::string_view text, bool lineEnd) {
    const std::size_t columnsLeft = std::size_t(textColumns + 1 - column_);
    if (column_ > 1 && text.size() > columnsLeft) endLine(raster);
    for (const char c : text) {
        if (column_ > textColumns) endLine(raster);
        putCharacter(raster, row_, column_, c);
        ++column_;
    }
    if (lineEnd) endLine(raster);
}

void TextScreen::putCharacter(Raster& raster, int row, int column, char latin1) {
    shadow_[row - 1][column - 1] = latin1;
    const Glyph& glyph = glyphOf(static_cast<unsigned char>(latin1));
    const int left = glyphWidth * (column - 1);
    const int top = glyphHeight * (row - 1);
    // Opaque: the cell's background is attribute 0, so a blank erases.
    for (int y = 0; y < glyphHeight; ++y) {
        for (int x = 0; x < glyphWidth; ++x) {
            const bool stroke = (glyph[y] >> (glyphWidth - 1 - x)) & 1;
            raster.set(left + x, top + y, stroke ? attribute_ : 0);
        }
    }
}

std::string TextScreen::rowText(int row) const {
    const auto& cells = shadow_[row - 1];
    return std::string(cells.begin(), cells.end());
}

void TextScreen::endLine(Raster& raster) {
    column_ = 1;
    if (row_ < scrollingRows) {
        ++row_;
        return;
    }
    scroll(raster);
    row_ = scrollingRows;
}

void TextScreen::scroll(Raster& raster) {
    constexpr int rowPixels = glyphHeight * screenWidth;
    auto* const pixels = raster.pixels.data();
    std::copy(pixels + rowPixels, pixels + scrollingRows * rowPixels, pixels);
    std::fill(pixels + (scrollingRows - 1) * rowPixels, pixels + scrollingRows * rowPixels, 0);
    std::copy(shadow_.begin() + 1, shadow_.begin() + scrollingRows, shadow_.begin());
    shadow_[scrollingRows - 1].fill(' ');
    ++scrollCount_;
}
