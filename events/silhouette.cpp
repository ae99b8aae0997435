/*
 * Measures a moon against oblate Jupiter as a line against a sphere. viewpointOf prepares a
 * viewer's directions, silhouetteOf projects a moon onto them, and facing tests the resulting
 * surface point against another viewer.
 */
#include "events/silhouette.h"

#include <cmath>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/jupiter_sky.h"

namespace events {
namespace {

using ephemeris::Vector;

constexpr double radiusKm = ephemeris::jupiterEquatorialRadiusKm;

Vector stretched(Vector v) {
    static const Vector pole = ephemeris::jupiterPole();
    constexpr double k = ephemeris::jupiterEquatorialRadiusKm / ephemeris::jupiterPolarRadiusKm;
    return v + (k - 1) * ephemeris::dot(v, pole) * pole;
}

}  // namespace

Viewpoint viewpointOf(Vector sight) {
    const Vector s = stretched(sight);
    // Stretching changes only the component along the pole, which the cross product drops, so the
    // plain sight serves.
    return {ephemeris::unit(s), ephemeris::unit(ephemeris::cross(ephemeris::jupiterPole(), sight)),
            -1 * s};
}

Silhouette silhouetteOf(const Viewpoint& view, Vector moonKm) {
    const Vector m = stretched(moonKm);
    const double depth = ephemeris::dot(m, view.sight);
    const Vector closest = m - depth * view.sight;
    const double miss = ephemeris::length(closest);
    // Depth grows away from the viewer, so the near surface takes the minus; from miss = radiusKm
    // outwards the point stays on the limb.
    const Vector surface = miss < radiusKm
                               ? closest - std::sqrt(radiusKm * radiusKm - miss * miss) * view.sight
                               : (radiusKm / miss) * closest;
    return {ephemeris::dot(m, view.along), depth, miss, surface};
}

double facing(const Silhouette& on, const Viewpoint& other) {
    return ephemeris::dot(on.surface, other.towards);
}

}  // namespace events
