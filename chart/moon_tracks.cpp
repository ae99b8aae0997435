#include "chart/moon_tracks.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// The moon's times in sight within [from, to]: what its spans, merged, leave of it.
std::vector<Span> seenSpans(std::vector<Span> hidden, double from, double to) {
    std::sort(hidden.begin(), hidden.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> seen;
    // start is the end of what is hidden so far and never moves back. Spans 2-5, 3-4 and 4-7
    // within 0-10 leave 0-2 and 7-10: 3-4 is passed over, and 4-7 only moves start from 5 to 7.
    double start = from;
    for (const Span& h : hidden) {
        if (h.to <= start) continue;
        if (h.from >= to) break;
        if (h.from > start) seen.push_back({start, h.from});
        start = h.to;
    }
    if (start < to) seen.push_back({start, to});
    return seen;
}

}  // namespace

MoonTracks moonTracks(OffsetModel offsets, const HiddenSpans& hidden, double from, double to) {
    const int steps = int(std::ceil((to - from) / trackStepDays));
    const auto timeOf = [&](int k) { return from + k * (to - from) / steps; };
    std::vector<MoonOffsets> grid;
    for (int k = 0; k <= steps; ++k) grid.push_back(offsets(timeOf(k)));

    MoonTracks tracks;
    for (int m = 0; m < 4; ++m) {
        for (const Span& seen : seenSpans(hidden[m], from, to)) {
            TrackPiece piece;
            // The ends exactly, the grid's points between them.
            const int first = int(std::floor((seen.from - from) / (to - from) * steps)) + 1;
            piece.push_back({seen.from, offsets(seen.from)[m]});
            // Rounding can put first one step out, so the times themselves are compared, which
            // also keeps a grid point that falls on an end from being added twice.
            for (int k = std::max(first, 0); k <= steps && timeOf(k) < seen.to; ++k)
                if (timeOf(k) > seen.from) piece.push_back({timeOf(k), grid[k][m]});
            piece.push_back({seen.to, offsets(seen.to)[m]});
            tracks[m].push_back(std::move(piece));
        }
    }
    return tracks;
}

}  // namespace chart
