#pragma once

#include <string>

namespace events {

// Seconds since 1970 UT, rounded to the second, of a UT Julian day.
long long unixSecondsOf(double ut);

// The UT Julian day of seconds since 1970 UT, unixSecondsOf's inverse.
double utOfUnixSeconds(long long seconds);

// Seconds since 1970 rounded to the nearest minute, halves up, before 1970 as after.
long long nearestMinute(long long seconds);

// A moment as the lists write it, from seconds since 1970 UT.
std::string isoUtOf(long long seconds);                        // 2027-01-05T20:14:03Z
std::string isoLocalOf(long long seconds, int offsetSeconds);  // 2027-01-05T21:14:03+01:00
std::string offsetOf(int offsetSeconds);                       // +01:00
std::string dateOf(long long seconds, int offsetSeconds);      // Tuesday 2027-01-05
std::string minuteOf(long long seconds, int offsetSeconds);    // 21:14, rounded
std::string compactUtOf(long long seconds);                    // 20270105T2014Z, rounded
int dayOfMonthOf(long long seconds, int offsetSeconds);        // 5, of the minute rounded

}  // namespace events
