#include "display/number_reading.h"

#include <cerrno>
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

// Only the plain decimal form is a number here; strtof alone would also take "inf",
// "nan" and hexadecimal text.
bool isDecimalNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t wholeStart = at;
    at = skipDigits(text, at);
    bool anyDigit = at > wholeStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        at = skipDigits(text, at);
        anyDigit = anyDigit || at > fractionStart;
    }
    if (!anyDigit) return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentStart = at;
        at = skipDigits(text, at);
        if (at == exponentStart) return false;
    }
    return at == text.size();
}

}  // namespace

NumberReading readNumberText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {NumberReading::Outcome::Number, 0};
    const std::string_view trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!isDecimalNumber(trimmed)) return {};
    const std::string digits(trimmed);
    errno = 0;
    const float value = std::strtof(digits.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) return {NumberReading::Outcome::Overflow, 0};
    return {NumberReading::Outcome::Number, value};
}
