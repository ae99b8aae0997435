#include "chart/hidden_spans.h"

#include <algorithm>
#include <optional>

#include "events/roots.h"

namespace chart {
namespace {

constexpr double edgeToleranceDays = 1.0 / 86400;

using Look = events::Sample<std::array<bool, 4>>;

// The moment moon m's sight changes between two looks. The model says only whether the moon
// is hidden, so the sign searched is +1 or -1: the root finder's steps then come down to
// little more than halvings.
double edgeBetween(HiddenModel hidden, int m, const Look& before, const Look& after) {
    const auto side = [](bool isHidden) { return isHidden ? 1.0 : -1.0; };
    return events::signChange([&](double t) { return side(hidden(t)[m]); },
                              {before.day, side(before.value[m])},
                              {after.day, side(after.value[m])}, edgeToleranceDays);
}

}  // namespace

HiddenSpans hiddenSpansOf(HiddenModel hidden, double from, double to) {
    HiddenSpans spans;
    const auto add = [&](int m, double start, double end) {
        if (end > from && start < to)
            spans[m].push_back({std::max(start, from), std::min(end, to)});
    };
    std::array<std::optional<double>, 4> since;  // when each moon's span under way began
    events::scanGrid(hidden, from, to, trackStepDays, [&](const Look& before, const Look& after) {
        for (int m = 0; m < 4; ++m) {
            // Hidden with no span begun: the grid's first point, the span begun before it.
            if (before.value[m] && !since[m]) since[m] = before.day;
            if (before.value[m] == after.value[m]) continue;
            const double edge = edgeBetween(hidden, m, before, after);
            if (after.value[m]) {
                since[m] = edge;
            } else {
                add(m, *since[m], edge);
                since[m].reset();
            }
        }
    });
    for (int m = 0; m < 4; ++m)
        if (since[m]) add(m, *since[m], to);
    return spans;
}

}  // namespace chart
