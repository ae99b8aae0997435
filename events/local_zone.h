#pragma once

// The local time zone, daylight saving included: natively the C library's (TZ), whose time_t
// has 64 bits; in the page the browser's, read from JavaScript's Date, as the page's C
// library has only 32.
namespace events {

// The zone's offset east of UT, in seconds, at a moment (seconds since 1970 UT).
int zoneOffsetAt(long long seconds);

// Seconds since 1970 UT of the local time hour:00 of a date (the month from 1, a day out of
// its month carried into the next), the zone's rules saying whether daylight saving holds.
long long zoneMomentOf(int year, int month, int day, int hour);

}  // namespace events
