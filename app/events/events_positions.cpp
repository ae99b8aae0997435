#include "app/events/events_positions.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/event_times.h"
#include "events/event_words.h"

namespace {

using events::isoUtOf;

constexpr int defaultStepMinutes = 60;

// A moment of the table as its text writes it: 2027-01-05 00:00, with :SS when asked.
std::string textMomentOf(long long seconds, bool withSeconds) {
    std::string moment = isoUtOf(seconds);
    moment[10] = ' ';
    return moment.substr(0, withSeconds ? 19 : 16);
}

// km to 0.1 km, without a "-0.0".
std::string kmOf(double km) {
    const double rounded = std::round(km * 10) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", rounded == 0 ? 0.0 : rounded);
    return text;
}

std::string textHeadingOf(long long from, long long to, int step, bool withSeconds) {
    return "Jupiter's moons from " + textMomentOf(from, withSeconds) + " to " +
           textMomentOf(to, withSeconds) + " UT, every " + std::to_string(step) +
           (step == 1 ? " minute" : " minutes") +
           ":\n"
           "each one's offset from Jupiter's centre along Jupiter's equator, as seen from the\n"
           "Earth, in Jupiter radii (71,492 km), east + and west -\n\n" +
           std::string(withSeconds ? "UT                 " : "UT              ") +
           "       Io   Europa Ganymede Callisto\n";
}

std::string textLineOf(long long seconds, const std::array<ephemeris::Offset, 4>& offsets,
                       bool withSeconds) {
    std::string line = textMomentOf(seconds, withSeconds);
    for (const ephemeris::Offset& offset : offsets) {
        char radii[32];
        std::snprintf(radii, sizeof radii, "%+9.2f",
                      offset.alongKm / ephemeris::jupiterEquatorialRadiusKm);
        line += radii;
    }
    return line + '\n';
}

std::string csvRowsOf(long long seconds, const std::array<ephemeris::Offset, 4>& offsets) {
    std::string rows;
    for (int moon = 0; moon < ephemeris::moonCount; ++moon) {
        const ephemeris::Offset& o = offsets[std::size_t(moon)];
        rows += isoUtOf(seconds) + ',' + events::moonNameOf(moon) + ',' + kmOf(o.alongKm) + ',' +
                kmOf(o.acrossKm) + ',' + kmOf(o.eastKm) + ',' + kmOf(o.northKm) + ',' +
                kmOf(o.depthKm) + '\n';
    }
    return rows;
}

}  // namespace

std::array<ephemeris::Offset, 4> apparentOffsetsAt(double utJulianDay) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(utJulianDay);
    // The sky is worked out for the light from Jupiter's centre; a moon deeper by d sent the
    // light seen now d / c earlier. Over those seconds the light time from the centre and the
    // axes stay the same to well under a kilometre of the moon's offset.
    std::array<ephemeris::Offset, 4> offsets;
    for (std::size_t moon = 0; moon < offsets.size(); ++moon) {
        const double earlier = sky.fromEarth[moon].depthKm / ephemeris::lightKmPerDay;
        offsets[moon] = ephemeris::jupiterSkyAt(utJulianDay - earlier).fromEarth[moon];
    }
    return offsets;
}

void writePositions(std::ostream& out, const EventsOptions& options, double fromUt) {
    const int step = options.stepMinutes.value_or(defaultStepMinutes);
    const long long from = events::unixSecondsOf(fromUt), to = from + options.days * 86400LL;
    const bool withSeconds = from % 60 != 0;
    const bool text = options.format == EventsFormat::text;
    out << (text ? textHeadingOf(from, to, step, withSeconds)
                 : "utc,moon,along_km,across_km,east_km,north_km,depth_km\n");
    for (long long seconds = from; seconds < to && out; seconds += step * 60LL) {
        const auto offsets = apparentOffsetsAt(events::utOfUnixSeconds(seconds));
        out << (text ? textLineOf(seconds, offsets, withSeconds) : csvRowsOf(seconds, offsets));
    }
}
