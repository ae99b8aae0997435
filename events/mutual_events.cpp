#include "events/mutual_events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/four_point_weights.h"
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
// The most the separation of moons a and b on the sky can change in a day.
constexpr double closingKmPerDay(int a, int b) {
    return speedKmPerDay[a] + speedKmPerDay[b] + sightTurnKmPerDay;
}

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

// One moon from another across one viewer's sight at one moment, both at the time at Jupiter.
Vector acrossSight(Vector a, Vector b, Vector sight) {
    const Vector d = a - b;
    return d - ephemeris::dot(d, sight) * sight;
}

// The least distance from the origin of the chord from p to q.
double nearestOnChord(Vector p, Vector q) {
    const Vector chord = q - p;
    const double squared = ephemeris::dot(chord, chord);
    const double along =
        squared > 0 ? std::clamp(-ephemeris::dot(p, chord) / squared, 0.0, 1.0) : 0;
    return ephemeris::length(p + along * chord);
}

// Both viewers' sights towards Jupiter at a moment, in the order of kinds.
std::array<Vector, 2> sightsAt(const JupiterTrack& track, double day) {
    const JupiterCentre jupiter = jupiterCentreAt(track, day);
    return {ephemeris::unit(jupiter.fromEarthKm), ephemeris::unit(jupiter.fromSunKm)};
}

// The moons' places worked out exactly every six hours, the anchors the screen estimates them
// from between, each turned back about Jupiter's pole by its mean motion since the anchor
// before the six hours being screened: in that frame a moon moves slowly, so that four anchors
// place it within tens of kilometres.
constexpr double anchorDays = 0.25;
constexpr double meanMotion[ephemeris::moonCount] = {
    2 * std::numbers::pi / 1.769138, 2 * std::numbers::pi / 3.551181,
    2 * std::numbers::pi / 7.154553, 2 * std::numbers::pi / 16.689018};
// The most an estimate strays from the theory, km, for each unit of the interpolation's factor
// (u+1) u (u-1) (u-2): twice the most found at 300,000 moments a moon over 1600-2400 (87, 27,
// 3 and 1.3 km), and a kilometre more whatever the factor.
constexpr double strayKm[ephemeris::moonCount] = {175, 54, 6, 3};
using Anchor = std::array<Vector, ephemeris::moonCount>;

// A turn about Jupiter's pole by an angle of cosine c and sine s.
Vector turned(Vector v, double c, double s) {
    const Vector pole = ephemeris::jupiterPole();
    return c * v + s * ephemeris::cross(pole, v) + ((1 - c) * ephemeris::dot(pole, v)) * pole;
}

Anchor anchorAt(double day) {
    Anchor anchor;
    for (int m = 0; m < ephemeris::moonCount; ++m) anchor[m] = ephemeris::moonAroundJupiter(m, day);
    return anchor;
}

// The turns that take each of the four anchors around six hours back to the first of those
// hours: the same for every six hours, so worked out once a search.
struct TurnsBack {
    double c[4][ephemeris::moonCount], s[4][ephemeris::moonCount];
};
TurnsBack turnsBack() {
    TurnsBack turns;
    for (int j = 0; j < 4; ++j)
        for (int m = 0; m < ephemeris::moonCount; ++m) {
            const double angle = -meanMotion[m] * (j - 1) * anchorDays;
            turns.c[j][m] = std::cos(angle), turns.s[j][m] = std::sin(angle);
        }
    return turns;
}

std::array<Anchor, 4> turnedBack(const std::array<Anchor, 4>& anchors, const TurnsBack& turns) {
    std::array<Anchor, 4> back;
    for (int j = 0; j < 4; ++j)
        for (int m = 0; m < ephemeris::moonCount; ++m)
            back[j][m] = turned(anchors[j][m], turns.c[j][m], turns.s[j][m]);
    return back;
}

// A moon at a moment of the six hours whose anchors, turned back, are given: u = 0 .. 1 of the
// way through them.
Vector estimated(const std::array<Anchor, 4>& back, int moon, double u) {
    const std::array<double, 4> w = fourPointWeightsAt(u);
    Vector sum{0, 0, 0};
    for (std::size_t j = 0; j < back.size(); ++j) sum = sum + w[j] * back[j][moon];
    const double angle = meanMotion[moon] * u * anchorDays;
    return turned(sum, std::cos(angle), std::sin(angle));
}

