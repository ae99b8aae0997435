#include "core/precise_chart_moons.h"

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "events/four_point_weights.h"
#include "events/silhouette.h"

namespace {

// The offsets are worked out every two hours and interpolated between by cubics. Io's, which
// bends fastest, strays from a cubic through four nodes by at most 0.0234 a (w h)^4 (a its
// orbit's radius, w its angular speed, h the nodes' spacing): 0.001 radii, 2 micrometres on
// the page, under the chords' own 0.0018 radii.
constexpr double nodeDays = 2.0 / 24;

// The moons' offsets at a UT moment as the events search sees them.
chart::MoonOffsets offsetsAt(const events::JupiterTrack& track, double utJulianDay) {
    const double day = events::dayAtJupiterSeenAt(track, utJulianDay);
    const events::Viewpoint earth = events::viewpointsAt(track, day).earth;
    chart::MoonOffsets offsets;
    for (int m = 0; m < 4; ++m)
        offsets[m] = events::silhouetteOf(earth, ephemeris::moonAroundJupiter(m, day)).alongKm /
                     ephemeris::jupiterEquatorialRadiusKm;
    return offsets;
}

struct OffsetNodes {
    double first;  // the first node's UT; one every nodeDays from there
    std::vector<chart::MoonOffsets> offsets;
};

}  // namespace

chart::OffsetModel preciseOffsetsOver(const events::JupiterTrack& track, double from, double to) {
    // A node before the span's start and two beyond its end, for the cubics at either end.
    const auto nodes = std::make_shared<OffsetNodes>();
    nodes->first = from - nodeDays;
    const int count = int(std::ceil((to - from) / nodeDays)) + 4;
    for (int k = 0; k < count; ++k)
        nodes->offsets.push_back(offsetsAt(track, nodes->first + k * nodeDays));
    return [nodes](double utJulianDay) {
        const double u = (utJulianDay - nodes->first) / nodeDays, whole = std::floor(u);
        if (!(whole >= 1 && whole + 2 < double(nodes->offsets.size())))
            throw std::logic_error("a moment outside the chart's span");
        const std::array<double, 4> weights = events::fourPointWeightsAt(u - whole);
        chart::MoonOffsets offsets{};
        for (std::size_t i = 0; i < 4; ++i)
            for (int m = 0; m < 4; ++m)
                offsets[m] += weights[i] * nodes->offsets[std::size_t(whole) - 1 + i][m];
        return offsets;
    };
}

chart::HiddenSpans preciseHiddenSpans(const std::vector<events::Event>& found, double, double) {
    chart::HiddenSpans spans;
    for (const events::Event& e : found)
        if (e.phenomenon == events::Phenomenon::occultation ||
            e.phenomenon == events::Phenomenon::eclipse)
            spans[e.moon].push_back({e.startUt, e.endUt});
    return spans;
}

chart::ChartMoons preciseChartMoons() {
    return {preciseOffsetsOver, preciseHiddenSpans,
            "Drawn from the precise ephemeris: the moons by the L1.2 theory, the Earth and "
            "Jupiter by VSOP87, with the light time."};
}
