#include "display/clock_texts.h"

#include <cstdio>

namespace {

// The date has four digits for the year: a reading outside the years 0000 to 9999 is held at
// the nearest end of them, a moment the texts can show.
LocalTime withinFourDigitYears(const LocalTime& reading) {
    if (reading.year > 9999) return {9999, 12, 31, 23, 59, 59, 0};
    if (reading.year < 0) return {0, 1, 1, 0, 0, 0, 0};
    return reading;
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
    char date[32];
    char time[32];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", reading.month, reading.day, reading.year);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, minute, second);
    return {date, time};
}
