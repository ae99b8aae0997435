#include "events/event_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/time_scales.h"
#include "events/jupiter_track.h"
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

    Moment at(double day) const {
        const Viewpoints views = viewpointsAt(track, day);
        const ephemeris::Vector m = ephemeris::moonAroundJupiter(moon, day);
        return {views.earth, views.sun, silhouetteOf(views.earth, m), silhouetteOf(views.sun, m)};
    }
};

struct Found {
    double day;
    Moment moment;
};

// Where margin changes sign between low and high (its values there of opposite signs), by
// regula falsi with the Illinois halving, which keeps both ends moving.
template <typename Margin>
Found rootOf(const Search& search, Margin margin, double low, double atLow, double high,
             double atHigh) {
    int kept = 0;  // which end stayed the last time: -1 low, +1 high
    for (int round = 0;; ++round) {
        double day = (low * atHigh - high * atLow) / (atHigh - atLow);
        if (!(day > low && day < high) || round > 40) day = (low + high) / 2;
        const Moment m = search.at(day);
        const double value = margin(m);
        if ((value > 0) == (atHigh > 0)) {
            high = day, atHigh = value;
            if (kept == -1) atLow /= 2;
            kept = -1;
        } else {
            low = day, atLow = value;
            if (kept == 1) atHigh /= 2;
            kept = 1;
        }
        if (high - low < precisionDays || value == 0) return {day, m};
    }
}

// Where margin changes sign near a known point of it, by the secant method from there and
// a second moment, while every step stays inside (low, high) where margin has one root;
// nothing when it leaves or does not settle, for rootOf to take over.
template <typename Margin>
std::optional<Found> rootNear(const Search& search, Margin margin, Found start, double atStart,
                              double second, double low, double high) {
    double day = start.day, value = atStart;
    Found next{second, search.at(second)};
    for (int round = 0; round < 8; ++round) {
        const double nextValue = margin(next.moment);
        if (nextValue == value) return std::nullopt;
        const double step = -nextValue * (next.day - day) / (nextValue - value);
        if (std::abs(step) < precisionDays) return next;
        day = next.day, value = nextValue;
        if (!(next.day + step > low && next.day + step < high)) return std::nullopt;
        next = {next.day + step, search.at(next.day + step)};
    }
    return std::nullopt;
}

// Where margin is least within [low, high], by golden sections, for a passage that may
// only graze the disc.
template <typename Margin>
Found leastOf(const Search& search, Margin margin, double low, double high) {
    const double r = (std::sqrt(5.0) - 1) / 2;
    double a = high - r * (high - low), b = low + r * (high - low);
    Moment ma = search.at(a), mb = search.at(b);
    while (high - low > 1.0 / 86400) {
        if (margin(ma) < margin(mb)) {
            high = b, b = a, mb = ma;
            a = high - r * (high - low), ma = search.at(a);
        } else {
            low = a, a = b, ma = mb;
            b = low + r * (high - low), mb = search.at(b);
        }
    }
    return margin(ma) < margin(mb) ? Found{a, ma} : Found{b, mb};
}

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

void record(const Search& search, Phenomenon phenomenon, const Found& start, const Found& end) {
    // Dark or hidden, the moon shows no edge of the other phenomenon.
    const auto seen = [phenomenon](const Moment& m) {
        if (phenomenon == Phenomenon::occultation) return !m.eclipsed();
        if (phenomenon == Phenomenon::eclipse) return !m.occulted();
        return true;
    };
    search.found.push_back({search.moon, phenomenon, seenAtUt(search.track, start.day),
                            seenAtUt(search.track, end.day), seen(start.moment), seen(end.moment)});
}

