#include "events/mutual_events.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/jupiter_track.h"
#include "events/mutual_passage.h"
#include "events/roots.h"
#include "events/silhouette.h"

namespace events {
namespace {

using ephemeris::Vector;

constexpr double secondDays = 1.0 / 86400;
constexpr double precision = 1e-3 * secondDays;

// The moons' orbital speeds, km a day, rounded up: with the slow turn of the sight they
// bound how fast two moons' separation on the sky can change.
constexpr double speedKmPerDay[ephemeris::moonCount] = {17.4 * 86400, 13.8 * 86400, 10.9 * 86400,
                                                        8.3 * 86400};
constexpr double sightTurnKmPerDay = 86400;

// The coarse grid every pair is scanned on, and the length it is halved down to around the
// moments two moons may touch.
constexpr double gridDays = 1.0 / 12;
constexpr double leafDays = gridDays / 32;

// The coarse test takes both moons at the time at Jupiter and no scaling into the back
// moon's plane: a few hundred km covers what that leaves out.
constexpr double coarseSlackKm = 500;

constexpr std::array<std::array<int, 2>, 6> pairs = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
constexpr std::array<Phenomenon, 2> kinds = {Phenomenon::occultation, Phenomenon::eclipse};

// Two moons' separation across one viewer's sight at one moment, both at the time at Jupiter.
double separationAcross(Vector a, Vector b, Vector sight) {
    const Vector d = a - b;
    return ephemeris::length(d - ephemeris::dot(d, sight) * sight);
}

Vector sightOf(const JupiterTrack& track, Phenomenon kind, double day) {
    const JupiterPlace jupiter = jupiterPlaceAt(track, day);
    return ephemeris::unit(kind == Phenomenon::occultation ? jupiter.fromEarthKm
                                                           : jupiter.fromSunKm);
}

// The moments of [low, high] where the pair's coarse separation may come within touching:
// a stretch is dropped once its ends stand too far apart for the moons to close the gap
// between them, and halved down to leaves otherwise.
struct Screen {
    const JupiterTrack& track;
    Phenomenon kind;
    int a, b;
    double touchKm, speed;
    std::vector<std::array<double, 2>>& leaves;

    double gapAt(double day) const {
        return separationAcross(ephemeris::moonAroundJupiter(a, day),
                                ephemeris::moonAroundJupiter(b, day), sightOf(track, kind, day)) -
               touchKm;
    }
    void scan(double low, double atLow, double high, double atHigh) const {
        if (atLow + atHigh > speed * (high - low)) return;
        if (high - low <= leafDays) {
            if (!leaves.empty() && leaves.back()[1] == low)
                leaves.back()[1] = high;
            else
                leaves.push_back({low, high});
            return;
        }
        const double middle = (low + high) / 2, atMiddle = gapAt(middle);
        scan(low, atLow, middle, atMiddle);
        scan(middle, atMiddle, high, atHigh);
    }
};

// The first moment from the middle outwards, a leaf at a time, where the discs part, and
// the contact refined between.
double contactOf(const Passage& passage, double middle, double atMiddle, double side) {
    const auto margin = [&](double day) { return overlapAt(passage, day).marginKm(); };
    double inside = middle, atInside = atMiddle;
    for (;;) {
        const double next = inside + side * leafDays, atNext = margin(next);
        if (atNext >= 0)
            return side < 0 ? signChange(margin, {next, atNext}, {inside, atInside}, precision)
                            : signChange(margin, {inside, atInside}, {next, atNext}, precision);
        inside = next, atInside = atNext;
    }
}

bool behindJupiter(const Silhouette& s) {
    return s.depthKm > 0 && s.missKm < ephemeris::jupiterEquatorialRadiusKm;
}

// A caster in Jupiter's shadow casts none of its own: no eclipse happens.
bool casterDark(const Passage& p, double middle) {
    return p.phenomenon == Phenomenon::eclipse &&
           behindJupiter(
               silhouetteOf(viewpointsAt(*p.track, middle).sun,
                            ephemeris::moonAroundJupiter(p.front, middle + p.frontDelayDays)));
}

MutualEvent eventOf(const Passage& p, double start, double middle, double end) {
    const Overlap at = overlapAt(p, middle);
    const JupiterTrack& track = *p.track;
    const Viewpoints views = viewpointsAt(track, middle);
    const Vector back = ephemeris::moonAroundJupiter(p.back, middle + p.backDelayDays);
    const Silhouette fromEarth = silhouetteOf(views.earth, back);
    const Silhouette fromSun = silhouetteOf(views.sun, back);
    const Vector sight = ephemeris::unit(jupiterPlaceAt(track, middle).fromEarthKm);
    const double onSky = separationAcross(back, {0, 0, 0}, sight);
    return {p.front,
            p.back,
            p.phenomenon,
            seenAtUt(track, start),
            seenAtUt(track, middle),
            seenAtUt(track, end),
            magnitudeOf(at.discs),
            phaseOf(at.discs),
            p.phenomenon == Phenomenon::occultation
                ? lightLostInOccultation(at.discs)
                : lightLostInEclipse(at.shadow, at.discs.backKm, at.discs.separationKm),
            onSky / ephemeris::jupiterEquatorialRadiusKm,
            behindJupiter(fromEarth) || behindJupiter(fromSun)};
}

// The events of one stretch of leaves: each least separation on it where the discs
// overlap, with its contacts, unless it lies before lastEnd, the last contact found of the
// pair, as one found from the stretch before may reach into this one.
void searchStretch(const JupiterTrack& track, Phenomenon kind, int a, int b, double low,
                   double high, double& lastEnd, std::vector<MutualEvent>& found) {
    const Passage passage = passageOf(track, kind, a, b, (low + high) / 2);
    const auto separation = [&](double day) { return overlapAt(passage, day).discs.separationKm; };
    std::vector<Sample<>> samples;
    for (double day = low - leafDays; day < high + 1.5 * leafDays; day += leafDays)
        samples.push_back({day, separation(day)});
    // The samples run a leaf beyond the stretch each side, so that an overlap inside it has
    // its least separation between two of them.
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        if (samples[i].value > samples[i - 1].value || samples[i].value > samples[i + 1].value)
            continue;
        const double day =
            leastOf(separation, samples[i - 1].day, samples[i + 1].day, 0.1 * secondDays);
        const double atDay = overlapAt(passage, day).marginKm();
        if (atDay >= 0 || day <= lastEnd) continue;
        const double start = contactOf(passage, day, atDay, -1);
        const double end = contactOf(passage, day, atDay, 1);
        // Two moons moving side by side may close, part a little and close again without
        // their discs parting, and the contacts may reach past the stretch: the middle is
        // the least separation over the whole event.
        constexpr int steps = 16;
        const double step = (end - start) / steps;
        double middle = day;
        for (int k = 1; k < steps; ++k)
            if (separation(start + k * step) < separation(middle)) middle = start + k * step;
        middle = leastOf(separation, std::max(start, middle - step), std::min(end, middle + step),
                         0.1 * secondDays);
        if (!casterDark(passage, middle)) found.push_back(eventOf(passage, start, middle, end));
        lastEnd = end;
    }
}

}  // namespace

