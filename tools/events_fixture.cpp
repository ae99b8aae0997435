// Writes the fixture that the events search is held to (tests/events/edges_fixture.csv): every
// edge of the four moons' events over a few spans, found by a plain search on the search's own
// geometry (the same track of Jupiter, the same silhouettes and facing) that shares none of
// its steps: it looks at every moon every 10 s of the time at Jupiter and halves each change
// of state down to a millisecond. An event shorter than 10 s may slip through; the test then
// finds one more than the fixture and says so (the shortest here lasts ten minutes). The
// suite checks that the file is what this writes; when the theory or the geometry changes,
// write it again, look at what moved, and see that each span still holds what it says:
//   cmake --build build --target events_fixture &&
//   build/tools/events_fixture > tests/events/edges_fixture.csv
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/jupiter_track.h"
#include "events/silhouette.h"

namespace {

constexpr double radiusKm = ephemeris::jupiterEquatorialRadiusKm;
constexpr double lookDays = 10.0 / 86400, refinedDays = 1e-3 / 86400;
constexpr const char* moonNames[] = {"io", "europa", "ganymede", "callisto"};
constexpr const char* phenomenonNames[] = {"transit", "shadow", "occultation", "eclipse"};
enum { transit, shadow, occultation, eclipse };

// The spans, each for what it holds (UT).
struct Span {
    const char *from, *to, *why;
};
constexpr Span spans[] = {
    {"2016-01-01", "2016-02-01", "a month of every moon; the published predictions' days first"},
    {"2025-05-20", "2025-05-30", "Callisto's shadow grazing the disc; then its full passages"},
    {"2028-03-12", "2028-03-17",
     "shadows beginning and ending off the part seen, near the limb at opposition; Callisto "
     "occulted within an eclipse"},
    {"2028-09-24", "2028-09-25", "Callisto passing a hair outside the disc before it"},
    {"2037-03-20", "2037-03-23", "Callisto's shadow passing a hair outside the disc"},
    {"2129-06-01", "2129-06-02",
     "Callisto's shadow beginning and ending off the part seen, 14 and 3 s of its path from the "
     "limb"},
};

double utOfDate(const char* date) {
    std::tm tm{};
    std::sscanf(date, "%d-%d-%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday);
    tm.tm_year -= 1900, tm.tm_mon -= 1;
    return double(timegm(&tm)) / 86400 + ephemeris::unixEpochJulianDay;
}

// Each moon's four states at a moment of the time at Jupiter, as the events define them.
using States = std::array<std::array<bool, 4>, ephemeris::moonCount>;

States statesAt(const events::JupiterTrack& track, double day) {
    const events::Viewpoints views = events::viewpointsAt(track, day);
    States states;
    for (int moon = 0; moon < ephemeris::moonCount; ++moon) {
        const ephemeris::Vector m = ephemeris::moonAroundJupiter(moon, day);
        const events::Silhouette earth = events::silhouetteOf(views.earth, m),
                                 sun = events::silhouetteOf(views.sun, m);
        const bool onDiscSeen = earth.missKm < radiusKm, onDiscLit = sun.missKm < radiusKm;
        states[moon] = {onDiscSeen && earth.depthKm <= 0 && events::facing(earth, views.sun) > 0,
                        onDiscLit && sun.depthKm <= 0 && events::facing(sun, views.earth) > 0,
                        onDiscSeen && earth.depthKm > 0, onDiscLit && sun.depthKm > 0};
    }
    return states;
}

void writeUtc(double ut) {
    const double ms = std::round((ut - ephemeris::unixEpochJulianDay) * 86400e3);
    const std::time_t seconds = std::time_t(std::floor(ms / 1000));
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    std::printf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms - 1000.0 * double(seconds)));
}

struct Edge {
    double ut;
    bool seen;
};

void writeSpan(const Span& span) {
    const double fromUt = utOfDate(span.from), toUt = utOfDate(span.to);
    const auto toDay = [](double ut) {
        return ut + ephemeris::deltaTSeconds(ut) / 86400 - ephemeris::l12EpochJulianDay;
    };
    // Half a day each side holds every event under way in the span: none lasts five hours.
    const double first = toDay(fromUt) - 0.5, last = toDay(toUt) + 0.5;
    const events::JupiterTrack track = events::trackJupiter(first - 1, last + 1);
    std::array<std::array<std::vector<Edge>, 4>, ephemeris::moonCount> edges;
    States before = statesAt(track, first);
    for (long k = 1; first + (k - 1) * lookDays < last; ++k) {
        const double day = first + k * lookDays;
        const States now = statesAt(track, day);
        for (int moon = 0; moon < ephemeris::moonCount; ++moon)
            for (int p = 0; p < 4; ++p) {
                if (now[moon][p] == before[moon][p]) continue;
                double low = day - lookDays, high = day;
                while (high - low > refinedDays) {
                    const double middle = (low + high) / 2;
                    (statesAt(track, middle)[moon][p] == before[moon][p] ? low : high) = middle;
                }
                const double edge = (low + high) / 2;
                const States at = statesAt(track, edge);
                // Dark or hidden, the moon shows no edge of the other phenomenon.
                const bool seen = p == occultation ? !at[moon][eclipse]
                                  : p == eclipse   ? !at[moon][occultation]
                                                   : true;
                // A span's first edge that ends an event began before the look: left out.
                if (now[moon][p] || !edges[moon][p].empty())
                    edges[moon][p].push_back({events::seenAtUt(track, edge), seen});
            }
        before = now;
    }
    std::printf("span,%s,%s,%s\n", span.from, span.to, span.why);
    for (int moon = 0; moon < ephemeris::moonCount; ++moon)
        for (int p = 0; p < 4; ++p)
            for (std::size_t e = 0; e + 1 < edges[moon][p].size(); e += 2) {
                const Edge &start = edges[moon][p][e], &end = edges[moon][p][e + 1];
                // Kept as the search keeps them: under way at some moment of the span.
                if (end.ut < fromUt || start.ut >= toUt) continue;
                for (const Edge* edge : {&start, &end}) {
                    std::printf("edge,");
                    writeUtc(edge->ut);
                    std::printf(",%s,%s,%s,%d\n", moonNames[moon], phenomenonNames[p],
                                edge == &start ? "start" : "end", int(edge->seen));
                }
            }
}

}  // namespace

int main() {
    std::printf(
        "# Every edge of the moons' events over each span, by tools/events_fixture.cpp: a plain\n"
        "# search on the events' own geometry, every moon every second, each change halved to 1 "
        "ms.\n"
        "# span,FROM,TO,WHY (UT days) then edge,UTC,MOON,PHENOMENON,start|end,SEEN\n");
    for (const Span& span : spans) writeSpan(span);
}
