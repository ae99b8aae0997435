#pragma once

#include <array>
#include <string>
#include <string_view>

#include "display/raster.h"

inline constexpr int textColumns = 80;
inline constexpr int textRows = 25;
inline constexpr int scrollingRows = 24;  // row 25 is reached only by moving the cursor

// The 80 x 25 text grid on the raster: the cursor, the text attribute, and a shadow grid of
// the character last printed in each cell, cleared and scrolled with the screen.
class TextScreen {
public:
    TextScreen() { clear(); }

    // Blanks the shadow grid and puts the cursor home; the raster is cleared by its owner.
    void clear();
    // The caller keeps row and column in range.
    void moveCursor(int row, int column);
    void setAttribute(int attribute) { attribute_ = attribute; }
    int row() const { return row_; }
    // 81 once a character has gone into column 80: the next one starts the next row.
    int column() const { return column_; }
    // How often rows 1 to 24 have moved up, so that a cell printed earlier can be found.
    long scrollCount() const { return scrollCount_; }

    // Prints with the wrapping and scrolling rules of the screen.
    void print(Raster& raster, std::string_view text, bool lineEnd);
    // Writes a character into a cell without moving the cursor.
    void putCharacter(Raster& raster, int row, int column, char latin1);
    // The characters of a row (1 to 25), Latin-1, blanks where nothing was printed.
    std::string rowText(int row) const;

private:
    void endLine(Raster& raster);
    void scroll(Raster& raster);

    int row_ = 1;
    int column_ = 1;
    int attribute_ = 15;
    long scrollCount_ = 0;
    std::array<std::array<char, textColumns>, textRows> shadow_{};
};
