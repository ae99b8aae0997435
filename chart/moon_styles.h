#pragma once

#include <cairo.h>

namespace chart {

// How each moon's curve is drawn, told apart by its line as well as its colour, so that a
// page printed in black and white still names every curve.
struct MoonStyle {
    const char* name;
    const char* numeral;
    double red, green, blue;
    double widthMm;
    double dashes[4];  // on, off, on, off in mm; none for a solid line
    int dashCount;
};

inline constexpr MoonStyle moonStyles[4] = {
    {"Io", "I", 0.85, 0.10, 0.10, 0.25, {}, 0},
    {"Europa", "II", 0.10, 0.30, 0.85, 0.30, {1.5, 0.7}, 2},
    {"Ganymede", "III", 0.00, 0.55, 0.10, 0.55, {}, 0},
    {"Callisto", "IV", 0.60, 0.10, 0.70, 0.35, {2.0, 0.6, 0.4, 0.6}, 4},
};

inline void useMoonStyle(cairo_t* cr, const MoonStyle& style) {
    cairo_set_source_rgb(cr, style.red, style.green, style.blue);
    cairo_set_line_width(cr, style.widthMm);
    cairo_set_dash(cr, style.dashes, style.dashCount, 0);
}

}  // namespace chart
