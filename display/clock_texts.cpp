#include "display/clock_texts.h"

#include <algorithm>
#include <charconv>

namespace {

// The date has four digits for the year: a reading outside the years 0000 to 9999 is held at
// the nearest end of them, a moment the texts can show.
LocalTime withinFourDigitYears(const LocalTime& reading) {
    if (reading.year > 9999) return {9999, 12, 31, 23, 59, 59, 0};
    if (reading.year < 0) return {0, 1, 1, 0, 0, 0, 0};
    return reading;
}

// The value in at least the width, zeros after a minus sign filling it, as printf's "%0*d".
char* zeroPadded(char* out, int value, int width) {
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const char* first = digits;
    if (*first == '-') *out++ = *first++;
    out = std::fill_n(out, std::max(0, width - int(end - digits)), '0');
    return std::copy(first, end, out);
}

// Three fields in their widths, each pair apart by the separator.
std::string fieldsText(const int (&fields)[3], const int (&widths)[3], char separator) {
    char text[48];
    char* out = text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) *out++ = separator;
        out = zeroPadded(out, fields[k], widths[k]);
    }
    return std::string(text, out);
}

}  // namespace

ClockTexts clockTextsOf(const LocalTime& clockReading) {
    const LocalTime reading = withinFourDigitYears(clockReading);
    int second = reading.second + (reading.millisecond >= 500 ? 1 : 0);
    int minute = reading.minute;
    int hour = reading.hour;
    // The carry stops at the hour: the last half second of a day reads 24:00:00 of that day.
    if (second >= 60) {
        second -= 60;
        ++minute;
    }
    if (minute >= 60) {
        minute -= 60;
        ++hour;
    }
    return {fieldsText({reading.month, reading.day, reading.year}, {2, 2, 4}, '-'),
            fieldsText({hour, minute, second}, {2, 2, 2}, ':')};
}
