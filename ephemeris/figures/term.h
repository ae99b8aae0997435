#pragma once

namespace ephemeris::figures {

// One periodic term of a series: amplitude times the cosine (or sine) of phase + frequency * t.
struct Term {
    double amplitude, phase, frequency;
};

}  // namespace ephemeris::figures
