#include "display/views/forecast.h"

namespace {

// The time axis, from a time scaled as scaledElapsed is.
float timeAxisY(const ProgramState& s, double scaledElapsed) {
    return float((s.layoutHeight - 4.0 * s.earthViewY - 20) * scaledElapsed + 2.0 * s.earthViewY +
                 40);
}

// The offset axis: a moon in line with Jupiter lies at x 510, right of the bar's centre.
double offsetAxisX(const ProgramState& s, double moonX) {
    return 2.1f * double(s.jupiterX) + 0.45f * moonX;
}

}  // namespace

void drawForecastFrame(ProgramState& s, Screen& screen) {
    const double jx = s.jupiterX, ey = s.earthViewY, height = s.layoutHeight;
    s.forecastBarX = float(2.1f * jx + double(s.orbitRadiusKm[4]) * 0.63f / s.kmPerPixel);
    const float top = float(2 * ey + 15);
    const float bottom = float((height - 5 * ey - 20) * 0.88f + 2 * ey + 30);
    s.prevForecastY = bottom;
    const float halfWidth = float(0.45f * double(s.jupiterRadiusPx) / 1.1f);
    const double barX = s.forecastBarX;
    screen.drawLine(barX + halfWidth, top, barX - halfWidth, bottom, 1, solidLine,
                    LineForm::BoxOutline);
    screen.floodFill(barX, top + 10.0, 1, 1);

    for (int d = 0; d <= s.forecastDays; ++d) {
        const float y = timeAxisY(s, d * double(forecastScalePerDay));
        screen.drawLine(2.1f * jx, y, 3 * jx, y, 9);
        double day = double(s.utDay) + d;
        if (day > s.daysInMonth) day -= s.daysInMonth;
        screen.moveTextCursor(2 * d + 6, 77);
        screen.printNumber(float(day), true);
    }
}

void drawForecastStroke(ProgramState& s, Screen& screen, int i) {
    s.forecastRowY = timeAxisY(s, s.scaledElapsed);
    // In the first pass the previous positions are those of whatever was drawn before.
    if (s.stepCount > 1)
        screen.drawLine(offsetAxisX(s, s.moonX), s.forecastRowY, offsetAxisX(s, s.prevMoonX[i]),
                        s.prevForecastY, int(s.moonColor[i]));
}

void drawTimeMarker(ProgramState& s, Screen& screen, int colour) {
    s.forecastRowY = timeAxisY(s, s.scaledElapsed);
    const double jx = s.jupiterX;
    screen.drawLine(2.05f * jx, s.forecastRowY, 3.05f * jx, s.forecastRowY, colour);
}

void endForecastPass(ProgramState& s) {
    s.prevForecastY = s.forecastRowY;
}
