#pragma once

#include <vector>

#include "chart/month_chart.h"
#include "chart/moon_tracks.h"
#include "events/event.h"
#include "events/jupiter_track.h"

// The moons by the precise ephemeris over [from, to] (UT Julian days), their offsets as seen
// from the Earth with the light time, as the events search sees them: the Earth's and
// Jupiter's places from its daily track (events::searchTrack(from, to) holds the span),
// interpolated, and the moons' offsets worked out every two hours and joined by cubics.
chart::OffsetModel preciseOffsetsOver(const events::JupiterTrack& track, double from, double to);

// Their occultations and eclipses among the events the search finds for a span (a graze
// included): the moon's centre behind the limb of the oblate disc, or inside the shadow
// Jupiter casts from the Sun's centre.
chart::HiddenSpans preciseHiddenSpans(const std::vector<events::Event>& found, double from,
                                      double to);

// The chart's moons by the precise ephemeris, its default.
chart::ChartMoons preciseChartMoons();
