#pragma once

#include <string_view>

// What a typed or read number text turned out to be.
struct NumberReading {
    enum class Outcome { Number, NotNumber, Overflow };
    Outcome outcome = Outcome::NotNumber;
    float value = 0;  // 0 unless a number
};

// A decimal number with optional sign, decimal point and exponent ("-1.5", ".5", "2E+3"),
// blanks around it ignored; nothing or only blanks reads as the number 0. The value is
// rounded once, to single precision; a magnitude beyond single precision is an overflow,
// one too small for it reads as 0.
NumberReading readNumberText(std::string_view text);
