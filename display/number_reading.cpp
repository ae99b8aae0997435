#include "display/number_reading.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

}  // namespace

NumberReading readNumberText(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t mantissaStart = at;
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t mantissaEnd = integerEnd;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.') {
        mantissaEnd = skipDigits(text, mantissaEnd + 1);
    }
    const std::size_t digits = mantissaEnd - mantissaStart - (mantissaEnd > integerEnd ? 1 : 0);
    if (digits == 0) return {};
    std::size_t end = mantissaEnd;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponentDigits = end + 1;
        if (exponentDigits < text.size() &&
            (text[exponentDigits] == '+' || text[exponentDigits] == '-')) {
            ++exponentDigits;
        }
        end = skipDigits(text, exponentDigits);
        if (end == exponentDigits) return {};
    }
    if (end != text.size()) return {};

    // The syntax is settled above, so strtof reads all of it, rounding to the nearest as
    // exactly as from_chars (which not every library has for floating point); only overflow
    // gives an infinity. The program never leaves the C locale, so the point is a point.
    const float value = std::strtof(std::string(text).c_str(), nullptr);
    if (std::isinf(value)) return {NumberReading::Kind::Overflow, 0};
    // There is no negative zero among the program's numbers.
    return {NumberReading::Kind::Number, value == 0 ? 0.0f : value};
}
