#include "events/event_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/jupiter_track.h"
#include "events/roots.h"
#include "events/silhouette.h"

namespace events {
namespace {

constexpr double radiusKm = ephemeris::jupiterEquatorialRadiusKm;
constexpr double precisionDays = 1e-3 / 86400;

// Round figures of each moon's orbit, enough to pace the search: the sidereal period in
// days and the orbit's radius in km.
struct Orbit {
    double periodDays, radiusKm;
    double kmPerDay() const { return 2 * std::numbers::pi * radiusKm / periodDays; }
};
constexpr Orbit orbits[ephemeris::moonCount] = {
    {1.769138, 421800}, {3.551181, 671100}, {7.154553, 1070400}, {16.689018, 1882700}};

// Eight steps an orbit see every conjunction: the moon's offset along the equator changes
// sign twice an orbit, half an orbit apart.
constexpr int stepsPerOrbit = 8;

// One moon against the disc at one moment of the time at Jupiter.
struct Moment {
    Viewpoint earth, sun;
    Silhouette fromEarth, fromSun;
    bool eclipsed() const { return fromSun.depthKm > 0 && fromSun.missKm < radiusKm; }
    bool occulted() const { return fromEarth.depthKm > 0 && fromEarth.missKm < radiusKm; }
};

struct Search {
    const JupiterTrack& track;
    int moon;
    std::vector<Event>& found;

    // The root finders give only a moment, mostly the last one they tried: the Moment
    // worked out last is kept for the search to take up there.
    mutable double lastDay = NAN;
    mutable Moment last{};

    Moment at(double day) const {
        if (day == lastDay) return last;
        const Viewpoints views = viewpointsAt(track, day);
        const ephemeris::Vector m = ephemeris::moonAroundJupiter(moon, day);
        lastDay = day;
        last = {views.earth, views.sun, silhouetteOf(views.earth, m), silhouetteOf(views.sun, m)};
        return last;
    }
};

using Found = Sample<Moment>;

// Whom the moon passes before or behind Jupiter for: the Earth, or the Sun, for its shadow.
enum class Viewer { earth, sun };

const Silhouette& silhouetteFrom(const Moment& m, Viewer v) {
    return v == Viewer::earth ? m.fromEarth : m.fromSun;
}

// The other viewer's standpoint, which the disc's part must face: the lit part for a
// transit, the part seen from the Earth for a shadow.
const Viewpoint& otherOf(const Moment& m, Viewer v) {
    return v == Viewer::earth ? m.sun : m.earth;
}

Phenomenon phenomenonOf(Viewer v, bool behind) {
    if (v == Viewer::earth) return behind ? Phenomenon::occultation : Phenomenon::transit;
    return behind ? Phenomenon::eclipse : Phenomenon::shadow;
}

// One passage of the moon before or behind the disc for one viewer, and what its edges are
// searched on, each a function of the moment as the root finders take them.
struct Passage {
    const Search& search;
    Viewer viewer;

