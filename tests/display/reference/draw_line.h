/*
 * Draws a line, a box outline or a filled box, chosen by LineForm in drawLine. Lines and outlines
 * end in drawSteps, which walks the longer axis one pixel at a time and tests a 16-bit style mask
 * at each step. Line ends far off the screen are first cut to a large square around the origin, so
 * that the integer arithmetic stays in range without tilting the line. Filled boxes are clipped to
 * the screen and written row by row.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "display/draw_line.h"
#include "tests/display/reference/pixel_rules.h"

// The line drawer as first written: one division, one mask modulo and clipping in double
// at every step. Slow, and plainly right; the program's drawer must light the same pixels.
namespace reference {

// Coordinates are held within 2^28 either way, so a difference is at most 2^29 and the product 2 *
// i * rise in drawSteps at most 2^59, which fits in 64 bits.
struct Pixel {
    std::int64_t x, y;
};

// Both ends are included. The phase is the number of mask steps already used, which lets a box
// outline carry its pattern from one side to the next.
inline void drawSteps(Raster& raster, Pixel from, Pixel to, int attribute, std::uint16_t mask,
                      std::int64_t phase) {
    const bool alongX = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const std::int64_t majorStart = alongX ? from.x : from.y;
    const std::int64_t minorStart = alongX ? from.y : from.x;
    const std::int64_t major = alongX ? to.x - from.x : to.y - from.y;
    const std::int64_t minor = alongX ? to.y - from.y : to.x - from.x;
    const std::int64_t majorSign = major < 0 ? -1 : 1, minorSign = minor < 0 ? -1 : 1;
    const std::int64_t length = std::abs(major), rise = std::abs(minor);
    const std::int64_t extent = alongX ? screenWidth : screenHeight;

    // Only steps whose major coordinate is on the screen are walked. From x = -100 to x = 1000 on
    // 640 columns, i runs from 100 to 739 and not from 0 to 1100.
    std::int64_t first = majorSign > 0 ? -majorStart : majorStart - (extent - 1);
    std::int64_t last = majorSign > 0 ? extent - 1 - majorStart : majorStart;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, length);
    for (std::int64_t i = first; i <= last; ++i) {
        // The highest mask bit belongs to step 0, and i counts from the unclipped start, so
        // clipping does not shift the pattern. Mask 0xF0F0 lights steps 0 to 3 and skips 4 to 7.
        if (((mask >> (15 - (phase + i) % 16)) & 1) == 0) continue;
        // Rounds i * rise / length to the nearest whole, halves away from the start: length 4 and
        // rise 1 give offsets 0, 0, 1, 1, 1. A single point has length 0 and must not divide.
        const std::int64_t offset = length == 0 ? 0 : (2 * i * rise + length) / (2 * length);
        const double a = double(majorStart + majorSign * i);
        const double b = double(minorStart + minorSign * offset);
        if (alongX)
            plotPixel(raster, a, b, attribute);
        else
            plotPixel(raster, b, a, attribute);
    }
}

// Positions along a line, 0 at its first end and 1 at its second. When enter exceeds leave, no
// part of the line is inside.
struct Fractions {
    double enter, leave;
};

// Each side gives a step p towards it and a distance q from it; negative p means the line is
// coming in through that side. From (-2^29, 0) to (0, 0) the left side gives -2^28 / -2^29, so
// enter is 0.5.
inline Fractions fractionsInFarSquare(double x1, double y1, double x2, double y2) {
    Fractions f{0, 1};
    const double dx = x2 - x1, dy = y2 - y1;
    const std::pair<double, double> sides[] = {
        {-dx, x1 + farPixel}, {dx, farPixel - x1}, {-dy, y1 + farPixel}, {dy, farPixel - y1}};
    for (const auto& [p, q] : sides) {
        // The line is parallel to this side: it is wholly outside when q is negative, and
        // otherwise the side sets no limit.
        if (p == 0) {
            if (q < 0) return {1, 0};
            continue;
        }
        if (p < 0)
            f.enter = std::max(f.enter, q / p);
        else
            f.leave = std::min(f.leave, q / p);
    }
    return f;
}

inline bool isFar(double x, double y) {
    return std::abs(x) > farPixel || std::abs(y) > farPixel;
}

inline bool cutToFarSquare(double& x1, double& y1, double& x2, double& y2) {
    const Fractions forward = fractionsInFarSquare(x1, y1, x2, y2);
    if (!(forward.enter <= forward.leave)) return false;
    // Each far end is recomputed starting from the opposite end, so both directions are needed.
    const Fractions backward = fractionsInFarSquare(x2, y2, x1, y1);
    // The first end may be replaced before the second is computed, which still needs the old
    // values.
    const double startX = x1, startY = y1;
    if (isFar(x1, y1)) {
        x1 = x2 + backward.leave * (x1 - x2);
        y1 = y2 + backward.leave * (y1 - y2);
    }
    if (isFar(x2, y2)) {
        x2 = startX + forward.leave * (x2 - startX);
        y2 = startY + forward.leave * (y2 - startY);
    }
    // Differences of huge finite coordinates can overflow to infinity and leave ends that are not
    // finite; such a line is not drawn.
    return allFinite(x1, y1, x2, y2);
}

inline void drawSegment(Raster& raster, double x1, double y1, double x2, double y2, int attribute,
                        std::uint16_t mask) {
    if ((isFar(x1, y1) || isFar(x2, y2)) && !cutToFarSquare(x1, y1, x2, y2)) return;
    Pixel from{heldPixel(x1), heldPixel(y1)}, to{heldPixel(x2), heldPixel(y2)};
    // Starting at the left end makes mask and rounding independent of the order of the ends.
    // Vertical lines keep the direction given.
    if (to.x < from.x) std::swap(from, to);
    drawSteps(raster, from, to, attribute, mask, 0);
}

// Goes round clockwise from the top left and visits each pixel once. A box of 3 by 3 pixels takes
// 3, 2, 2 and 1 steps, with phases 0, 3, 5 and 7. The early returns stop boxes one or two pixels
// thick from drawing a side again.
inline void drawBoxOutline(Raster& raster, Pixel a, Pixel b, int attribute, std::uint16_t mask) {
    const std::int64_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const std::int64_t top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    drawSteps(raster, {left, top}, {right, top}, attribute, mask, 0);
    std::int64_t phase = right - left + 1;
    if (bottom == top) return;
    drawSteps(raster, {right, top + 1}, {right, bottom}, attribute, mask, phase);
    phase += bottom - top;
    if (right == left) return;
    drawSteps(raster, {right - 1, bottom}, {left, bottom}, attribute, mask, phase);
    phase += right - left;
    if (bottom - top < 2) return;
    drawSteps(raster, {left, bottom - 1}, {left, top + 1}, attribute, mask, phase);
}

inline void fillBox(Raster& raster, double x1, double y1, double x2, double y2, int attribute) {
    const double left = nearestPixel(std::min(x1, x2)), right = nearestPixel(std::max(x1, x2));
    const double top = nearestPixel(std::min(y1, y2)), bottom = nearestPixel(std::max(y1, y2));
    const PixelSpan columns = spanOnAxis(left, right, screenWidth);
    const PixelSpan rows = spanOnAxis(top, bottom, screenHeight);
    if (columns.empty()) return;
    for (int y = rows.first; y <= rows.last; ++y) {
        auto row = raster.pixels.begin() + y * screenWidth;
        // The spans are already clipped, so the row can be filled without a check per pixel.
        std::fill(row + columns.first, row + columns.last + 1,
                  static_cast<std::uint8_t>(attribute));
    }
}

inline void drawLine(Raster& raster, double x1, double y1, double x2, double y2, int attribute,
                     std::uint16_t styleMask, LineForm form) {
    if (!allFinite(x1, y1, x2, y2)) return;
    switch (form) {
        case LineForm::Line:
            drawSegment(raster, x1, y1, x2, y2, attribute, styleMask);
            break;
        case LineForm::BoxOutline:
            // Clamping each coordinate by itself is enough here, because box sides run along the
            // axes and cannot change slope.
            drawBoxOutline(raster, {heldPixel(x1), heldPixel(y1)}, {heldPixel(x2), heldPixel(y2)},
                           attribute, styleMask);
            break;
        case LineForm::FilledBox:
            fillBox(raster, x1, y1, x2, y2, attribute);
            break;
    }
}

}  // namespace reference
