#include "display/views/impact_mark.h"

#include <cmath>

void drawImpactMark(ProgramState& s, Screen& screen) {
    const double theta = double(s.impactSiteAngle) + s.sunEarthAngle;
    const double r = s.jupiterRadiusPx;
    // The ends are drawn as they are kept, in single precision, so that the next erase hits the
    // same pixels.
    const float x1 = float(s.jupiterX - (0.7f * r * 1.4f) * std::sin(theta));
    const float y1 = float(s.aboveCenterY - (0.7f * r) * std::cos(theta));
    const float x2 = float(s.jupiterX - 98 * std::sin(theta));
    const float y2 = float(s.aboveCenterY - 70 * std::cos(theta));

    screen.drawLine(s.impactMarkX1, s.impactMarkY1, s.impactMarkX2, s.impactMarkY2, 0);
    screen.drawLine(370, 86, s.impactMarkX2, s.impactMarkY2, 0);
    screen.drawLine(x1, y1, x2, y2, 9);
    screen.drawLine(370, 86, x2, y2, 9);
    s.impactMarkX1 = x1;
    s.impactMarkX2 = x2;
    s.impactMarkY1 = y1;
    s.impactMarkY2 = y2;

    screen.moveTextCursor(5, 42);
    screen.printText("   S-L 9 ", true);
    screen.moveTextCursor(6, 42);
    screen.printUsing(" Impact !", {s.impactLetter}, true);
}
