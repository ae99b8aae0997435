/*
 * Plays back scripted keys and computes the clock from the number of readings taken, not from real
 * time. Keys come first, then a limited count of empty polls, then EndOfRun.
 */
#include "display/devices/headless_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

// About three thousand years of stepping: far beyond any run, and well inside what the
// calendar arithmetic below can hold, however long a script steps the clock.
constexpr double longestElapsedMs = 1e14;

}  // namespace

HeadlessDevice::HeadlessDevice(std::deque<Key> keys, LocalTime clockStart, double clockStepSeconds,
                               long idlePollsAfterLastKey)
    : keys_(std::move(keys)),
      clockStart_(clockStart),
      clockStepSeconds_(clockStepSeconds),
      idlePollsLeft_(idlePollsAfterLastKey) {}

std::optional<Key> HeadlessDevice::pollKey() {
    if (!keys_.empty()) {
        Key key = std::move(keys_.front());
        keys_.pop_front();
        if (key.text.empty() && !key.isBreak) return std::nullopt;
        return key;
    }
    // With 2 idle polls left, two calls return no key and the third throws.
    if (idlePollsLeft_-- <= 0) throw EndOfRun{};
    return std::nullopt;
}

LocalTime HeadlessDevice::now() {
    using namespace std::chrono;
    const sys_days startDay = year{clockStart_.year} / clockStart_.month / clockStart_.day;
    const double startMs =
        ((clockStart_.hour * 60.0 + clockStart_.minute) * 60.0 + clockStart_.second) * 1000.0 +
        clockStart_.millisecond;
    // The first reading is the start itself, as the count rises afterwards; at a step of 0.5 the
    // third is 1000 ms on. The clamp comes before the cast to an integer, which could not hold
    // every double.
    const double elapsedMs = std::round(
        std::clamp(readings_++ * clockStepSeconds_ * 1000.0, -longestElapsedMs, longestElapsedMs));
    const sys_time<milliseconds> at =
        startDay + milliseconds(static_cast<long long>(startMs + elapsedMs));
    // floor goes to the earlier day even before 1970, so the time of day is never negative.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{at - day};
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}
