#include "display/text_screen.h"

void TextScreen::clear() {}
void TextScreen::moveCursor(int row, int column) {
    row_ = row;
    column_ = column;
}
void TextScreen::print(Raster&, std::string_view, bool) {}
std::string TextScreen::rowText(int) const { return std::string(textColumns, ' '); }
