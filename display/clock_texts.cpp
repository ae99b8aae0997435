#include "display/clock_texts.h"

#include <cstdio>

ClockTexts clockTextsOf(const LocalTime& reading) {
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
