#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// The standard number text as first written, through printf's "%.6e" and "E%+03d": slow,
// and rounded by the C library itself. The program's own formatting must give the same
// characters.
namespace reference {

inline std::string numberText(float value) {
    std::string digits;
    if (std::isnan(value)) {
        digits = "NaN";
    } else if (std::isinf(value)) {
        digits = "Inf";
    } else if (value == 0) {
        digits = "0";
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%.6e", std::fabs(double(value)));
        std::string mantissa(1, text[0]);
        mantissa.append(text + 2, 6);
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        const int exponent = std::atoi(text + 9);
        const int count = int(mantissa.size());
        const int wholeDigits = exponent + 1;
        const int places = wholeDigits > 0 ? std::max(wholeDigits, count) : count - wholeDigits;
        if (places > 7) {
            if (count > 1) mantissa.insert(1, 1, '.');
            char power[8];
            std::snprintf(power, sizeof power, "E%+03d", exponent);
            digits = mantissa + power;
        } else if (wholeDigits <= 0) {
            digits = std::string(1, '.').append(std::size_t(-wholeDigits), '0').append(mantissa);
        } else if (wholeDigits >= count) {
            digits = mantissa + std::string(std::size_t(wholeDigits - count), '0');
        } else {
            digits = mantissa.insert(std::size_t(wholeDigits), 1, '.');
        }
    }
    return (std::signbit(value) && value != 0 ? "-" : " ") + digits + " ";
}

}  // namespace reference
