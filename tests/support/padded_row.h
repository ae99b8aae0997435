#pragma once

#include <string>

#include "display/text_screen.h"

// A row of the text screen as rowText gives it: the text, then blanks up to column 80.
inline std::string padded(std::string text) {
    text.resize(textColumns, ' ');
    return text;
}
