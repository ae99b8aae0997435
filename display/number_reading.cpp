#include "display/number_reading.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The decimal exponent of the leading nonzero digit, clamped to a range that is already far
// beyond single precision. It tells a value too large from one too small where the conversion
// only reports "out of range".
long long leadingExponent(std::string_view mantissa, std::string_view exponent) {
    constexpr long long clamp = 1'000'000'000;
    long long e = 0;
    std::size_t at = exponent.empty() ? 0 : 1;  // past the letter
    const bool negative = at < exponent.size() && exponent[at] == '-';
    if (at < exponent.size() && (exponent[at] == '+' || exponent[at] == '-')) ++at;
    for (; at < exponent.size(); ++at) e = std::min(clamp, e * 10 + (exponent[at] - '0'));
    if (negative) e = -e;

    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t lead = mantissa.find_first_not_of("0.");
    if (lead == std::string_view::npos) return 0;
    const long long position = lead < point ? static_cast<long long>(point - lead) - 1
                                            : -static_cast<long long>(lead - point);
    return e + position;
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

    // from_chars takes no plus sign; the syntax is settled above, so it reads all the rest.
    const std::string_view number = text.substr(text[0] == '+' ? 1 : 0);
    float value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        if (leadingExponent(mantissa, text.substr(mantissaEnd)) >= 0) {
            return {NumberReading::Kind::Overflow, 0};
        }
        value = 0;  // too small: it rounds to zero
    }
    // There is no negative zero among the program's numbers.
    return {NumberReading::Kind::Number, value == 0 ? 0.0f : value};
}
