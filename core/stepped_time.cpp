#include "core/stepped_time.h"

#include "core/calendar.h"

// The sweep crosses at most one month end, so the month length of its start carries it.
void advanceForecastHour(ProgramState& s) {
    s.utMinute = float(s.utMinute + 60.0);
    while (s.utMinute >= 60) {
        s.utMinute = float(s.utMinute - 60.0);
        s.utHour = float(s.utHour + 1.0);
    }
    while (s.utHour >= 24) {
        s.utHour = float(s.utHour - 24.0);
        s.utDay = float(s.utDay + 1.0);
    }
    while (s.utDay > s.daysInMonth) {
        s.utDay = float(double(s.utDay) - s.daysInMonth);
        s.utMonth = float(s.utMonth + 1.0);
    }
    while (s.utMonth > 12) {
        s.utMonth = float(s.utMonth - 12.0);
        s.utYear = float(s.utYear + 1.0);
    }
}

// A step moves the moment by 30 minutes or one day, so each carry is needed at most once.
void normaliseSteppedTime(ProgramState& s) {
    if (s.utMinute >= 60) {
        s.utMinute = float(s.utMinute - 60.0);
        s.utHour = float(s.utHour + 1.0);
    }
    if (s.utMinute < 0) {
        s.utMinute = float(s.utMinute + 60.0);
        s.utHour = float(s.utHour - 1.0);
    }
    if (s.utHour >= 24) {
        s.utHour = float(s.utHour - 24.0);
        s.utDay = float(s.utDay + 1.0);
    }
    if (s.utHour < 0) {
        s.utHour = float(s.utHour + 24.0);
        s.utDay = float(s.utDay - 1.0);
    }
    if (s.utDay > s.daysInMonth) {
        s.utDay = float(double(s.utDay) - s.daysInMonth);
        s.utMonth = float(s.utMonth + 1.0);
    }
    const float monthBefore = monthLength(s.utMonth - 1, s.utYear);
    if (s.utDay < 1) {
        s.utDay = float(double(s.utDay) + monthBefore);
        s.utMonth = float(s.utMonth - 1.0);
    }
    if (s.utMonth > 12) {
        s.utMonth = float(s.utMonth - 12.0);
        s.utYear = float(s.utYear + 1.0);
    }
    if (s.utMonth < 1) {
        s.utMonth = float(s.utMonth + 12.0);
        s.utYear = float(s.utYear - 1.0);
    }
}
