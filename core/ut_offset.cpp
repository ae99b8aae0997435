/*
 * Turns a typed offset into hours and back into text. Parsing strips blanks and the sign, takes
 * the hours off the front, reads what is left as minutes, and applies the sign to the total:
 * "-5:30" gives 5 and 30, then -330 minutes, then -5.5.
 */
#include "core/ut_offset.h"

#include <cstdlib>

#include "common/blanks.h"

namespace {

constexpr int largestOffsetMinutes = 24 * 60;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading digits taken off the text, as long as their value stays within a day.
std::optional<int> takeHours(std::string_view& text) {
    int hours = 0;
    std::size_t used = 0;
    for (; used < text.size() && isDigit(text[used]); ++used) {
        hours = 10 * hours + (text[used] - '0');
        // Checked at each digit, so hours is at most 24 before the next one and cannot overflow,
        // however long the text.
        if (hours * 60 > largestOffsetMinutes) return std::nullopt;
    }
    if (used == 0) return std::nullopt;
    text.remove_prefix(used);
    return hours;
}

// What follows the hours: nothing, a decimal fraction of whole quarters, or ":MM".
std::optional<int> minutesOf(std::string_view rest) {
    if (rest.empty()) return 0;
    const char mark = rest.front();
    rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    for (const char c : rest)
        if (!isDigit(c)) return std::nullopt;
    if (mark == ':') {
        if (rest.size() != 2) return std::nullopt;
        const int minutes = 10 * (rest[0] - '0') + (rest[1] - '0');
        return minutes < 60 ? std::optional<int>(minutes) : std::nullopt;
    }
    if (mark != '.') return std::nullopt;
    // Trailing zeros go, so "50" reads as "5"; with zeros alone npos + 1 wraps to 0 and nothing is
    // left.
    rest = rest.substr(0, rest.find_last_not_of('0') + 1);
    if (rest.empty()) return 0;
    if (rest == "25") return 15;
    if (rest == "5") return 30;
    if (rest == "75") return 45;
    return std::nullopt;
}

}  // namespace

std::optional<float> parseUtOffset(std::string_view answer) {
    if (answer.empty()) return 5.0f;
    answer = withoutBlanksAround(answer);
    int sign = 1;
    if (!answer.empty() && (answer.front() == '+' || answer.front() == '-')) {
        if (answer.front() == '-') sign = -1;
        answer.remove_prefix(1);
    }
    const std::optional<int> hours = takeHours(answer);
    if (!hours) return std::nullopt;
    const std::optional<int> minutes = minutesOf(answer);
    if (!minutes) return std::nullopt;
    const int total = 60 * *hours + *minutes;
    // takeHours lets 24 through, so "24:15" is refused only here.
    if (total > largestOffsetMinutes) return std::nullopt;
    return float(sign * total / 60.0);
}

std::string utOffsetAnswer(int minutes) {
    // The sign is kept apart because -30 / 60 is 0 and would lose it: -30 gives "-0:30".
    const std::string sign = minutes < 0 ? "-" : "";
    const int size = std::abs(minutes);
    const std::string hours = sign + std::to_string(size / 60);
    if (size % 60 == 0) return hours;
    return hours + (size % 60 < 10 ? ":0" : ":") + std::to_string(size % 60);
}
