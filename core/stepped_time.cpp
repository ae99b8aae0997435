#include "core/stepped_time.h"

#include "core/calendar.h"

// The sweep crosses at most one month end, so the month length of its start carries it.
void advanceForecastHour(ProgramState& s) {
    s.utMinute = s.utMinute + 60;
    while (s.utMinute >= 60) {
        s.utMinute = s.utMinute - 60;
        s.utHour = s.utHour + 1;
    }
    while (s.utHour >= 24) {
        s.utHour = s.utHour - 24;
        s.utDay = s.utDay + 1;
    }
    while (s.utDay > s.daysInMonth) {
        s.utDay = s.utDay - s.daysInMonth;
        s.utMonth = s.utMonth + 1;
    }
    while (s.utMonth > 12) {
        s.utMonth = s.utMonth - 12;
        s.utYear = s.utYear + 1;
    }
}

// A step moves the moment by 30 minutes or one day, so each carry is needed at most once.
void normaliseSteppedTime(ProgramState& s) {
    if (s.utMinute >= 60) {
        s.utMinute = s.utMinute - 60;
        s.utHour = s.utHour + 1;
    }
    if (s.utMinute < 0) {
        s.utMinute = s.utMinute + 60;
        s.utHour = s.utHour - 1;
    }
    if (s.utHour >= 24) {
        s.utHour = s.utHour - 24;
        s.utDay = s.utDay + 1;
    }
    if (s.utHour < 0) {
        s.utHour = s.utHour + 24;
        s.utDay = s.utDay - 1;
    }
    if (s.utDay > s.daysInMonth) {
        s.utDay = s.utDay - s.daysInMonth;
        s.utMonth = s.utMonth + 1;
    }
    const float monthBefore = monthLength(s.utMonth - 1, s.utYear);
    if (s.utDay < 1) {
        s.utDay = s.utDay + monthBefore;
        s.utMonth = s.utMonth - 1;
    }
    if (s.utMonth > 12) {
        s.utMonth = s.utMonth - 12;
        s.utYear = s.utYear + 1;
    }
    if (s.utMonth < 1) {
        s.utMonth = s.utMonth + 12;
        s.utYear = s.utYear - 1;
    }
}
