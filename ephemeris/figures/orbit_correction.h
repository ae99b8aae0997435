#pragma once

#include <span>

namespace ephemeris::figures {

// The element a term of the orbit correction changes.
enum class OrbitElement { semiMajorAxis, meanLongitude, eccentricity, inclination };

// A term of the correction of one moon's elements, with A = phase + frequency * t (t in days
// since 1950-01-01 00:00 TT) and T = t in Julian centuries: T^power (c cos A + s sin A) added
// to the semi-major axis (AU) or the mean longitude (rad); T^power (c + i s) exp(i A) added to
// the eccentricity vector k + i h or the inclination vector q + i p.
struct CorrectionTerm {
    OrbitElement element;
    int power;
    double phase, frequency;  // rad, rad per day
    double c, s;
};

extern const std::span<const CorrectionTerm> orbitCorrections[4];

// The days (since 1950-01-01 00:00 TT) of the first and last of JPL's vectors the correction
// was fitted and judged on: T^power is held at its value at the nearer of the two beyond them.
extern const double orbitCorrectionDays[2];

}  // namespace ephemeris::figures
