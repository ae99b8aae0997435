#include "ephemeris/sky_offset.h"

#include <cmath>
#include <numbers>

namespace ephemeris {

SkyAxes skyAxesOf(Vector viewerToJupiter, Vector pole) {
    SkyAxes axes;
    axes.sight = unit(viewerToJupiter);
    // (east, north, sight) is right-handed: east lies to the left of north on the sky.
    axes.east = unit(cross({0, 0, 1}, axes.sight));
    axes.north = cross(axes.sight, axes.east);
    axes.across = unit(pole - dot(pole, axes.sight) * axes.sight);
    axes.along = cross(axes.across, axes.sight);
    axes.poleAngleDegrees = std::atan2(dot(axes.across, axes.east), dot(axes.across, axes.north)) *
                            180 / std::numbers::pi;
    return axes;
}

Offset offsetOn(const SkyAxes& axes, Vector fromJupiter) {
    return {dot(fromJupiter, axes.along), dot(fromJupiter, axes.across),
            dot(fromJupiter, axes.east), dot(fromJupiter, axes.north),
            dot(fromJupiter, axes.sight)};
}

}  // namespace ephemeris
