#include "display/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/fatal_error.h"

namespace {

constexpr int significantDigits = 7;

// The digits of |value| rounded to seven significant ones, trailing zeros dropped, and
// the power of ten of the first of them.
struct Decimal {
    char digits[significantDigits];
    int count;
    int exponent;
};

Decimal decimalOf(double magnitude) {
    Decimal d{};
    // A whole number below ten million is its own seven digits: no rounding to do. Every
    // number of the status lines is one, at every pass.
    if (magnitude < 1e7 && magnitude == std::trunc(magnitude)) {
        d.count = int(std::to_chars(d.digits, d.digits + significantDigits, long(magnitude)).ptr -
                      d.digits);
        d.exponent = d.count - 1;
        while (d.digits[d.count - 1] == '0') --d.count;
        return d;
    }
    // "d.dddddde+xx", rounded to the nearest, a tie to the even digit, as printf's "%.6e".
    char text[32];
#if defined(__cpp_lib_to_chars)
    const char* const end = std::to_chars(text, text + sizeof text, magnitude,
                                          std::chars_format::scientific, significantDigits - 1)
                                .ptr;
#else
    // Where the C++ library cannot write a floating-point number (the WebAssembly build's).
    const char* const end =
        text + std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, magnitude);
#endif
    d.digits[0] = text[0];
    std::copy_n(text + 2, significantDigits - 1, d.digits + 1);
    d.count = significantDigits;
    while (d.digits[d.count - 1] == '0') --d.count;
    const char* at = text + significantDigits + 2;  // the exponent's sign
    const bool negative = *at++ == '-';
    for (; at != end; ++at) d.exponent = 10 * d.exponent + (*at - '0');
    if (negative) d.exponent = -d.exponent;
    return d;
}

// Room for the longest form, "-1.234568E+38 ".
using NumberChars = std::array<char, 16>;

char* fixedForm(const Decimal& d, char* out) {
    const int wholeDigits = d.exponent + 1;
    if (wholeDigits <= 0) {
        *out++ = '.';
        out = std::fill_n(out, -wholeDigits, '0');
        return std::copy_n(d.digits, d.count, out);
    }
    if (wholeDigits >= d.count) {
        out = std::copy_n(d.digits, d.count, out);
        return std::fill_n(out, wholeDigits - d.count, '0');
    }
    out = std::copy_n(d.digits, wholeDigits, out);
    *out++ = '.';
    return std::copy_n(d.digits + wholeDigits, d.count - wholeDigits, out);
}

char* exponentForm(const Decimal& d, char* out) {
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = '.';
        out = std::copy_n(d.digits + 1, d.count - 1, out);
    }
    *out++ = 'E';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int power = std::abs(d.exponent);
    if (power < 10) *out++ = '0';
    return std::to_chars(out, out + 3, power).ptr;
}

char* digitsOf(float value, char* out) {
    const auto copied = [out](std::string_view text) {
        return std::copy(text.begin(), text.end(), out);
    };
    if (std::isnan(value)) return copied("NaN");
    if (std::isinf(value)) return copied("Inf");
    if (value == 0) return copied("0");
    const Decimal d = decimalOf(std::fabs(double(value)));
    const int wholeDigits = d.exponent + 1;
    const int places = wholeDigits > 0 ? std::max(wholeDigits, d.count) : -wholeDigits + d.count;
    return places <= significantDigits ? fixedForm(d, out) : exponentForm(d, out);
}

std::string firstCharacterOf(const PrintItem& item) {
    const std::string* text = std::get_if<std::string>(&item);
    if (!text)
        throw FatalError(illegalFunctionCall, "printUsing", "\"!\" takes a text, not a number");
    return text->empty() ? " " : text->substr(0, 1);
}

std::string wholeNumberIn(const PrintItem& item) {
    constexpr std::size_t width = 2;
    const float* number = std::get_if<float>(&item);
    if (!number) {
        throw FatalError(illegalFunctionCall, "printUsing", "\"##\" takes a number, not a text");
    }
    // Halves away from zero; adding 0 turns a rounded -0 into 0.
    const double whole = std::round(double(*number)) + 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", whole);
    const std::string digits = text;
    std::string field(digits.size() > width ? "%" : std::string(width - digits.size(), ' '));
    return field.append(digits);
}

}  // namespace

std::string numberText(float value) {
    NumberChars text;
    text[0] = std::signbit(value) && value != 0 ? '-' : ' ';
    char* const end = digitsOf(value, text.data() + 1);
    *end = ' ';
    return std::string(text.data(), end + 1);
}

std::string usingText(std::string_view format, const std::vector<PrintItem>& items) {
    const bool hasField =
        format.find('!') != std::string_view::npos || format.find("##") != std::string_view::npos;
    if (!hasField && !items.empty()) {
        throw FatalError(illegalFunctionCall, "printUsing",
                         "the format has no field for its items");
    }
    std::string out;
    std::size_t at = 0;
    std::size_t next = 0;
    // The format is used again from its start while items remain.
    for (;;) {
        if (at == format.size()) {
            if (next == items.size()) return out;
            at = 0;
        }
        if (format[at] == '!' || format.substr(at, 2) == "##") {
            if (next == items.size()) return out;
            const PrintItem& item = items[next++];
            if (format[at] == '!') {
                out += firstCharacterOf(item);
                at += 1;
            } else {
                out += wholeNumberIn(item);
                at += 2;
            }
        } else {
            out += format[at++];
        }
    }
}
