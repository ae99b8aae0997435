#include "events/roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using events::Sample;

constexpr double second = 1.0 / 86400;
constexpr double millisecond = 1e-3 * second;
constexpr double t0 = 2461400.5;  // a Julian day of 2027, where a day's last bit is 40 us

// A function of a moment that counts how often it is asked.
struct Counted {
    std::function<double(double)> f;
    int calls = 0;
    double operator()(double day) { return ++calls, f(day); }
};

Sample<> sampleOf(const std::function<double(double)>& f, double day) {
    return {day, f(day)};
}

// Each root within the tolerance, in about as few tries as the function's shape allows:
// many more mean the Illinois halving no longer moves the end that would stay.
TEST(SignChange, FindsEachRootWithinTheToleranceFromABracket) {
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double low, high, root;
        int mostCalls;
    };
    const double r = t0 + 0.3;
    const auto s = [r](double t) { return (t - r) / second; };  // seconds from the root
    // Halving alone takes 20 tries over a hundredth of a day; regula falsi without the
    // Illinois step takes 31 on the curve and 62 on the turning one, which have few.
    const Case cases[] = {
        {"a straight line", s, r - 0.01, r + 0.02, r, 3},
        {"a curve that would hold one end still",
         [&](double t) { return std::exp(s(t) / 600) - 1; }, r - 0.01, r + 0.01, r, 12},
        {"a curve that turns where it crosses", [&](double t) { return s(t) * std::abs(s(t)); },
         r - 0.01, r + 0.02, r, 30},
        {"a triple root, flat where it crosses", [&](double t) { return std::pow(s(t), 3); },
         r - 0.01, r + 0.03, r, 64},
        {"a step: the model says only which side", [&](double t) { return s(t) > 0 ? 1 : -1; },
         r - 0.01, r + 0.004, r, 24},
        {"zero at the lower end, a grid point", s, r, r + 0.01, r, 24},
        {"zero at the upper end, falling", [&](double t) { return -s(t); }, r - 0.01, r, r, 24},
        {"a root a tenth of a millisecond inside the lower end", s, r - 1e-4 * second, r + 0.01, r,
         3},
        {"a root a tenth of a millisecond inside the upper end", s, r - 0.01, r + 1e-4 * second, r,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counted f{c.f};
        const double found = events::signChange(std::ref(f), sampleOf(c.f, c.low),
                                                sampleOf(c.f, c.high), millisecond);
        EXPECT_NEAR((found - c.root) / second, 0, 1e-3);
        EXPECT_LE(f.calls, c.mostCalls);
    }
}

// From a guess near the root, a few secant steps; nothing where the steps cannot settle
// inside the stretch, for the bracketed search to take over.
TEST(SecantRoot, SettlesNearAGuessOrGivesNothing) {
    const double r = t0 + 0.7;
    const auto bend = [r](double t) { return std::sin((t - r) / (600 * second)); };
    Counted f{bend};
    const auto found = events::secantRoot(std::ref(f), sampleOf(bend, r + 20 * second),
                                          r + 30 * second, r - 0.01, r + 0.01, millisecond);
    ASSERT_TRUE(found);
    EXPECT_NEAR((*found - r) / second, 0, 1e-3);
    EXPECT_LE(f.calls, 5);

    // The root lies beyond the stretch's upper end: the first step leaves it.
    EXPECT_FALSE(events::secantRoot(bend, sampleOf(bend, r - 60 * second), r - 50 * second,
                                    r - 0.01, r - 10 * second, millisecond));
    // Flat between the two moments: no slope to step by.
    const auto flat = [r](double t) { return t < r ? -1.0 : 1.0; };
    EXPECT_FALSE(events::secantRoot(flat, sampleOf(flat, r - 60 * second), r - 50 * second,
                                    r - 0.01, r + 0.01, millisecond));
}

