#include "display/seen_text.h"

#include <map>

#include "display/font.h"

namespace {

// Every glyph with strokes, each to the lowest Latin-1 code that shows it.
const std::map<Glyph, char>& charactersByGlyph() {
    static const std::map<Glyph, char> characters = [] {
        std::map<Glyph, char> byGlyph;
        for (int code = 0x21; code <= 0xFF; ++code) {
            if (code >= 0x7F && code < 0xA0) continue;  // controls: no glyph of their own
            byGlyph.emplace(glyphOf(static_cast<unsigned char>(code)), char(code));
        }
        byGlyph.erase(Glyph{});
        return byGlyph;
    }();
    return characters;
}

// The pixels of one colour value in a cell, as a glyph's strokes.
Glyph strokesOf(const Raster& raster, int left, int top, std::uint8_t colour) {
    Glyph strokes{};
    for (int y = 0; y < glyphHeight; ++y) {
        for (int x = 0; x < glyphWidth; ++x) {
            if (raster.palette[raster.at(left + x, top + y)] == colour)
                strokes[y] |= std::uint8_t(1 << (glyphWidth - 1 - x));
        }
    }
    return strokes;
}

std::optional<char> characterOf(const Glyph& strokes) {
    const auto& characters = charactersByGlyph();
    const auto found = characters.find(strokes);
    if (found == characters.end()) return std::nullopt;
    return found->second;
}

std::optional<char> seenCell(const Raster& raster, int left, int top) {
    const std::uint8_t background = raster.palette[0];
    // The colours the cell shows, up to one more than a glyph can have.
    std::uint8_t colours[3];
    int count = 0;
    for (int y = 0; y < glyphHeight && count < 3; ++y) {
        for (int x = 0; x < glyphWidth && count < 3; ++x) {
            const std::uint8_t colour = raster.palette[raster.at(left + x, top + y)];
            bool known = false;
            for (int k = 0; k < count; ++k) known = known || colours[k] == colour;
            if (!known) colours[count++] = colour;
        }
    }
    if (count == 1 && colours[0] == background) return ' ';
    if (count == 3) return std::nullopt;
    // A fill may have painted over a glyph's background: then either colour can be the strokes.
    for (int k = count - 1; k >= 0; --k) {
        if (colours[k] == background) continue;
        if (const auto seen = characterOf(strokesOf(raster, left, top, colours[k]))) return seen;
    }
    return std::nullopt;
}

}  // namespace

SeenRow seenRow(const Raster& raster, int row) {
    SeenRow cells;
    for (int column = 1; column <= textColumns; ++column)
        cells[column - 1] = seenCell(raster, glyphWidth * (column - 1), glyphHeight * (row - 1));
    return cells;
}
