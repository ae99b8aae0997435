#pragma once

#include <array>
#include <vector>

#include "chart/day_bands.h"
#include "chart/moon_tracks.h"
#include "chart/page_layout.h"

namespace chart {

// A box on the page, in millimetres: left, top, right, bottom.
struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// A moon's numeral set beside its curve, its box on the page.
struct CurveLabel {
    int moon;
    Box box;
};

// How often each curve is named at least: once in each stretch of this many days.
inline constexpr double labelEveryDays = 3.5;

// Each moon's numeral beside its curve once in each stretch of labelEveryDays where it can be:
// where its box (of the width given for each moon, and the height given) touches no curve, no
// other label nor any of the boxes to keep clear, inside the bands and off Jupiter's disc; of
// the places a stretch offers, the one farthest out from Jupiter, where the curves part.
std::vector<CurveLabel> placeCurveLabels(const PageLayout& layout, View view, const DayBands& bands,
                                         const MoonTracks& tracks,
                                         const std::array<double, 4>& widths, double height,
                                         std::vector<Box> keepClear);

// Whether the segment from (x0, y0) to (x1, y1) passes through the box.
bool crosses(const Box& box, double x0, double y0, double x1, double y1);

}  // namespace chart
