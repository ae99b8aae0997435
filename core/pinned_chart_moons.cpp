#include "core/pinned_chart_moons.h"

#include <array>
#include <chrono>
#include <cmath>

#include "chart/hidden_spans.h"
#include "core/calendar.h"
#include "core/initialise_state.h"
#include "core/pinned_moons.h"
#include "core/satellite_model.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"

namespace {

constexpr double radiusKm = ephemeris::jupiterEquatorialRadiusKm;

// The Sun angle (ProgramState's sunEarthAngle) on the moment's UT date, as the program works
// it out once a screen.
double pinnedSunEarthAngle(double utJulianDay) {
    using namespace std::chrono;
    const year_month_day date{
        sys_days{days{int(std::floor(utJulianDay - ephemeris::unixEpochJulianDay))}}};
    ProgramState s;
    initialiseState(s);
    s.utYear = float(int(date.year()));
    s.utMonth = float(unsigned(date.month()));
    s.utDay = float(unsigned(date.day()));
    computeDayNumber(s);
    computeSunEarthGeometry(s);
    return s.sunEarthAngle;
}

// Behind the disc: beyond Jupiter and within its radius of the line of sight. In the shadow:
// the same seen from the Sun, whose direction is turned by the angle from the Earth's.
bool hiddenFromEither(const MoonKm& place, double sunAngle) {
    const double along = place.alongKm, depth = place.depthKm;
    const double sunAlong = along * std::cos(sunAngle) + depth * std::sin(sunAngle);
    const double sunDepth = depth * std::cos(sunAngle) - along * std::sin(sunAngle);
    return (depth > 0 && std::fabs(along) < radiusKm) ||
           (sunDepth > 0 && std::fabs(sunAlong) < radiusKm);
}

chart::MoonOffsets pinnedOffsets(double utJulianDay) {
    const auto places = pinnedMoonsAt(utJulianDay);
    chart::MoonOffsets offsets;
    for (int m = 0; m < 4; ++m) offsets[m] = places[m + 1].alongKm / radiusKm;
    return offsets;
}

// The model is the same over any span, and has no use for Jupiter's track.
chart::OffsetModel pinnedOffsetsOver(const events::JupiterTrack&, double, double) {
    return pinnedOffsets;
}

std::array<bool, 4> pinnedHidden(double utJulianDay) {
    const auto places = pinnedMoonsAt(utJulianDay);
    const double sunAngle = pinnedSunEarthAngle(utJulianDay);
    std::array<bool, 4> hidden;
    for (int m = 0; m < 4; ++m) hidden[m] = hiddenFromEither(places[m + 1], sunAngle);
    return hidden;
}

// The model's own spans: the precise events are not its.
chart::HiddenSpans pinnedHiddenSpans(const std::vector<events::Event>&, double from, double to) {
    return chart::hiddenSpansOf(pinnedHidden, from, to);
}

}  // namespace

chart::ChartMoons pinnedChartMoons() {
    return {pinnedOffsetsOver, pinnedHiddenSpans,
            "Drawn from the program's own model, as its seven-day forecast draws the moons "
            "(positions to a few tenths of a radius)."};
}