    const Silhouette& of(const Moment& m) const { return silhouetteFrom(m, viewer); }
    Found sampleAt(double day) const { return {day, search.at(day)}; }
    double along(const Moment& m) const { return of(m).alongKm; }
    // Positive on the disc.
    double onDisc(const Moment& m) const { return radiusKm - of(m).missKm; }
    // Positive over the part of the disc that faces the other viewer.
    double faces(const Moment& m) const { return facing(of(m), otherOf(m, viewer)); }
    double onDiscAt(double day) const { return onDisc(search.at(day)); }
    double facesAt(double day) const { return faces(search.at(day)); }
};

// The conjunction, where the offset along the equator changes sign between before and after:
// two secant steps put it near enough to stand inside any passage over the disc.
Found conjunction(const Passage& p, const Found& before, const Found& after) {
    double day = before.day + (after.day - before.day) * p.along(before.value) /
                                  (p.along(before.value) - p.along(after.value));
    const Found middle = p.sampleAt(day);
    const Found& opposite =
        (p.along(middle.value) > 0) == (p.along(before.value) > 0) ? after : before;
    day = middle.day + (opposite.day - middle.day) * p.along(middle.value) /
                           (p.along(middle.value) - p.along(opposite.value));
    return p.sampleAt(day);
}

// Where the moon crosses the limb on one side (-1 before the middle, +1 after): from where a
// straight path at the orbit's speed would cross it, unless the passage grazes the disc, and
// else between the middle and a moment off the disc on that side.
Found limbCrossing(const Passage& p, const Found& middle, bool grazing, int side) {
    const double speed = orbits[p.search.moon].kmPerDay();
    // Off the disc here: the offset along the equator alone is more than a radius.
    const double reach = 1.5 * radiusKm / speed;
    const double low = std::min(middle.day, middle.day + side * reach),
                 high = std::max(middle.day, middle.day + side * reach);
    const auto onDiscAt = [&p](double day) { return p.onDiscAt(day); };
    if (!grazing) {
        const Silhouette& closest = p.of(middle.value);
        const double across = std::sqrt(
            std::max(0.0, closest.missKm * closest.missKm - closest.alongKm * closest.alongKm));
        const double guess =
            middle.day + side * std::sqrt(radiusKm * radiusKm - across * across) / speed;
        // The guess is off by the path's bend over the chord, half a minute typically and
        // three at most; a second moment 10 s on, 80 to 170 km along the path, gives the
        // secant the slope near the guess.
        if (const auto root = secantRoot(onDiscAt, {guess, onDiscAt(guess)}, guess + 10.0 / 86400,
                                         low, high, precisionDays))
            return p.sampleAt(*root);
    }
    const Found end = p.sampleAt(middle.day + side * reach);
    const Sample<> atMiddle{middle.day, p.onDisc(middle.value)},
        atEnd{end.day, p.onDisc(end.value)};
    return p.sampleAt(side < 0 ? signChange(onDiscAt, atEnd, atMiddle, precisionDays)
                               : signChange(onDiscAt, atMiddle, atEnd, precisionDays));
}

// A passage before the disc counts while the moon is over the disc's part that faces the
// other viewer: the lit part for a transit, the part seen from the Earth for a shadow. That
// part is convex, so the passage over it is one stretch, which may begin or end inside the
// disc: in and out move to its ends. False when the passage misses that part.
bool overFacingPart(const Passage& p, const Found& middle, Found& in, Found& out) {
    const auto facesAt = [&p](double day) { return p.facesAt(day); };
    const Sample<> atIn{in.day, p.faces(in.value)}, atOut{out.day, p.faces(out.value)};
    // Where the passage starts or ends off that part, the part's edge lies within the thin
    // unlit or unseen crescent at the limb, about 0.02 radii wide at Jupiter's greatest phase
    // angle (12 degrees): 40 to 55 s of the moon's path inward typically, three minutes at
    // most, so the secant's second moment a minute inward starts it near the edge.
    const double inward = 60.0 / 86400;
    if (atIn.value < 0 && atOut.value < 0) {
        const Sample<> atMiddle{middle.day, p.faces(middle.value)};
        if (atMiddle.value < 0) return false;
        in = p.sampleAt(signChange(facesAt, atIn, atMiddle, precisionDays));
        out = p.sampleAt(signChange(facesAt, atMiddle, atOut, precisionDays));
    } else if (atIn.value < 0) {
        const auto root =
            secantRoot(facesAt, atIn, in.day + inward, in.day, out.day, precisionDays);
        in = p.sampleAt(root ? *root : signChange(facesAt, atIn, atOut, precisionDays));
    } else if (atOut.value < 0) {
        const auto root =
            secantRoot(facesAt, atOut, out.day - inward, in.day, out.day, precisionDays);
        out = p.sampleAt(root ? *root : signChange(facesAt, atIn, atOut, precisionDays));
    }
    return true;
}

void record(const Search& search, Phenomenon phenomenon, const Found& start, const Found& end) {
    // Dark or hidden, the moon shows no edge of the other phenomenon.
    const auto seen = [phenomenon](const Moment& m) {
        if (phenomenon == Phenomenon::occultation) return !m.eclipsed();
        if (phenomenon == Phenomenon::eclipse) return !m.occulted();
        return true;
    };
    search.found.push_back({search.moon, phenomenon, seenAtUt(search.track, start.day),
                            seenAtUt(search.track, end.day), seen(start.value), seen(end.value)});
}

// The events of one passage before or behind the disc for one viewer, the moon's offset
// along the equator changing sign between the two moments.
void searchPassage(const Search& search, Viewer viewer, const Found& before, const Found& after) {
    const Passage p{search, viewer};
    Found middle = conjunction(p, before, after);
    // Near the conjunction the moon's path runs along the equator within a degree, so a
    // passage that misses the disc here by more than a few parts in a thousand misses it.
    const double miss = p.of(middle.value).missKm;
    if (miss > 1.002 * radiusKm) return;
    // Past R the conjunction is off the disc and the straight path has no crossing to guess:
    // the passage may only graze, and is searched from its deepest point. The 0.02 R short
    // of R is a margin; the guess serves every passage up to R itself (1900-2100).
    const bool grazing = miss > 0.98 * radiusKm;
    if (grazing) {
        // On such a path the deepest point lies within R sin(1 degree), under 0.02 R of
        // travel, of the conjunction: 0.1 R either side holds it five times over. A second
        // is enough for it, a moment on the disc for the edges to be refined from.
        const double graze = 0.1 * radiusKm / orbits[search.moon].kmPerDay();
        middle = p.sampleAt(leastOf([&p](double day) { return -p.onDiscAt(day); },
                                    middle.day - graze, middle.day + graze, 1.0 / 86400));
        if (p.onDisc(middle.value) <= 0) return;
    }
    Found in = limbCrossing(p, middle, grazing, -1), out = limbCrossing(p, middle, grazing, 1);
    const bool behind = p.of(middle.value).depthKm > 0;
    if (!behind && !overFacingPart(p, middle, in, out)) return;
    record(search, phenomenonOf(viewer, behind), in, out);
}

// The days of the time at Jupiter whose steps are searched for the events under way in
// [fromUt, toUt).
std::pair<double, double> searchedDays(double fromUt, double toUt) {
    // The time at Jupiter runs ahead of UT by TT - UT and behind it by the light time (under
    // an hour); a day more each side holds every event under way in the span.
    const auto toDay = [](double ut) {
        return ephemeris::ttJulianDay(ut) - ephemeris::l12EpochJulianDay;
    };
    return {toDay(fromUt) - 1.1, toDay(toUt) + 1};
}

}  // namespace

JupiterTrack searchTrack(double fromUt, double toUt) {
    // Each moon's steps start on their grid up to a step before the first day and end up to
    // a step after the last, and a passage is searched a little beyond its steps: the track
    // reaches a day further than the longest step either way.
    const double reach = orbits[ephemeris::moonCount - 1].periodDays / stepsPerOrbit + 1;
    const auto [firstDay, lastDay] = searchedDays(fromUt, toUt);
    return trackJupiter(firstDay - reach, lastDay + reach);
}

std::vector<Event> findEvents(double fromUt, double toUt) {
    return findEvents(searchTrack(fromUt, toUt), fromUt, toUt);
}

std::vector<Event> findEvents(const JupiterTrack& track, double fromUt, double toUt) {
    const auto [firstDay, lastDay] = searchedDays(fromUt, toUt);
    std::vector<Event> found;
    for (int moon = 0; moon < ephemeris::moonCount; ++moon) {
        const Search search{track, moon, found};
        const auto at = [&search](double day) { return search.at(day); };
        // A passage's middle lies within its step, or a graze's within 0.1 R of travel of it,
        // and its edges within 1.5 R of travel of the middle: a step whose passages would end
        // before the span or begin after it, where they are left out below, is not searched.
        const double within = 1.7 * radiusKm / orbits[moon].kmPerDay();
        scanGrid(at, firstDay, lastDay, orbits[moon].periodDays / stepsPerOrbit,
                 [&](const Found& before, const Found& after) {
                     if (seenAtUt(track, after.day + within) < fromUt ||
                         seenAtUt(track, before.day - within) >= toUt)
                         return;
                     for (const Viewer viewer : {Viewer::earth, Viewer::sun}) {
                         const double a = silhouetteFrom(before.value, viewer).alongKm,
                                      b = silhouetteFrom(after.value, viewer).alongKm;
                         if ((a > 0) != (b > 0)) searchPassage(search, viewer, before, after);
                     }
                 });
    }
    std::erase_if(found, [&](const Event& e) { return e.endUt < fromUt || e.startUt >= toUt; });
    std::sort(found.begin(), found.end(),
              [](const Event& a, const Event& b) { return a.startUt < b.startUt; });
    return found;
}

}  // namespace events
