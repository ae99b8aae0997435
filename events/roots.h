#pragma once

#include <cmath>
#include <optional>
#include <utility>

// The searches that every search for a moment is made of, over a function of a moment
// f(day), day a Julian day in whatever time scale the caller counts: where f changes sign,
// where it is least, and the grid to step through a span on.
namespace events {

// A moment and what a function gives there.
template <typename Value = double>
struct Sample {
    double day;
    Value value;
};

// Where f changes sign between a and b (a.day < b.day, their values of opposite signs, a zero
// counting as below), to within tolerance days: by regula falsi with the Illinois halving,
// which keeps both ends moving where plain regula falsi lets one stay on a curved function.
// The moment given is the last one tried.
template <typename F>
double signChange(F f, Sample<> a, Sample<> b, double tolerance) {
    double low = a.day, atLow = a.value, high = b.day, atHigh = b.value;
    int kept = 0;  // which end stayed the last time: -1 low, +1 high
    for (int round = 0;; ++round) {
        double day = (low * atHigh - high * atLow) / (atHigh - atLow);
        // Halving alone, past 40 rounds, ends the search on any function.
        if (!(day > low && day < high) || round > 40) day = (low + high) / 2;
        const double value = f(day);
        if ((value > 0) == (atHigh > 0)) {
            high = day, atHigh = value;
            if (kept == -1) atLow /= 2;
            kept = -1;
        } else {
            low = day, atLow = value;
            if (kept == 1) atHigh /= 2;
            kept = 1;
        }
        if (high - low < tolerance || value == 0) return day;
    }
}

// Where f changes sign near a known point of it, by the secant method from there through a
// second moment, while every step stays inside (low, high), where f has one root: the moment
// whose next step would be under tolerance, or nothing when a step leaves or eight do not
// settle, for signChange to take over. Faster than signChange from a good guess.
template <typename F>
std::optional<double> secantRoot(F f, Sample<> start, double second, double low, double high,
                                 double tolerance) {
    double day = start.day, value = start.value, next = second;
    for (int round = 0; round < 8; ++round) {
        const double nextValue = f(next);
        if (nextValue == value) return std::nullopt;
        const double step = -nextValue * (next - day) / (nextValue - value);
        if (std::abs(step) < tolerance) return next;
        day = next, value = nextValue;
        if (!(next + step > low && next + step < high)) return std::nullopt;
        next += step;
    }
    return std::nullopt;
}

// Where f is least within [low, high], to within tolerance days, by golden sections: f must
// fall and then rise there, as a moon's distance from the disc's centre does over a passage.
template <typename F>
double leastOf(F f, double low, double high, double tolerance) {
    const double r = (std::sqrt(5.0) - 1) / 2;
    double a = high - r * (high - low), b = low + r * (high - low);
    double atA = f(a), atB = f(b);
    while (high - low > tolerance) {
        if (atA < atB) {
            high = b, b = a, atB = atA;
            a = high - r * (high - low), atA = f(a);
        } else {
            low = a, a = b, atA = atB;
            b = low + r * (high - low), atB = f(b);
        }
    }
    return atA < atB ? a : b;
}

// Steps through [from, to] on the grid of whole multiples of step, the same grid whatever the
// span, so that a search finds the same moments in any span that holds them: visit(before,
// after) for each step, both Samples of f, from the grid's last point at or before from to its
// first at or after to. f may give anything a search needs at a moment.
template <typename F, typename Visit>
void scanGrid(F f, double from, double to, double step, Visit visit) {
    double k = std::floor(from / step);
    Sample<decltype(f(from))> before{k * step, f(k * step)};
    while (before.day < to) {
        const double day = ++k * step;
        Sample<decltype(f(from))> after{day, f(day)};
        visit(before, after);
        before = std::move(after);
    }
}

}  // namespace events
