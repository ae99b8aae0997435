#include "core/moon_placement.h"

#include <cmath>

namespace {

double roundHalfUp(double x) {
    return std::floor(x + 0.5);
}

}  // namespace

// The outermost orbit is drawn 140 pixels from Jupiter vertically; Jupiter at 1.1 times its
// true size on that scale. Every moon's previous position starts at (10, 10), inside the
// Earth-view strip on black, where the first erase of its marks then falls.
void deriveScale(ProgramState& s) {
    s.maxOrbitRadiusKm = 0;
    for (int i = 1; i <= s.moonCount; ++i)
        if (s.orbitRadiusKm[i] > s.maxOrbitRadiusKm) s.maxOrbitRadiusKm = s.orbitRadiusKm[i];
    s.kmPerPixel = float(2.5 * s.maxOrbitRadiusKm / s.layoutHeight);
    s.jupiterRadiusPx = float(double(1.1f) * s.jupiterRadiusKm / s.kmPerPixel);
    for (int i = 1; i <= s.moonCount; ++i) {
        s.prevMoonX[i] = 10;
        s.prevMoonEarthY[i] = 10;
        s.prevMoonAboveY[i] = 10;
    }
}

void placeMoon(ProgramState& s, int i, const MoonKm& place) {
    // 1.4 widens horizontal distances against vertical ones.
    s.moonX = float(roundHalfUp(place.alongKm * double(1.4f) / s.kmPerPixel) + s.jupiterX);
    s.moonDepth = float(roundHalfUp(place.depthKm / s.kmPerPixel));
    s.moonAboveY = float(s.aboveCenterY - s.moonDepth * std::sin(90 * double(s.degToRad)));
    if (place.acrossKm)
        s.moonEarthY = float(s.earthViewY + 1.0 + *place.acrossKm / s.kmPerPixel);
    else
        s.moonEarthY =
            float(s.earthViewY + 1.0 - s.moonDepth * std::sin(s.orbitTilt[i] * double(s.degToRad)));
}
