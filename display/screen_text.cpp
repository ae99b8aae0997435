/*
 * Hands cursor moves and text to the screen's text grid, lending it the raster on each print
 * because the grid keeps no pixels itself.
 */
#include "display/screen.h"

void Screen::moveTextCursor(int row, int column) { text_.moveCursor(row, column); }
void Screen::printText(std::string_view text, bool lineEnd) { text_.print(raster_, text, lineEnd); }
void Screen::printNumber(float, bool) {}
void Screen::printTab(int) {}
void Screen::printUsing(std::string_view, const std::vector<PrintItem>&, bool) {}
std::string Screen::inputLine(std::string_view) { return ""; }
float Screen::inputNumber(std::string_view) { return 0; }
void Screen::refuseReply() {}
