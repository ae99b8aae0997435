#pragma once

#include <array>
#include <string>
#include <string_view>

#include "display/raster.h"

inline constexpr int textColumns = 80;
inline constexpr int textRows = 25;

// The 80 x 25 text grid on the raster: the cursor, the text attribute, and a shadow grid of
// the character last printed in each cell, cleared and scrolled with the screen.
class TextScreen {
public:
    void clear();
    void moveCursor(int row, int column);
    void setAttribute(int attribute) { attribute_ = attribute; }
    int row() const { return row_; }
    int column() const { return column_; }
    // Prints with the wrapping and scrolling rules of the screen.
    void print(Raster& raster, std::string_view text, bool lineEnd);
    // The characters of a row (1 to 25), Latin-1, blanks where nothing was printed.
    std::string rowText(int row) const;

private:
    int row_ = 1;
    int column_ = 1;
    int attribute_ = 15;
    std::array<std::array<char, textColumns>, textRows> shadow_{};
};
