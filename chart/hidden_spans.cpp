/*
 * Finds when each moon is hidden, from a model that answers only yes or no for a moment.
 * hiddenSpansOf compares samples at even steps, and where a moon's answer changes edgeBetween
 * halves that step: 20 minutes take 11 halvings to come under a second.
 */
#include "chart/hidden_spans.h"

#include <cmath>

namespace {

constexpr double edgeToleranceDays = 1.0 / 86400;

// The moment moon m's sight changes between t0, where it is as hiddenAtT0, and t1.
double edgeBetween(HiddenModel hidden, int m, double t0, double t1, bool hiddenAtT0) {
    while (t1 - t0 > edgeToleranceDays) {
        const double middle = (t0 + t1) / 2;
        (hidden(middle)[m] == hiddenAtT0 ? t0 : t1) = middle;
    }
    return (t0 + t1) / 2;
}

}  // namespace

HiddenSpans hiddenSpansOf(HiddenModel hidden, double from, double to) {
    HiddenSpans spans;
    const int steps = int(std::ceil((to - from) / trackStepDays));
    std::array<bool, 4> previous = hidden(from);
    // A span is opened with `to` as its end, which stands if the moon is still hidden then; a
    // reappearance overwrites it. So a moon hidden at the previous sample always has a span for
    // back() to reach.
    for (int m = 0; m < 4; ++m)
        if (previous[m]) spans[m].push_back({from, to});
    for (int k = 1; k <= steps; ++k) {
        const double t0 = from + (k - 1) * (to - from) / steps, t = from + k * (to - from) / steps;
        const std::array<bool, 4> now = hidden(t);
        for (int m = 0; m < 4; ++m) {
            if (!previous[m] && now[m])
                spans[m].push_back({edgeBetween(hidden, m, t0, t, false), to});
            if (previous[m] && !now[m]) spans[m].back().to = edgeBetween(hidden, m, t0, t, true);
        }
        previous = now;
    }
    return spans;
}
