#pragma once

#include <cstdint>

#include "display/raster.h"

enum class LineForm { Line, BoxOutline, FilledBox };
inline constexpr std::uint16_t solidLine = 0xFFFF;

// A line from the end with the smaller x (a vertical one from the first point), or the box
// with these corners. Mask bit 15 decides the first pixel, then one bit per step along the
// longer axis, repeating every 16; the mask restarts at each call and runs on around a box,
// clockwise from its top left corner. A filled box is solid.
void drawLine(Raster& raster, double x1, double y1, double x2, double y2, int attribute,
              std::uint16_t styleMask, LineForm form);
