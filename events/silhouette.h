#pragma once

#include "ephemeris/vector.h"

namespace events {

// Stretching space along Jupiter's pole by the ratio of its radii turns the oblate planet
// into a sphere of its equatorial radius. Lines stay lines, and a surface point faces a
// direction when the stretched point and the stretched direction make a positive product,
// so the disc, the shadow and the terminator all become a sphere's.
struct Viewpoint {
    ephemeris::Vector sight;    // stretched, unit: from the viewer towards Jupiter
    ephemeris::Vector along;    // unit: Jupiter's equator across the sight
    ephemeris::Vector towards;  // stretched, not unit: from Jupiter towards the viewer
};

// A viewer's sight towards Jupiter (a unit vector, J2000 equatorial).
Viewpoint viewpointOf(ephemeris::Vector sight);

// A moon against the disc as a viewer sees it, all in stretched km. The published
// predictions take the sight through the moon as parallel to the sight of Jupiter's centre.
struct Silhouette {
    double alongKm;  // along the equator: changes sign at each conjunction
    double depthKm;  // + beyond Jupiter's centre
    double missKm;   // from the line through Jupiter's centre: under its radius on the disc
    ephemeris::Vector surface;  // where the line through the moon first meets the planet
};

Silhouette silhouetteOf(const Viewpoint& view, ephemeris::Vector moonKm);

// How squarely the surface point of a silhouette faces the other viewer, positive when it
// does: the Sun for the lit part of the disc, the Earth for the seen part of the planet.
// Off the disc the point is taken on the limb nearest the moon.
double facing(const Silhouette& on, const Viewpoint& other);

}  // namespace events
