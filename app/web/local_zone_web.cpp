// The page's local zone is the browser's, read from JavaScript's Date, which counts in
// doubles: the C library here has a 32-bit time_t, and so no zone outside 1901-2038.
#include <emscripten/emscripten.h>

#include <cmath>

#include "events/local_zone.h"

// From the local fields, as getTimezoneOffset() gives whole minutes and a zone's mean solar
// time of before its standard time has seconds (Berlin's was 0:53:28 ahead of UT).
EM_JS(double, browserOffsetAt, (double seconds), {
    const d = new Date(seconds * 1000);
    return (Date.UTC(d.getFullYear(), d.getMonth(), d.getDate(), d.getHours(), d.getMinutes(),
                     d.getSeconds()) -
            d.getTime()) /
           1000;
});

// A local time that is skipped is read at the offset before the change, as mktime reads it;
// one that comes twice is the first.
EM_JS(double, browserMomentOf, (int year, int month, int day, int hour),
      { return new Date(year, month - 1, day, hour).getTime() / 1000; });

namespace events {

int zoneOffsetAt(long long seconds) {
    return int(browserOffsetAt(double(seconds)));
}

long long zoneMomentOf(int year, int month, int day, int hour) {
    return std::llround(browserMomentOf(year, month, day, hour));
}

}  // namespace events