// A double root that only touches zero, and a graze that dips below it for a fifth of a
// second: the least value is found, and from it both edges of the graze.
TEST(LeastOf, FindsADoubleRootAndTheEdgesOfAGraze) {
    const double r = t0 + 0.2;
    const auto s = [r](double t) { return (t - r) / second; };
    const auto touch = [&](double t) { return s(t) * s(t); };
    EXPECT_NEAR((events::leastOf(touch, r - 0.013, r + 0.007, millisecond) - r) / second, 0, 1e-3);

    const auto graze = [&](double t) { return s(t) * s(t) - 0.01; };
    const double deepest = events::leastOf(graze, r - 0.013, r + 0.007, millisecond);
    ASSERT_LT(graze(deepest), 0);
    const double in = events::signChange(graze, sampleOf(graze, r - 0.013),
                                         sampleOf(graze, deepest), millisecond);
    const double out = events::signChange(graze, sampleOf(graze, deepest),
                                          sampleOf(graze, r + 0.007), millisecond);
    EXPECT_NEAR(s(in), -0.1, 1e-3);
    EXPECT_NEAR(s(out), 0.1, 1e-3);
}

std::vector<Sample<>> stepsOf(double from, double to, double step,
                              const std::function<double(double)>& f) {
    std::vector<Sample<>> days;
    events::scanGrid(f, from, to, step, [&](const Sample<>& before, const Sample<>& after) {
        if (days.empty()) days.push_back(before);
        EXPECT_EQ(before.day, days.back().day);
        days.push_back(after);
    });
    return days;
}

// The same grid points, to the bit, whatever span is stepped through: from the last point
// at or before its start to the first at or after its end.
TEST(ScanGrid, StepsOnOneGridWhateverTheSpan) {
    const double step = 1.769138 / 8;
    const auto f = [](double t) { return std::sin(t); };
    const std::vector<Sample<>> whole = stepsOf(t0, t0 + 10, step, f);
    ASSERT_GE(whole.size(), 2u);
    EXPECT_LE(whole.front().day, t0);
    EXPECT_GT(whole.front().day, t0 - step);
    EXPECT_GE(whole.back().day, t0 + 10);
    EXPECT_LT(whole.back().day, t0 + 10 + step);
    for (const double start : {t0 + 0.3, t0 + 2 * step, whole[5].day, t0 + 9.9}) {
        SCOPED_TRACE(start - t0);
        const std::vector<Sample<>> part = stepsOf(start, start + 0.05, step, f);
        ASSERT_GE(part.size(), 2u);
        EXPECT_LE(part.front().day, start);
        EXPECT_GE(part.back().day, start + 0.05);
        for (const Sample<>& p : part) {
            const auto same = [&](const Sample<>& w) { return w.day == p.day; };
            const auto w = std::find_if(whole.begin(), whole.end(), same);
            ASSERT_NE(w, whole.end()) << p.day - t0 << " is not a point of the longer span";
            EXPECT_EQ(w->value, p.value);
        }
    }
}

// A search as the events' is made, a grid and a sign change refined, finds every root once,
// on a grid point, a hair to either side of one, or in a step that straddles the span's
// start or end: a zero counts as below on both sides of it.
TEST(ScanGrid, WithASignChangeFindsRootsOnAndBesideGridPointsOnce) {
    const double step = 0.25;
    const double k = std::floor(t0 / step) + 4, onGrid = k * step;
    struct Case {
        const char* name;
        double root;
        bool rising;
    };
    const Case cases[] = {
        {"on a grid point, rising", onGrid, true},
        {"on a grid point, falling", onGrid, false},
        {"a microsecond before a grid point", onGrid - 1e-6 * second, true},
        {"a microsecond after a grid point", onGrid + 1e-6 * second, false},
        {"between the span's start and the grid point after it", onGrid - 0.1, true},
        {"between the grid point before the span's end and the end", onGrid + 0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = [&c](double t) { return (c.rising ? t - c.root : c.root - t) / second; };
        std::vector<double> roots;
        events::scanGrid(f, onGrid - 0.2, onGrid + 0.2, step,
                         [&](const Sample<>& before, const Sample<>& after) {
                             if ((before.value > 0) != (after.value > 0))
                                 roots.push_back(events::signChange(f, before, after, millisecond));
                         });
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_NEAR((roots[0] - c.root) / second, 0, 1e-3);
    }
}

}  // namespace
