#include "display/draw_line.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "display/pixel_coordinate.h"

namespace {

struct Pixel {
    std::int64_t x, y;
};

std::uint16_t rolledLeft(std::uint16_t bits, int by) {
    return static_cast<std::uint16_t>(bits << by | bits >> ((16 - by) % 16));
}

// Steps first to last, both included; none when first > last.
struct StepSpan {
    std::int64_t first, last;
};

// The steps i, within 0 to length, whose other coordinate, start + sign * offset(i), lies on
// an axis of this size; offset(i) is the exact line's, (2 i rise + length) / (2 length), and
// never falls as i grows, so they are one run.
StepSpan stepsOnMinorAxis(std::int64_t start, std::int64_t sign, std::int64_t length,
                          std::int64_t rise, std::int64_t size) {
    const std::int64_t lowest = sign > 0 ? -start : start - (size - 1);
    const std::int64_t highest = sign > 0 ? size - 1 - start : start;
    if (rise == 0) return lowest <= 0 && 0 <= highest ? StepSpan{0, length} : StepSpan{1, 0};
    // offset(i) >= k once i >= ((2k - 1) length) / (2 rise), rounded up.
    auto firstReaching = [&](std::int64_t k) {
        if (k <= 0) return std::int64_t{0};
        const std::int64_t numerator = (2 * k - 1) * length, denominator = 2 * rise;
        return (numerator + denominator - 1) / denominator;
    };
    return {firstReaching(lowest), firstReaching(highest + 1) - 1};
}

// Walks from one pixel to the other along the longer axis, step i taking mask bit
// 15 - (phase + i) % 16 and the other coordinate of the exact line, to the nearest pixel
// (halves onward). Only the steps that land on the screen are visited, so a line held far
// beyond the screen costs no more than one across it; they are carried from one to the next
// by a remainder and a rolled mask, with no division.
void drawSteps(Raster& raster, Pixel from, Pixel to, int attribute, std::uint16_t mask,
               std::int64_t phase) {
    const bool alongX = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const std::int64_t majorStart = alongX ? from.x : from.y;
    const std::int64_t minorStart = alongX ? from.y : from.x;
    const std::int64_t major = alongX ? to.x - from.x : to.y - from.y;
    const std::int64_t minor = alongX ? to.y - from.y : to.x - from.x;
    const std::int64_t majorSign = major < 0 ? -1 : 1, minorSign = minor < 0 ? -1 : 1;
    const std::int64_t length = std::abs(major), rise = std::abs(minor);
    const std::int64_t majorSize = alongX ? screenWidth : screenHeight;
    const std::int64_t minorSize = alongX ? screenHeight : screenWidth;

    const StepSpan onMinor = stepsOnMinorAxis(minorStart, minorSign, length, rise, minorSize);
    const std::int64_t first =
        std::max({std::int64_t{0}, onMinor.first,
                  majorSign > 0 ? -majorStart : majorStart - (majorSize - 1)});
    const std::int64_t last =
        std::min({length, onMinor.last, majorSign > 0 ? majorSize - 1 - majorStart : majorStart});
    if (first > last) return;

    const std::int64_t twiceLength = 2 * std::max<std::int64_t>(length, 1);
    const std::int64_t carried = 2 * first * rise + length;
    const std::int64_t x =
        alongX ? majorStart + majorSign * first : minorStart + minorSign * (carried / twiceLength);
    const std::int64_t y =
        alongX ? minorStart + minorSign * (carried / twiceLength) : majorStart + majorSign * first;
    std::int64_t at = y * screenWidth + x;
    const std::int64_t majorStep = majorSign * (alongX ? 1 : screenWidth);
    const std::int64_t minorStep = minorSign * (alongX ? screenWidth : 1);
    const auto value = static_cast<std::uint8_t>(attribute);
    const std::int64_t steps = last - first + 1;

    if (mask == solidLine && rise == 0) {
        if (alongX) {
            const std::int64_t left = majorSign > 0 ? at : at - (steps - 1);
            raster.fillRun(std::size_t(left), std::size_t(steps), value);
        } else {
            for (std::int64_t i = 0; i < steps; ++i, at += majorStep)
                raster.put(std::size_t(at), value);
        }
        return;
    }
    std::uint16_t bits = rolledLeft(mask, int((phase + first) % 16));
    std::int64_t remainder = carried % twiceLength;
    for (std::int64_t i = 0; i < steps; ++i) {
        if (bits & 0x8000) raster.put(std::size_t(at), value);
        bits = rolledLeft(bits, 1);
        at += majorStep;
        remainder += 2 * rise;
        if (remainder >= twiceLength) {
            remainder -= twiceLength;
            at += minorStep;
        }
    }
}

struct Fractions {
    double enter, leave;
};

// How far along the segment from (x1, y1) to (x2, y2) it enters and leaves the square within
// farPixel of the origin (Liang and Barsky); enter > leave when it misses the square.
Fractions fractionsInFarSquare(double x1, double y1, double x2, double y2) {
    Fractions f{0, 1};
    const double dx = x2 - x1, dy = y2 - y1;
    // Each pair is one side: the segment moves by p across it, with q to go before it is out.
    const std::pair<double, double> sides[] = {
        {-dx, x1 + farPixel}, {dx, farPixel - x1}, {-dy, y1 + farPixel}, {dy, farPixel - y1}};
    for (const auto& [p, q] : sides) {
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

bool isFar(double x, double y) {
    return std::abs(x) > farPixel || std::abs(y) > farPixel;
}

// Cuts a segment to the far square, keeping its direction and slope; false when none of it
// lies there. Each far end is moved from the other end, which keeps a near end precise.
bool cutToFarSquare(double& x1, double& y1, double& x2, double& y2) {
    const Fractions forward = fractionsInFarSquare(x1, y1, x2, y2);
    if (!(forward.enter <= forward.leave)) return false;
    const Fractions backward = fractionsInFarSquare(x2, y2, x1, y1);
    const double startX = x1, startY = y1;
    if (isFar(x1, y1)) {
        x1 = x2 + backward.leave * (x1 - x2);
        y1 = y2 + backward.leave * (y1 - y2);
    }
    if (isFar(x2, y2)) {
        x2 = startX + forward.leave * (x2 - startX);
        y2 = startY + forward.leave * (y2 - startY);
    }
    return allFinite(x1, y1, x2, y2);
}

void drawSegment(Raster& raster, double x1, double y1, double x2, double y2, int attribute,
                 std::uint16_t mask) {
    if ((isFar(x1, y1) || isFar(x2, y2)) && !cutToFarSquare(x1, y1, x2, y2)) return;
    Pixel from{heldPixel(x1), heldPixel(y1)}, to{heldPixel(x2), heldPixel(y2)};
    if (to.x < from.x) std::swap(from, to);
    drawSteps(raster, from, to, attribute, mask, 0);
}

// Clockwise on the screen from the top left corner: top edge rightward, right edge down,
// bottom edge leftward, left edge up, each pixel once, the mask running on throughout.
void drawBoxOutline(Raster& raster, Pixel a, Pixel b, int attribute, std::uint16_t mask) {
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

void fillBox(Raster& raster, double x1, double y1, double x2, double y2, int attribute) {
    const double left = nearestPixel(std::min(x1, x2)), right = nearestPixel(std::max(x1, x2));
    const double top = nearestPixel(std::min(y1, y2)), bottom = nearestPixel(std::max(y1, y2));
    const PixelSpan columns = spanOnAxis(left, right, screenWidth);
    const PixelSpan rows = spanOnAxis(top, bottom, screenHeight);
    if (columns.empty()) return;
    for (int y = rows.first; y <= rows.last; ++y)
        raster.fillRun(std::size_t(y * screenWidth + columns.first),
                       std::size_t(columns.last - columns.first + 1),
                       static_cast<std::uint8_t>(attribute));
}

}  // namespace

void drawLine(Raster& raster, double x1, double y1, double x2, double y2, int attribute,
              std::uint16_t styleMask, LineForm form) {
    if (!allFinite(x1, y1, x2, y2)) return;
    switch (form) {
        case LineForm::Line:
            drawSegment(raster, x1, y1, x2, y2, attribute, styleMask);
            break;
        case LineForm::BoxOutline:
            drawBoxOutline(raster, {heldPixel(x1), heldPixel(y1)}, {heldPixel(x2), heldPixel(y2)},
                           attribute, styleMask);
            break;
        case LineForm::FilledBox:
            fillBox(raster, x1, y1, x2, y2, attribute);
            break;
    }
}
