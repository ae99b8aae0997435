#pragma once

#include <vector>

#include "chart/month_chart.h"
#include "chart/moon_tracks.h"
#include "events/event.h"

// The moons by the precise ephemeris, their offsets as seen from the Earth, the light time
// applied.
chart::MoonOffsets preciseMoonOffsets(double utJulianDay);

// Their occultations and eclipses among the events the search finds for a span (a graze
// included): the moon's centre behind the limb of the oblate disc, or inside the shadow
// Jupiter casts from the Sun's centre.
chart::HiddenSpans preciseHiddenSpans(const std::vector<events::Event>& found, double from,
                                      double to);

// The chart's moons by the precise ephemeris, its default.
chart::ChartMoons preciseChartMoons();
