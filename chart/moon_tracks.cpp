#include "chart/moon_tracks.h"

#include <cmath>

namespace {

constexpr double edgeToleranceDays = 1.0 / 86400;

// The moment moon m goes out of or comes into sight between t0 (seen as seenAtT0) and t1.
TrackPoint sightEdge(ChartModel model, int m, double t0, double t1, bool seenAtT0) {
    MoonSpot seenSpot = model(t0)[m];
    double seen = t0, unseen = t1;
    if (!seenAtT0) {
        seen = t1;
        unseen = t0;
        seenSpot = model(t1)[m];
    }
    while (std::fabs(seen - unseen) > edgeToleranceDays) {
        const double middle = (seen + unseen) / 2;
        const MoonSpot spot = model(middle)[m];
        if (spot.hidden) {
            unseen = middle;
        } else {
            seen = middle;
            seenSpot = spot;
        }
    }
    return {seen, seenSpot.alongRadii};
}

}  // namespace

MoonTracks moonTracks(ChartModel model, double from, double to) {
    MoonTracks tracks;
    const int steps = int(std::ceil((to - from) / trackStepDays));
    MoonSpots previous = model(from);
    for (int m = 0; m < 4; ++m)
        if (!previous[m].hidden) tracks[m].push_back({{from, previous[m].alongRadii}});
    for (int k = 1; k <= steps; ++k) {
        const double t0 = from + (k - 1) * (to - from) / steps, t = from + k * (to - from) / steps;
        const MoonSpots spots = model(t);
        for (int m = 0; m < 4; ++m) {
            const bool wasSeen = !previous[m].hidden, seen = !spots[m].hidden;
            if (wasSeen && !seen) tracks[m].back().push_back(sightEdge(model, m, t0, t, true));
            if (!wasSeen && seen) tracks[m].push_back({sightEdge(model, m, t0, t, false)});
            if (seen) tracks[m].back().push_back({t, spots[m].alongRadii});
        }
        previous = spots;
    }
    return tracks;
}
