#pragma once

#include <string_view>

// What a decimal text reads as in single precision: optional sign, digits with an optional
// decimal point, optional exponent; nothing else, not even blanks.
struct NumberReading {
    enum class Kind { Number, NotANumber, Overflow };
    Kind kind = Kind::NotANumber;
    float value = 0;  // the nearest single-precision value; 0 unless a number
};

NumberReading readNumberText(std::string_view text);
