#pragma once

#include <vector>

#include "events/disc_overlap.h"
#include "events/event.h"
#include "events/jupiter_track.h"

namespace events {

// One moon's occultation of another as seen from the Earth's centre, or its umbra on
// another, from first to last contact. Each moon is seen at its own light time; for an
// eclipse the caster stands where it was when the light reaching the moon behind passed it.
struct MutualEvent {
    int front, back;        // the occulting or eclipsing moon, and the one it hides or darkens
    Phenomenon phenomenon;  // occultation or eclipse
    double startUt, middleUt, endUt;  // Julian days, UT; the middle at the closest approach
    double magnitude;                 // the share of the back moon's diameter covered at the middle
    Phase phase;
    double lightLost;        // the back moon's loss of light at the middle, penumbra included
    double jupiterDistance;  // the back moon from Jupiter's centre on the sky, equatorial radii
    bool hidden;  // the back moon behind Jupiter or in its shadow at the middle: not seen
};

// The moons' mean radii (IAU) and the Sun's, km.
inline constexpr double moonRadiusKm[4] = {1821.6, 1560.8, 2631.2, 2410.3};
inline constexpr double sunRadiusKm = 695700;

// Every mutual event whose middle lies in [fromUt, toUt) (Julian days, UT), with its contacts
// in full, in order of middle. The passages are found on a grid of their own, so that any
// span finds the same times.
std::vector<MutualEvent> findMutualEvents(double fromUt, double toUt);

// The same on a track given, which must hold the days those passages take (a track of
// events::searchTrack(fromUt, toUt) does).
std::vector<MutualEvent> findMutualEvents(const JupiterTrack& track, double fromUt, double toUt);

}  // namespace events