std::vector<MutualEvent> findMutualEvents(double fromUt, double toUt) {
    // The time at Jupiter runs ahead of UT by TT - UT and behind it by the light time; half
    // a day more each side holds every passage whose middle the span may list.
    const auto toDay = [](double ut) {
        return ut + ephemeris::deltaTSeconds(ut) / 86400 - ephemeris::l12EpochJulianDay;
    };
    const double firstDay = toDay(fromUt) - 0.5;
    const double lastDay = toDay(toUt) + 0.5;
    const JupiterTrack track = trackJupiter(firstDay - 1, lastDay + 1);

    // The four moons and both sights on the grid, each pair's gaps worked from them.
    struct Node {
        std::array<Vector, ephemeris::moonCount> moons;
        std::array<Vector, 2> sights;
    };
    const auto nodeAt = [&](double day) {
        Node node;
        for (int m = 0; m < ephemeris::moonCount; ++m)
            node.moons[m] = ephemeris::moonAroundJupiter(m, day);
        for (std::size_t k = 0; k < kinds.size(); ++k)
            node.sights[k] = sightOf(track, kinds[k], day);
        return node;
    };
    std::array<std::vector<std::array<double, 2>>, pairs.size() * kinds.size()> leaves;
    const auto screenOf = [&](std::size_t pair, std::size_t kind) {
        const auto [a, b] = pairs[pair];
        return Screen{track,
                      kinds[kind],
                      a,
                      b,
                      1.01 * (moonRadiusKm[a] + moonRadiusKm[b]) + coarseSlackKm,
                      speedKmPerDay[a] + speedKmPerDay[b] + sightTurnKmPerDay,
                      leaves[pair * kinds.size() + kind]};
    };
    scanGrid(nodeAt, firstDay, lastDay, gridDays,
             [&](const Sample<Node>& before, const Sample<Node>& after) {
                 for (std::size_t pair = 0; pair < pairs.size(); ++pair)
                     for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
                         const Screen screen = screenOf(pair, kind);
                         const auto gap = [&](const Node& n) {
                             return separationAcross(n.moons[screen.a], n.moons[screen.b],
                                                     n.sights[kind]) -
                                    screen.touchKm;
                         };
                         screen.scan(before.day, gap(before.value), after.day, gap(after.value));
                     }
             });
    std::vector<MutualEvent> found;
    for (std::size_t pair = 0; pair < pairs.size(); ++pair)
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            double lastEnd = -1e300;
            for (const auto& [low, high] : leaves[pair * kinds.size() + kind])
                searchStretch(track, kinds[kind], pairs[pair][0], pairs[pair][1], low, high,
                              lastEnd, found);
        }
    std::erase_if(found,
                  [&](const MutualEvent& e) { return e.middleUt < fromUt || e.middleUt >= toUt; });
    std::sort(found.begin(), found.end(),
              [](const MutualEvent& x, const MutualEvent& y) { return x.middleUt < y.middleUt; });
    return found;
}

}  // namespace events