// The events of one passage before or behind the disc for one viewer, the moon's offset
// along the equator changing sign between the two moments.
void searchPassage(const Search& search, Viewer viewer, const Found& before, const Found& after) {
    const auto along = [viewer](const Moment& m) { return silhouetteFrom(m, viewer).alongKm; };
    const auto onDisc = [viewer](const Moment& m) {
        return radiusKm - silhouetteFrom(m, viewer).missKm;
    };
    // The conjunction, near enough to stand inside any passage over the disc.
    double day = before.day + (after.day - before.day) * along(before.moment) /
                                  (along(before.moment) - along(after.moment));
    Found middle{day, search.at(day)};
    const Found& opposite =
        (along(middle.moment) > 0) == (along(before.moment) > 0) ? after : before;
    day = middle.day + (opposite.day - middle.day) * along(middle.moment) /
                           (along(middle.moment) - along(opposite.moment));
    middle = {day, search.at(day)};

    // Near the conjunction the moon's path runs along the equator within a degree, so a
    // passage that misses the disc here by more than a few parts in a thousand misses it.
    const Silhouette closest = silhouetteFrom(middle.moment, viewer);
    if (closest.missKm > 1.002 * radiusKm) return;
    const double speed = orbits[search.moon].kmPerDay();
    const bool grazing = closest.missKm > 0.98 * radiusKm;
    if (grazing) {
        const double graze = 0.1 * radiusKm / speed;
        middle = leastOf(
            search, [&](const Moment& m) { return -onDisc(m); }, middle.day - graze,
            middle.day + graze);
        if (onDisc(middle.moment) <= 0) return;
    }
    // Off the disc at either end: the offset along the equator alone is more than a radius.
    const double reach = 1.5 * radiusKm / speed;
    const auto edge = [&](double side) {
        if (!grazing) {
            // Where a straight path at the orbit's speed would cross the limb.
            const double across = std::sqrt(
                std::max(0.0, closest.missKm * closest.missKm - closest.alongKm * closest.alongKm));
            const double guess =
                middle.day + side * std::sqrt(radiusKm * radiusKm - across * across) / speed;
            const Found start{guess, search.at(guess)};
            if (auto found =
                    rootNear(search, onDisc, start, onDisc(start.moment), guess + 10.0 / 86400,
                             std::min(middle.day, middle.day + side * reach),
                             std::max(middle.day, middle.day + side * reach)))
                return *found;
        }
        const Found end{middle.day + side * reach, search.at(middle.day + side * reach)};
        return side < 0 ? rootOf(search, onDisc, end.day, onDisc(end.moment), middle.day,
                                 onDisc(middle.moment))
                        : rootOf(search, onDisc, middle.day, onDisc(middle.moment), end.day,
                                 onDisc(end.moment));
    };
    Found in = edge(-1), out = edge(1);

    const bool behind = silhouetteFrom(middle.moment, viewer).depthKm > 0;
    const Phenomenon phenomenon = phenomenonOf(viewer, behind);
    if (!behind) {
        // Over the disc's part that faces the other viewer: the lit part for a transit, the
        // part seen from the Earth for a shadow. That part is convex, so the passage over it
        // is one stretch, which may begin or end inside the disc.
        const auto faces = [viewer](const Moment& m) {
            return facing(silhouetteFrom(m, viewer), otherOf(m, viewer));
        };
        const double atIn = faces(in.moment), atOut = faces(out.moment);
        if (atIn < 0 && atOut < 0) {
            const double atMiddle = faces(middle.moment);
            if (atMiddle < 0) return;
            in = rootOf(search, faces, in.day, atIn, middle.day, atMiddle);
            out = rootOf(search, faces, middle.day, atMiddle, out.day, atOut);
        } else if (atIn < 0) {
            const auto near =
                rootNear(search, faces, in, atIn, in.day + 60.0 / 86400, in.day, out.day);
            in = near ? *near : rootOf(search, faces, in.day, atIn, out.day, atOut);
        } else if (atOut < 0) {
            const auto near =
                rootNear(search, faces, out, atOut, out.day - 60.0 / 86400, in.day, out.day);
            out = near ? *near : rootOf(search, faces, in.day, atIn, out.day, atOut);
        }
    }
    record(search, phenomenon, in, out);
}

}  // namespace

std::vector<Event> findEvents(double fromUt, double toUt) {
    // The time at Jupiter runs ahead of UT by TT - UT and behind it by the light time (under
    // an hour); a day more each side holds every event under way in the span.
    const auto toDay = [](double ut) {
        return ut + ephemeris::deltaTSeconds(ut) / 86400 - ephemeris::l12EpochJulianDay;
    };
    const double firstDay = toDay(fromUt) - 1.1, lastDay = toDay(toUt) + 1;
    // Each moon's steps start on their grid up to a step before firstDay and end up to a
    // step after lastDay, and a passage is searched a little beyond its steps: the track
    // reaches a day further than the longest step either way.
    const double reach = orbits[ephemeris::moonCount - 1].periodDays / stepsPerOrbit + 1;
    const JupiterTrack track = trackJupiter(firstDay - reach, lastDay + reach);
    std::vector<Event> found;
    for (int moon = 0; moon < ephemeris::moonCount; ++moon) {
        const Search search{track, moon, found};
        const double step = orbits[moon].periodDays / stepsPerOrbit;
        // Steps on a grid of their own, so that any span finds the same times.
        double k = std::floor(firstDay / step);
        Found before{k * step, search.at(k * step)};
        while (before.day < lastDay) {
            const double day = ++k * step;
            const Found after{day, search.at(day)};
            for (const Viewer viewer : {Viewer::earth, Viewer::sun}) {
                const double a = silhouetteFrom(before.moment, viewer).alongKm,
                             b = silhouetteFrom(after.moment, viewer).alongKm;
                if ((a > 0) != (b > 0)) searchPassage(search, viewer, before, after);
            }
            before = after;
        }
    }
    std::erase_if(found, [&](const Event& e) { return e.endUt < fromUt || e.startUt >= toUt; });
    std::sort(found.begin(), found.end(),
              [](const Event& a, const Event& b) { return a.startUt < b.startUt; });
    return found;
}

}  // namespace events
