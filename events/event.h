#pragma once

namespace events {

enum class Phenomenon { transit, shadow, occultation, eclipse };

// One phenomenon of one moon from its start to its end, as seen from the Earth. An edge
// that cannot be seen is an occultation's while the moon is eclipsed, or an eclipse's while
// the moon is behind the disc: the moon is dark or hidden either way.
struct Event {
    int moon;  // ephemeris::io .. ephemeris::callisto
    Phenomenon phenomenon;
    double startUt, endUt;  // Julian days, UT
    bool startSeen, endSeen;
};

}  // namespace events
