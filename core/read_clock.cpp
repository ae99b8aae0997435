#include "core/read_clock.h"

#include <cmath>

#include "core/calendar.h"

namespace {

// The clock texts have fixed forms, so every character read is a digit.
double digit(const std::string& text, int k) {
    return text[k - 1] - '0';
}

// Whole four-year cycles of 1461 days are carried at once: the month lengths repeat with
// them, and a day count far from the month can then never keep the carry going for good.
void carryDayIntoMonthAndYear(ProgramState& s) {
    const double cycleDays = 4 * 365 + 1;
    const double fromFirst = double(s.utDay) - 1;
    if (std::abs(fromFirst) >= cycleDays) {
        double inCycle = std::fmod(fromFirst, cycleDays);
        if (inCycle < 0) inCycle += cycleDays;
        s.utYear = float(s.utYear + 4 * ((fromFirst - inCycle) / cycleDays));
        s.utDay = float(inCycle + 1);
    }
    while (s.utDay > monthLength(s.utMonth, s.utYear)) {
        s.utDay = float(double(s.utDay) - monthLength(s.utMonth, s.utYear));
        s.utMonth = float(s.utMonth + 1.0);
        if (s.utMonth == 13) {
            s.utMonth = 1;
            s.utYear = float(s.utYear + 1.0);
        }
    }
    while (s.utDay < 1) {
        s.utDay = float(double(s.utDay) + monthLength(s.utMonth - 1, s.utYear));
        s.utMonth = float(s.utMonth - 1.0);
        if (s.utMonth == 0) {
            s.utMonth = 12;
            s.utYear = float(s.utYear - 1.0);
        }
    }
}

}  // namespace

void readClockDate(ProgramState& s, const ClockTexts& clock) {
    const std::string& d = clock.date;
    s.utMonth = float(10 * digit(d, 1) + digit(d, 2));
    s.utDay = float(10 * digit(d, 4) + digit(d, 5));
    s.utYear = float(1000 * digit(d, 7) + 100 * digit(d, 8) + 10 * digit(d, 9) + digit(d, 10));
    s.utHour = 0;
    s.utMinute = 0;
    s.utSecond = 0;
}

void readClockUt(ProgramState& s, const ClockTexts& clock) {
    readClockDate(s, clock);
    const std::string& t = clock.time;
    // An offset with a fraction of an hour adds its minutes first, carried into the hour.
    const double offsetWholeHours = std::trunc(double(s.utOffsetHours));
    const double offsetFraction = double(s.utOffsetHours) - offsetWholeHours;
    const double offsetMinutes =
        std::isfinite(offsetFraction) ? std::round(offsetFraction * 60) : 0;
    const double minute = 10 * digit(t, 4) + digit(t, 5) + offsetMinutes;
    const double hourCarry = std::floor(minute / 60);
    s.utMinute = float(minute - 60 * hourCarry);
    s.utHour = float(10 * digit(t, 1) + digit(t, 2) + offsetWholeHours + hourCarry);
    // Whole days are taken out by division, not by steps of 24, which stop changing a large
    // hour and would never end.
    const double days = std::floor(s.utHour / 24.0);
    s.utHour = float(s.utHour - 24 * days);
    s.utDay = float(s.utDay + days);
    carryDayIntoMonthAndYear(s);
    s.utSecond = float(10 * digit(t, 7) + digit(t, 8));
}

void readClockDate(ProgramState& s, Screen& screen) {
    readClockDate(s, screen.clockReading());
}

void readClockUt(ProgramState& s, Screen& screen) {
    readClockUt(s, screen.clockReading());
}
