#include "display/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/fatal_error.h"

namespace {

constexpr int significantDigits = 7;

// The digits of |value| rounded to seven significant ones, trailing zeros dropped, and
// the power of ten of the first of them.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal decimalOf(double magnitude) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, magnitude);
    // text is "d.dddddde+xx"
    std::string digits(1, text[0]);
    digits.append(text + 2, significantDigits - 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::atoi(text + significantDigits + 2)};
}

std::string fixedForm(const Decimal& d) {
    const int wholeDigits = d.exponent + 1;
    const int digitCount = int(d.digits.size());
    std::string text = d.digits;
    if (wholeDigits <= 0) {
        text.insert(0, std::size_t(-wholeDigits), '0').insert(0, 1, '.');
    } else if (wholeDigits >= digitCount) {
        text.append(std::size_t(wholeDigits - digitCount), '0');
    } else {
        text.insert(std::size_t(wholeDigits), 1, '.');
    }
    return text;
}

std::string exponentForm(const Decimal& d) {
    std::string text = d.digits;
    if (text.size() > 1) text.insert(1, 1, '.');
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "E%+03d", d.exponent);
    return text.append(exponent);
}

std::string digitsOf(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return "Inf";
    if (value == 0) return "0";
    const Decimal d = decimalOf(std::fabs(double(value)));
    const int wholeDigits = d.exponent + 1;
    const int places = wholeDigits > 0 ? std::max(wholeDigits, int(d.digits.size()))
                                       : -wholeDigits + int(d.digits.size());
    return places <= significantDigits ? fixedForm(d) : exponentForm(d);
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
    std::string text(1, std::signbit(value) && value != 0 ? '-' : ' ');
    return text.append(digitsOf(value)).append(1, ' ');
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
