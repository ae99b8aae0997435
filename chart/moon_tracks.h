#pragma once

#include <array>
#include <vector>

// Where a moon stands on the chart at one moment: its offset along Jupiter's equator as
// seen from the Earth, in Jupiter's equatorial radii (east +), and whether it is out of
// sight, behind the disc or in Jupiter's shadow.
struct MoonSpot {
    double alongRadii;
    bool hidden;
};
using MoonSpots = std::array<MoonSpot, 4>;  // Io, Europa, Ganymede, Callisto

// A model of the moons as the chart reads it, at a UT moment given as a Julian day.
using ChartModel = MoonSpots (*)(double utJulianDay);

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

// Each moon's curve from `from` to `to`, in pieces broken where it is hidden: points every
// trackStepDays, and at each end of a piece the moment it goes out of or comes into sight,
// found to within a second.
MoonTracks moonTracks(ChartModel model, double from, double to);