double strayFactor(double u) {
    return std::abs((u + 1) * u * (u - 1) * (u - 2));
}

// The four moons and both sights estimated at one moment of the grid, shared by the pairs.
struct Node {
    double day, factor;
    Anchor moons;
    std::array<Vector, 2> sights;
};

// A pair's coarse gap at a moment: the moons' coarse separation less what they need to touch,
// estimated from the anchors, give or take errorKm, or exact (errorKm 0).
struct Gap {
    double day;
    Vector acrossKm;  // the moons' offset across the sight, its length less touching the gap
    double km, errorKm;
};

// The moments of one step of the grid where the pair's coarse separation may come within
// touching: a stretch is dropped once its ends stand too far apart for the moons to close the
// gap between them, and halved down to leaves otherwise. The gaps are first estimated from the
// anchors around the step and worked out exactly only where the estimate leaves that test in
// doubt, so that the leaves are the ones the exact gaps give.
struct Screen {
    const JupiterTrack& track;
    int a, b;
    double touchKm, speed;
    std::vector<std::array<double, 2>>& leaves;
    const std::array<Anchor, 4>& anchors;  // turned back, the ends of the six hours holding
                                           // the step and one beyond each
    double first;                          // the number of anchors[1] on its grid
    std::size_t sight;                     // the kind's sight, as sightsAt orders them

