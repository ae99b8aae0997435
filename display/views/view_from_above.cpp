/*
 * Draws Jupiter's system from above: first the arrows, shadow lines and half-lit disc, then,
 * through separate calls, the orbits and the moons' marks. The disc and the orbits share one
 * centre, jupiterX and aboveCenterY. Later shapes paint over earlier ones, so the drawing order
 * decides what stays visible.
 */
#include "display/views/view_from_above.h"

#include <cmath>

#include "core/mode.h"
#include "display/views/earth_view.h"

void drawViewFromAbove(ProgramState& s, Screen& screen) {
    const double cx = s.jupiterX, cy = s.aboveCenterY;
    const double psi = s.sunEarthAngle;
    const double sn = std::sin(psi), cs = std::cos(psi);
    const double radius = s.jupiterRadiusPx;

    // Lengths down the screen are shortened by 1 / 1.4, as the moons' distances are.
    const double tipX = cx + 182 * sn, tipY = cy + 130 * cs;
    // Sideways factors are 1.4 times the downward ones: 182 to 130, 126 to 90. At psi 0 the tip
    // lies 130 pixels straight below the centre.
    screen.drawLine(tipX, tipY, cx + 126 * sn, cy + 90 * cs, 14);
    screen.drawLine(tipX, tipY, cx + 165.2f * sn - 5.6f * cs, cy + 118 * cs + 4 * sn, 14);
    screen.drawLine(tipX, tipY, cx + 165.2f * sn + 5.6f * cs, cy + 118 * cs - 4 * sn, 14);

    // The shadow zone is as wide as Jupiter itself, not as its drawn disc.
    const float r = float(radius / 1.1f);
    constexpr std::uint16_t dashed = 0xFF00;
    // At psi 0 the pair becomes two vertical lines, 1.4 r either side of the centre and reaching
    // 150 pixels up and down.
    screen.drawLine(cx + 1.4f * (150 * sn + r * cs), cy + 150 * cs - r * sn,
                    cx - 1.4f * (150 * sn - r * cs), cy - 150 * cs - r * sn, 9, dashed);
    screen.drawLine(cx + 1.4f * (150 * sn - r * cs), cy + 150 * cs + r * sn,
                    cx - 1.4f * (150 * sn + r * cs), cy - 150 * cs + r * sn, 9, dashed);

    screen.drawLine(200, 280, 200, 330, 11);
    screen.drawLine(200, 330, 205, 320, 11);
    screen.drawLine(200, 330, 195, 320, 11);

    // The moons move clockwise on the screen: the head sits at the arc's lower end.
    screen.drawCircle(cx, cy, 150, 9, ArcAngles{6.0f, 0.3f});
    screen.drawLine(341, 229, 352, 217, 9);
    screen.drawLine(341, 229, 341, 215, 9);

    const double discRadius = radius + 2;
    screen.drawCircle(cx, cy, discRadius, 8, std::nullopt, 0.7f);
    // The whole disc takes colour 8 first; the fill stops at the outline just drawn in that
    // colour.
    screen.floodFill(cx, cy - 2, 8, 8);

    const int lit = int(s.jupiterColor), band = int(s.jupiterBandColor);
    screen.drawLine(cx + 1.4f * radius * cs, cy - radius * sn, cx - 1.4f * radius * cs,
                    cy + radius * sn, lit);
    // An end angle at or below zero moves up a full turn: psi 0.1 stays 0.1, psi -0.1 becomes
    // about 6.18.
    s.litArcEnd = psi > 0 ? s.sunEarthAngle : float(psi + 2.0 * s.pi);
    const ArcAngles litHalf{psi + s.pi, s.litArcEnd};
    screen.drawCircle(cx, cy, discRadius, lit, litHalf, 0.7f);
    // The diameter and the arc, both in the lit colour, hold this fill in, so they must come
    // before it.
    screen.floodFill(cx, cy + 2, lit, lit);
    screen.drawCircle(cx, cy, discRadius, band, litHalf, 0.7f);
    screen.drawCircle(cx, cy, 2, band, litHalf, 0.7f);
}

void drawOrbits(ProgramState& s, Screen& screen) {
    for (int i = 1; i <= s.moonCount; ++i) {
        const double radius = std::floor(double(s.orbitRadiusKm[i]) * 1.4f / s.kmPerPixel);
        screen.drawCircle(s.jupiterX, s.aboveCenterY, radius, 9);
    }
}

void updateAboveMark(ProgramState& s, Screen& screen, int i) {
    // The previous position is only read here, so it must still be that of the mark on screen.
    if (s.moonX == s.prevMoonX[i] && s.moonAboveY == s.prevMoonAboveY[i] && !inDateOrImpactMode(s))
        return;
    const double size = s.moonMarkSize[i];
    screen.drawLine(s.prevMoonX[i], s.prevMoonAboveY[i], s.prevMoonX[i] + size,
                    s.prevMoonAboveY[i] + size, 0, solidLine, LineForm::FilledBox);
    screen.drawLine(s.moonX, s.moonAboveY, s.moonX + size, s.moonAboveY + size, int(s.moonColor[i]),
                    solidLine, LineForm::FilledBox);
    restoreJupiterSprite(s, screen);
}
