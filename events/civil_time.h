#pragma once

namespace events {

// A date and time of the proleptic Gregorian calendar, worked out on 64-bit seconds since
// 1970 so that it holds for any year the ephemeris serves, whatever the C library's time_t.
struct CivilTime {
    int year, month, day;  // the month and day from 1
    int hour, minute, second;
    int weekday;  // 0 Sunday to 6 Saturday
};

// The UT date and time of seconds since 1970 UT.
CivilTime civilTimeOf(long long seconds);

// Seconds since 1970 UT of a UT date and time, the month from 1 to 12; a day or an hour out
// of its range is carried into the next (day 0 is the previous month's last).
long long secondsOfCivil(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0);

// "Sunday" to "Saturday".
const char* weekdayName(int weekday);

// "January" to "December", the month from 1.
const char* monthName(int month);

}  // namespace events
