#pragma once

#include <array>
#include <functional>
#include <vector>

namespace chart {

// Each moon's offset along Jupiter's equator as seen from the Earth, in Jupiter's equatorial
// radii (east +), Io, Europa, Ganymede, Callisto; and a model of them at a UT moment given as
// a Julian day.
using MoonOffsets = std::array<double, 4>;
using OffsetModel = std::function<MoonOffsets(double utJulianDay)>;

// A stretch of UT (Julian days) in which a moon is out of sight: behind the disc, or dark in
// Jupiter's shadow. Each moon's may overlap.
struct Span {
    double from, to;
};
using HiddenSpans = std::array<std::vector<Span>, 4>;

struct TrackPoint {
    double utJulianDay, alongRadii;
};
// A stretch of a moon's curve while it is in sight.
using TrackPiece = std::vector<TrackPoint>;
using MoonTracks = std::array<std::vector<TrackPiece>, 4>;

// The time between two points of a curve: 20 minutes. A moon's offset x(t) is bent at most
// by its pull towards Jupiter, |x''| <= a w^2 (a its orbit's radius, w its angular speed):
// 74.5 radii a day per day for Io, the most of the four. A chord over h days then strays
// from the curve by at most |x''| h^2 / 8, 0.0018 radii, under 0.004 mm at the chart's
// scale of about 2 mm a radius.
inline constexpr double trackStepDays = 20.0 / 1440;

// Each moon's curve from `from` to `to`, in pieces broken by its hidden spans, however short:
// points every trackStepDays, and one at each end of a piece.
MoonTracks moonTracks(OffsetModel offsets, const HiddenSpans& hidden, double from, double to);

}  // namespace chart
