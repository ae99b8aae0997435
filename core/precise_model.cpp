#include "core/precise_model.h"

#include <numbers>

#include "core/calendar.h"
#include "ephemeris/jupiter_sky.h"

double utJulianDay(const ProgramState& s) {
    return double(s.julianDayNumber) - 0.5 + s.utHour / 24.0 + s.utMinute / 1440.0 +
           s.utSecond / 86400.0;
}

// The screen build comes before the pass that counts the moment's days: counted here on a
// copy, so that the pass's own count stays the only one the program keeps.
void computePreciseSunAngle(ProgramState& s) {
    ProgramState moment = s;
    computeDayCount(moment);
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(utJulianDay(moment));
    // The phase angle is + after opposition, the Sun angle - then.
    s.sunEarthAngle = float(-sky.phaseAngleDegrees * std::numbers::pi / 180);
}

void computePreciseMoons(ProgramState& s) {
    const ephemeris::JupiterSky sky = ephemeris::jupiterSkyAt(utJulianDay(s));
    for (int i = 1; i <= s.moonCount; ++i) {
        const ephemeris::Offset& seen = sky.fromEarth[std::size_t(i - 1)];
        s.moonAlongKm[i] = float(seen.alongKm);
        s.moonAcrossKm[i] = float(seen.acrossKm);
        s.moonDepthKm[i] = float(seen.depthKm);
    }
}

MoonKm placePrecisely(ProgramState& s, int i) {
    return {s.moonAlongKm[i], s.moonDepthKm[i], s.moonAcrossKm[i]};
}
