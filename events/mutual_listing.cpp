#include "events/mutual_listing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"
#include "ephemeris/planets.h"
#include "ephemeris/time_scales.h"
#include "events/event_words.h"

namespace events {
namespace {

std::string percentOf(double fraction) {
    return std::to_string(int(std::lround(fraction * 100))) + " %";
}

// How far the Earth and the Sun stand from the plane of the moons' orbits (Jupiter's
// equator), degrees, at a UT moment: the events happen only while both are close to it.
struct PlaneAngles {
    double earthDegrees, sunDegrees;
};

PlaneAngles planeAnglesAt(double ut) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(ut);
    const double tt = ephemeris::ttJulianDay(ut) - sky.lightTimeDays;
    const ephemeris::Vector fromSun =
        ephemeris::jupiterFromSun((tt - ephemeris::j2000JulianDay) / ephemeris::daysPerMillennium);
    const ephemeris::Vector pole = ephemeris::jupiterPole();
    const auto degrees = [&](ephemeris::Vector v) {
        return std::abs(std::asin(ephemeris::dot(ephemeris::unit(v), pole))) * 180 /
               std::numbers::pi;
    };
    return {degrees(sky.earthToJupiterAu), degrees(fromSun)};
}

}  // namespace

std::vector<ListedMutualEvent> listMutualEvents(const std::vector<MutualEvent>& found,
                                                const ListingOptions& options) {
    std::vector<ListedMutualEvent> listed;
    for (const MutualEvent& e : found) {
        const bool seen = !e.hidden;
        ListedMutualEvent l{e, listMoment(e.startUt, seen, options),
                            listMoment(e.middleUt, seen, options),
                            listMoment(e.endUt, seen, options)};
        // The site's sky is judged at the middle, the event being minutes long.
        if (l.middle.shown) listed.push_back(l);
    }
    return listed;
}

std::string mutualCodeOf(const MutualEvent& e) {
    return std::to_string(e.front + 1) + (e.phenomenon == Phenomenon::occultation ? 'o' : 'e') +
           std::to_string(e.back + 1);
}

std::string phaseNameOf(Phase phase) {
    static const char* const names[] = {"partial", "annular", "total"};
    return names[int(phase)];
}

std::string mutualPairOf(const MutualEvent& e) {
    return moonNameOf(e.front) +
           (e.phenomenon == Phenomenon::occultation ? " occults " : " eclipses ") +
           moonNameOf(e.back);
}

std::string mutualWordsOf(const MutualEvent& e) {
    return mutualPairOf(e) + ", " + percentOf(e.magnitude) + ", " + phaseNameOf(e.phase) + "; " +
           moonNameOf(e.back) + " loses " + percentOf(e.lightLost) + " of its light";
}

std::string hiddenReasonOf(const MutualEvent& e) {
    return moonNameOf(e.back) + " is behind Jupiter or in its shadow";
}

std::string noMutualEventsWhy(double fromUt, double toUt) {
    const PlaneAngles a = planeAnglesAt((fromUt + toUt) / 2);
    char angles[160];
    std::snprintf(angles, sizeof angles,
                  "the Earth stands %.1f degrees from the plane of the moons' orbits and the Sun "
                  "%.1f",
                  a.earthDegrees, a.sunDegrees);
    // The widest pairs, Io's with Europa, meet within about 1.5 degrees of the plane.
    if (std::max(a.earthDegrees, a.sunDegrees) < 2)
        return std::string("No mutual events in this span, though in their season: ") + angles +
               ".";
    return std::string("No mutual events in this span: ") + angles +
           ", and the moons pass before one another or through one another's shadows only "
           "within a degree or two of it, in a season every six years as Jupiter passes its "
           "equinox.";
}

}  // namespace events
