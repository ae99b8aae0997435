#pragma once

namespace events {

// One round disc over another as a mutual event shows them, in km in one plane: the disc in
// front (a moon, or a moon's umbra) of radius frontKm over the moon behind, of radius backKm,
// their centres separationKm apart.
struct DiscPair {
    double frontKm, backKm, separationKm;
};

enum class Phase { partial, annular, total };

// The fraction of the back disc's diameter the front one covers along the line of centres:
// 1 when it covers it all, the ratio of the diameters when it lies wholly inside it.
double magnitudeOf(const DiscPair& discs);
Phase phaseOf(const DiscPair& discs);

// The moon behind's loss of light, both discs uniform: the share of its disc covered.
double lightLostInOccultation(const DiscPair& discs);

// A moon's shadow from a finite Sun at the distance of the moon it falls on: the umbra's
// radius follows from how far the Sun lies before the caster and the moon behind it.
struct Shadow {
    double casterKm, sunKm;  // the radii
    double sunDistanceKm;    // from the Sun to the caster
    double behindKm;         // from the caster on to the moon it falls on, along the axis
    double umbraKm() const;  // negative beyond the umbra's tip
};

// The moon's loss of light when its disc (uniform, lit by a uniform Sun) stands
// separationKm from the shadow's axis: each point of it loses the share of the Sun's disc
// that the caster hides from it.
double lightLostInEclipse(const Shadow& shadow, double backKm, double separationKm);

}  // namespace events