    Gap gapOf(double day, Vector moonA, Vector moonB, Vector sightKm, double errorKm) const {
        const Vector across = acrossSight(moonA, moonB, sightKm);
        return {day, across, ephemeris::length(across) - touchKm, errorKm};
    }
    Gap exactAt(double day) const {
        return gapOf(day, ephemeris::moonAroundJupiter(a, day),
                     ephemeris::moonAroundJupiter(b, day), sightsAt(track, day)[sight], 0);
    }
    Gap estimateAt(double day) const {
        const double u = day / anchorDays - first;
        return gapOf(day, estimated(anchors, a, u), estimated(anchors, b, u),
                     sightsAt(track, day)[sight], (strayKm[a] + strayKm[b]) * strayFactor(u) + 2);
    }
    Gap gapOf(const Node& node) const {
        return gapOf(node.day, node.moons[a], node.moons[b], node.sights[sight],
                     (strayKm[a] + strayKm[b]) * node.factor + 2);
    }
    // Whether no leaf between the two moments can pass the test below: the offset strays
    // from the chord between them by at most its bend times h^2 / 8 (h the time between them),
    // each end stands within its error, and all along it stays farther from touching than
    // half a leaf lets the moons close.
    bool clearThroughout(const Gap& low, const Gap& high) const {
        const double h = high.day - low.day;
        return nearestOnChord(low.acrossKm, high.acrossKm) - bendKmPerDay2(a, b) * h * h / 8 -
                   std::max(low.errorKm, high.errorKm) - touchKm >
               speed * leafDays / 2 + 1;
    }
    // Whether the moons may come within touching between the two moments, by the test on the
    // exact gaps.
    bool mayTouch(Gap& low, Gap& high) const {
        const double reach = speed * (high.day - low.day), doubt = low.errorKm + high.errorKm;
        if (low.km + high.km - doubt > reach) return false;
        if (low.km + high.km + doubt <= reach) return true;
        for (Gap* gap : {&low, &high})
            if (gap->errorKm > 0) *gap = exactAt(gap->day);
        return !(low.km + high.km > reach);
    }
    void scan(Gap& low, Gap& high) const {
        if (clearThroughout(low, high) || !mayTouch(low, high)) return;
        if (high.day - low.day <= leafDays) {
            if (!leaves.empty() && leaves.back()[1] == low.day)
                leaves.back()[1] = high.day;
            else
                leaves.push_back({low.day, high.day});
            return;
        }
        Gap middle = estimateAt((low.day + high.day) / 2);
        scan(low, middle);
        scan(middle, high);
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

MutualEvent eventOf(const Passage& p, double start, const Sample<Overlap>& least, double end) {
    const auto& [middle, at] = least;
    const JupiterTrack& track = *p.track;
    const Viewpoints views = viewpointsAt(track, middle);
    const Vector back = ephemeris::moonAroundJupiter(p.back, middle + p.backDelayDays);
    const Silhouette fromEarth = silhouetteOf(views.earth, back);
    const Silhouette fromSun = silhouetteOf(views.sun, back);
    const Vector sight = sightsAt(track, middle)[0];  // the Earth's
    const double onSky = ephemeris::length(acrossSight(back, {0, 0, 0}, sight));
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

// At most a quarter of an hour between the moments a stretch is tested at: the chords of Io
// and Europa stray by under 130 km, a stretch of a few leaves takes one or two.
constexpr double chordDays = 1.0 / 96;

// Whether the discs stay apart all through [from, to]: between two moments the separation
// strays from the chord joining its ends by at most its bend times h^2 / 8 (h the time between
// them), the front disc grows by under a kilometre beyond the larger of its ends, and a
// kilometre more covers the rest.
bool apartThroughout(const Passage& passage, const Sample<Overlap>& from, double to) {
    const int chords = int(std::ceil((to - from.day) / chordDays));
    const double h = (to - from.day) / chords,
                 stray = bendKmPerDay2(passage.front, passage.back) * h * h / 8 + 2;
    Overlap before = from.value;
    for (int k = 1; k <= chords; ++k) {
        const Overlap after = overlapAt(passage, from.day + k * h);
        const double clearKm = nearestOnChord(before.apartKm, after.apartKm) - stray -
                               std::max(before.discs.frontKm, after.discs.frontKm) -
                               before.discs.backKm;
        if (!(clearKm > 0)) return false;
        before = after;
    }
    return true;
}

// The least separation of the discs within [low, high], by golden sections, with the discs
// there: the closest moment tried, where the search settles, is kept rather than worked out
// again.
Sample<Overlap> leastSeparation(const Passage& passage, double low, double high) {
    std::optional<Sample<Overlap>> closest;
    const double day = leastOf(
        [&](double day) {
            const Overlap at = overlapAt(passage, day);
            if (!closest || at.discs.separationKm < closest->value.discs.separationKm)
                closest = {day, at};
            return at.discs.separationKm;
        },
        low, high, 0.1 * secondDays);
    return {day, closest->day == day ? closest->value : overlapAt(passage, day)};
}

// The events of one stretch of leaves: each least separation on it where the discs
// overlap, with its contacts, unless it lies before lastEnd, the last contact found of the
// pair, as one found from the stretch before may reach into this one. Only those whose
// middle may lie in [fromUt, toUt) are worked out past their contacts.
void searchStretch(const JupiterTrack& track, Phenomenon kind, int a, int b, double speed,
                   double fromUt, double toUt, double low, double high, double& lastEnd,
                   std::vector<MutualEvent>& found) {
    const Passage passage = passageOf(track, kind, a, b, (low + high) / 2);
    // Most stretches hold a near miss: where the discs stay apart over every moment sampled
    // below, no event lies there. Both tests start from the discs at the first moment.
    const double first = low - leafDays, beyond = high + 1.5 * leafDays;
    const Sample<Overlap> atFirst{first, overlapAt(passage, first)};
    if (apartThroughout(passage, atFirst, beyond)) return;
    std::vector<Sample<>> samples;
    std::vector<double> margins;
    for (double day = first; day < beyond; day += leafDays) {
        const Overlap at = day == first ? atFirst.value : overlapAt(passage, day);
        samples.push_back({day, at.discs.separationKm});
        margins.push_back(at.marginKm());
    }
    // The samples run a leaf beyond the stretch each side, so that an overlap inside it has
    // its least separation between two of them.
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        if (samples[i].value > samples[i - 1].value || samples[i].value > samples[i + 1].value)
            continue;
        // The discs' margin changes no faster than the coarse gap can (the umbra's and the
        // scaling's share lie within the sight's turn): where even the nearest sample stands
        // farther apart than half a leaf can close, no overlap lies between the neighbours.
        if (std::min({margins[i - 1], margins[i], margins[i + 1]}) > speed * leafDays / 2) continue;
        const auto [day, atDay] = leastSeparation(passage, samples[i - 1].day, samples[i + 1].day);
        if (atDay.marginKm() >= 0 || day <= lastEnd) continue;
        const double start = contactOf(passage, day, atDay.marginKm(), -1);
        const double end = contactOf(passage, day, atDay.marginKm(), 1);
        lastEnd = end;
        // The middle lies between the contacts, and the Earth sees them in the same order.
        if (seenAtUt(track, end) < fromUt || seenAtUt(track, start) >= toUt) continue;
        // Two moons moving side by side may close, part a little and close again without
        // their discs parting, and the contacts may reach past the stretch: the middle is
        // the least separation over the whole event.
        constexpr int steps = 16;
        const double step = (end - start) / steps;
        double middle = day, atMiddle = atDay.discs.separationKm;
        for (int k = 1; k < steps; ++k)
            if (const double at = overlapAt(passage, start + k * step).discs.separationKm;
                at < atMiddle)
                middle = start + k * step, atMiddle = at;
        const Sample<Overlap> least =
            leastSeparation(passage, std::max(start, middle - step), std::min(end, middle + step));
        if (!casterDark(passage, least.day)) found.push_back(eventOf(passage, start, least, end));
    }
}

// The days of the time at Jupiter searched for the passages whose middle lies in
// [fromUt, toUt).
std::pair<double, double> searchedDays(double fromUt, double toUt) {
    // The time at Jupiter runs ahead of UT by TT - UT and behind it by the light time; half
    // a day more each side holds every passage whose middle the span may list.
    const auto toDay = [](double ut) {
        return ephemeris::ttJulianDay(ut) - ephemeris::l12EpochJulianDay;
    };
    return {toDay(fromUt) - 0.5, toDay(toUt) + 0.5};
}

}  // namespace

std::vector<MutualEvent> findMutualEvents(double fromUt, double toUt) {
    const auto [firstDay, lastDay] = searchedDays(fromUt, toUt);
    return findMutualEvents(trackJupiter(firstDay - 1, lastDay + 1), fromUt, toUt);
}

std::vector<MutualEvent> findMutualEvents(const JupiterTrack& track, double fromUt, double toUt) {
    const auto [firstDay, lastDay] = searchedDays(fromUt, toUt);

    // Each step of the grid screened for every pair, from the anchors around it.
    std::array<std::vector<std::array<double, 2>>, pairs.size() * kinds.size()> leaves;
    double k = std::floor(firstDay / gridDays);
    double first = std::floor(k * gridDays / anchorDays);
    std::array<Anchor, 4> anchors;
    for (int j = 0; j < 4; ++j) anchors[j] = anchorAt((first - 1 + j) * anchorDays);
    const TurnsBack turns = turnsBack();
    std::array<Anchor, 4> back = turnedBack(anchors, turns);
    std::optional<Node> end;  // the step before's end, the next one's start while the anchors stay
    for (; k * gridDays < lastDay; ++k) {
        // The anchors move on once the step begins past the six hours they hold.
        while ((k + 1) * gridDays > (first + 1) * anchorDays) {
            for (int j = 0; j < 3; ++j) anchors[j] = anchors[j + 1];
            ++first;
            anchors[3] = anchorAt((first + 2) * anchorDays);
            back = turnedBack(anchors, turns);
            end.reset();
        }
        const auto nodeAt = [&](double day) {
            const double u = day / anchorDays - first;
            Node node{day, strayFactor(u), {}, sightsAt(track, day)};
            for (int m = 0; m < ephemeris::moonCount; ++m) node.moons[m] = estimated(back, m, u);
            return node;
        };
        const Node start = end ? *end : nodeAt(k * gridDays);
        end = nodeAt((k + 1) * gridDays);
        for (std::size_t pair = 0; pair < pairs.size(); ++pair)
            for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
                const auto [a, b] = pairs[pair];
                const Screen screen{track,
                                    a,
                                    b,
                                    1.01 * (moonRadiusKm[a] + moonRadiusKm[b]) + coarseSlackKm,
                                    closingKmPerDay(a, b),
                                    leaves[pair * kinds.size() + kind],
                                    back,
                                    first,
                                    kind};
                Gap low = screen.gapOf(start), high = screen.gapOf(*end);
                screen.scan(low, high);
            }
    }
    std::vector<MutualEvent> found;
    for (std::size_t pair = 0; pair < pairs.size(); ++pair)
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            double lastEnd = -1e300;
            for (const auto& [low, high] : leaves[pair * kinds.size() + kind])
                searchStretch(track, kinds[kind], pairs[pair][0], pairs[pair][1],
                              closingKmPerDay(pairs[pair][0], pairs[pair][1]), fromUt, toUt, low,
                              high, lastEnd, found);
        }
    std::erase_if(found,
                  [&](const MutualEvent& e) { return e.middleUt < fromUt || e.middleUt >= toUt; });
    std::sort(found.begin(), found.end(),
              [](const MutualEvent& x, const MutualEvent& y) { return x.middleUt < y.middleUt; });
    return found;
}

}  // namespace events
