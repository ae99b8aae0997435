#include "core/calendar.h"

#include <cmath>

namespace {

bool isWhole(double x) {
    return x == std::floor(x);
}

}  // namespace

float monthLength(float m, float y) {
    if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
    if (m == 2) return isWhole(double(y) / 4) ? 29 : 28;
    return 31;
}

void computeDaysInMonth(ProgramState& s) {
    s.daysInMonth = monthLength(s.utMonth, s.utYear);
}

void computeDayNumber(ProgramState& s) {
    const double y = s.utYear, m = s.utMonth, d = s.utDay;
    const double years = (y - 1980) * 365;
    const double leapDaysBefore = std::floor((y - 1981) / 4) + 1;
    double monthsBefore = std::floor((m + 1) * double(30.6001f)) - 63;
    if (m == 1) monthsBefore = 0;
    if (m == 2) monthsBefore = 31;
    if (isWhole(y / 4) && m > 2) monthsBefore += 1;
    s.dayNumber = float(years + leapDaysBefore + monthsBefore + d);
}

// Julian-date count for the moons: days since 1899 December 31, 12h UT. Each term is rounded
// where it is stored, as the fields are; far from our era that moves the count.
void computeDayCount(ProgramState& s) {
    const double y = s.utYear, m = s.utMonth, d = s.utDay;
    const float g = y > 1585 ? 1 : 0;  // the Julian calendar is kept up to 1585, not 1582
    s.dayFraction = float(s.utHour / 24.0 + s.utMinute / 1440.0 - 0.5);
    const float a = float(-std::floor(7 * (y + std::floor((m + 9) / 12)) / 4));
    const float monthSign = m > 9 ? 1 : (m < 9 ? -1 : 0);
    const float monthsFromSeptember = float(std::abs(m - 9));
    float c = float(std::floor(y + monthSign * std::floor(monthsFromSeptember / 7.0)));
    c = float(-std::floor((std::floor(c / 100.0) + 1) * 3 / 4));
    s.julianDayNumber = float(std::floor(275 * m / 9) + a + d + double(g) * c);
    s.julianDayNumber = float(double(s.julianDayNumber) + 1721027 + 2.0 * g + 367 * y);
    s.dayCount = float(s.julianDayNumber - 2415020.0 + s.dayFraction);
    if (s.stepCount == 1) s.forecastStartDay = s.dayCount;
}
