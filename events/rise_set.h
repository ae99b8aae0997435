#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ephemeris/sky_place.h"
#include "events/site_altitude.h"

// When the Sun and Jupiter rise, cross the meridian and set at a site, and when the Sun
// reaches an altitude, as an observer's night is laid out.
namespace events {

// The altitude of the centre at which a body's top is seen on the horizon: the refraction
// there (34') and, for the Sun, its half-diameter (16'), as almanacs take them.
inline constexpr double sunRiseAltitude = -50.0 / 60, jupiterRiseAltitude = -34.0 / 60;

// A body's place of date at a UT moment.
using PlaceAt = std::function<ephemeris::SkyPlace(double utJulianDay)>;
ephemeris::SkyPlace jupiterSkyPlaceAt(double utJulianDay);

// A moment the body's altitude passes through the one asked, rising or setting.
struct Crossing {
    double ut;
    bool rising;
};

// Each crossing of the altitude within [fromUt, toUt), in order, to within a second. Found
// on a grid of 20 minutes, so that a body grazing the altitude for less than that between
// two steps can be missed (the Sun near the pole at midsummer's midnight).
std::vector<Crossing> altitudeCrossings(const PlaceAt& place, const Site& site, double altitude,
                                        double fromUt, double toUt);

// Each moment within [fromUt, toUt) when the body crosses the site's meridian above the pole,
// highest, to within a second.
std::vector<double> meridianTransits(const PlaceAt& place, const Site& site, double fromUt,
                                     double toUt);

// The first and last moments within [fromUt, toUt] at which Jupiter stands above jupiterAbove
// and the Sun below sunBelow at the site (geometric altitudes, as the listing takes them), or
// nothing when Jupiter is never so seen then.
struct Span {
    double fromUt, toUt;
};
std::optional<Span> inViewWithin(const Site& site, double jupiterAbove, double sunBelow,
                                 double fromUt, double toUt);

}  // namespace events
