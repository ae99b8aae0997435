#pragma once

#include <array>

#include "chart/moon_tracks.h"

namespace chart {

// Whether each moon is out of sight at a UT moment, by a model that says no more.
using HiddenModel = std::array<bool, 4> (*)(double utJulianDay);

// The spans within [from, to] in which the model hides each moon: looked at on a grid of
// trackStepDays of its own, so that every span finds the same edges, each then found to
// within a second.
HiddenSpans hiddenSpansOf(HiddenModel hidden, double from, double to);

}  // namespace chart
