#pragma once

#include "events/disc_overlap.h"
#include "events/event.h"
#include "events/jupiter_track.h"

namespace events {

// Two moons lined up for one viewer, the Earth for an occultation or the Sun for an
// eclipse: which stands in front, and each one's own time against the time at Jupiter.
// The delays come from the moons' depths at one moment of the passage; over its hours they
// change by milliseconds.
struct Passage {
    const JupiterTrack* track;
    Phenomenon phenomenon;  // occultation or eclipse
    int front, back;
    double frontDelayDays, backDelayDays;  // added to the time at Jupiter
};

Passage passageOf(const JupiterTrack& track, Phenomenon phenomenon, int moonA, int moonB,
                  double day);

// The two discs in the plane of the back moon at a moment of the time at Jupiter: for an
// eclipse the front disc is the umbra (its radius taken as is beyond the tip) and the
// shadow's figures come with it.
struct Overlap {
    DiscPair discs;
    Shadow shadow;
    // The back moon's centre from the front disc's, in the back moon's plane: its length is
    // the discs' separation.
    ephemeris::Vector apartKm;
    double marginKm() const { return discs.separationKm - discs.frontKm - discs.backKm; }
};

Overlap overlapAt(const Passage& passage, double day);

// The most two moons' separation in a plane across a viewer's sight (a passage's apartKm, or
// the two at one time across the sight) bends, km a day per day: by the moons' pulls towards
// Jupiter, and a little by the plane's turn.
double bendKmPerDay2(int moonA, int moonB);

}  // namespace events
