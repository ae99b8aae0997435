#pragma once

#include "ephemeris/vector.h"

namespace ephemeris {

// A moon's offset from Jupiter's centre as a viewer (the Earth, or the Sun for shadows and
// eclipses) sees it, in km.
struct Offset {
    double alongKm, acrossKm;  // along Jupiter's equator (east +), across it (Jupiter's north +)
    double eastKm, northKm;    // on the sky: celestial east +, north +
    double depthKm;            // along the line of sight, + behind Jupiter's centre
};

// The directions a viewer's offsets are measured along, all unit vectors of one frame.
struct SkyAxes {
    Vector sight;             // from the viewer towards Jupiter
    Vector east, north;       // celestial, square to the sight
    Vector along, across;     // Jupiter's equator and pole as projected on the sky
    double poleAngleDegrees;  // of Jupiter's north pole, from celestial north through east
};

// The axes for a viewer from whom Jupiter's centre lies at viewerToJupiter (any unit), with
// Jupiter's pole; both J2000 equatorial, whose z axis is then celestial north.
SkyAxes skyAxesOf(Vector viewerToJupiter, Vector pole);

// The offset of a point at fromJupiter (km) from Jupiter's centre.
Offset offsetOn(const SkyAxes& axes, Vector fromJupiter);

}  // namespace ephemeris
