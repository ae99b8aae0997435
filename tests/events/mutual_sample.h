#pragma once

#include <vector>

#include "ephemeris/galilean_moons.h"
#include "events/mutual_events.h"

constexpr double utOf2027February1 = 2461437.5;  // 00:00 UT

// Two mutual events of 1 February 2027 as the search gives them: Ganymede over Europa in
// view, and Io's shadow on Europa behind Jupiter.
inline const std::vector<events::MutualEvent>& mutualSample() {
    const auto at = [](int hour, int minute, int second) {
        return utOf2027February1 + (hour + (minute + second / 60.0) / 60) / 24;
    };
    using events::Phase;
    using events::Phenomenon;
    static const std::vector<events::MutualEvent> sample = {
        {ephemeris::ganymede, ephemeris::europa, Phenomenon::occultation, at(18, 18, 5),
         at(18, 20, 11), at(18, 22, 17), 0.4804, Phase::partial, 0.3149, 4.126, false},
        {ephemeris::io, ephemeris::europa, Phenomenon::eclipse, at(23, 59, 40), at(24, 1, 2),
         at(24, 2, 30), 1, Phase::total, 1, 0.52, true},
    };
    return sample;
}
