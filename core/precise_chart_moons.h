#pragma once

#include <vector>

#include "chart/month_chart.h"
#include "chart/moon_tracks.h"
#include "events/event.h"

// The moons by the precise ephemeris over [from, to] (UT Julian days), their offsets as seen
// from the Earth with the light time, as the events search sees them: the Earth's and
// Jupiter's places from its daily track, interpolated, and the moons' offsets worked out
// every two hours and joined by cubics.
chart::OffsetModel preciseOffsetsOver(double from, double to);

// Their occultations and eclipses among the events the search finds for a span (a graze
// included): the moon's centre behind the limb of the oblate disc, or inside the shadow
// Jupiter casts from the Sun's centre.
chart::HiddenSpans preciseHiddenSpans(const std::vector<events::Event>& found, double from,
                                      double to);

// The chart's moons by the precise ephemeris, its default.
chart::ChartMoons preciseChartMoons();
