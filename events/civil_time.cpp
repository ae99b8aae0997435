#include "events/civil_time.h"

namespace events {
namespace {

long long floorDiv(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days since 1970-01-01 of a date, counted in 400-year eras that start on 1 March, so that
// the leap day ends each year of the count (after H. Hinnant's days_from_civil).
long long daysFromCivil(long long year, int month, int day) {
    year -= month <= 2;
    const long long era = floorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

CivilTime civilTimeOf(long long seconds) {
    const long long days = floorDiv(seconds, 86400), inDay = seconds - days * 86400;
    const long long shifted = days + 719468;
    const long long era = floorDiv(shifted, 146097), dayOfEra = shifted - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;  // from March
    const int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {int(yearOfEra + era * 400 + (month <= 2)),
            month,
            int(dayOfYear - (153 * monthIndex + 2) / 5 + 1),
            int(inDay / 3600),
            int(inDay / 60 % 60),
            int(inDay % 60),
            int(((days + 4) % 7 + 7) % 7)};  // 1970-01-01 was a Thursday
}

long long secondsOfCivil(int year, int month, int day, int hour, int minute, int second) {
    return daysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL + second;
}

const char* weekdayName(int weekday) {
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    return names[weekday];
}

const char* monthName(int month) {
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    return names[month - 1];
}

}  // namespace events
