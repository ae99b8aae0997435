#include "display/text_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "display/font.h"

namespace {

static_assert(glyphWidth == 8, "a glyph row fills one 64-bit word");

// For each row of a glyph (bit 7 leftmost), the word whose bytes, in memory order, are 1
// where the row has a stroke and 0 elsewhere.
const std::array<std::uint64_t, 256> strokeBytes = [] {
    std::array<std::uint64_t, 256> table{};
    for (int bits = 0; bits < 256; ++bits) {
        std::array<std::uint8_t, 8> bytes{};
        for (int x = 0; x < 8; ++x) bytes[std::size_t(x)] = (bits >> (7 - x)) & 1;
        std::memcpy(&table[std::size_t(bits)], bytes.data(), bytes.size());
    }
    return table;
}();

}  // namespace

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
    // Opaque: the cell's background is attribute 0, so a blank erases. A glyph row is eight
    // pixels, one 64-bit word: its strokes spread to bytes of 1, times the attribute.
    const std::uint64_t strokeValue = static_cast<std::uint8_t>(attribute_);
    std::uint8_t* cellRow = raster.pixels.data() +
                            std::size_t(glyphHeight * (row - 1)) * screenWidth +
                            std::size_t(glyphWidth * (column - 1));
    // Printed again as it stands (the status lines at every pass), a cell changes nothing.
    bool changed = false;
    for (int y = 0; y < glyphHeight; ++y, cellRow += screenWidth) {
        const std::uint64_t pixels = strokeBytes[glyph[y]] * strokeValue;
        std::uint64_t before;
        std::memcpy(&before, cellRow, sizeof before);
        if (before == pixels) continue;
        std::memcpy(cellRow, &pixels, sizeof pixels);
        changed = true;
    }
    if (changed) raster.noteChanged(glyphHeight * (row - 1), glyphHeight * row);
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
    raster.noteChanged(0, scrollingRows * glyphHeight);
    ++scrollCount_;
}
