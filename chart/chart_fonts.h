#pragma once

#include <cairo.h>

#include <stdexcept>

namespace chart {

// A font file of the chart's that cannot be read; the message names it.
struct ChartFontMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The chart's typefaces, DejaVu Sans and DejaVu Sans Bold, read from their files (not looked
// up by name), so that every page is set in the same letters and a PDF embeds them.
struct ChartFonts {
    cairo_font_face_t* regular;
    cairo_font_face_t* bold;
};

// Read once, on the first call; they last as long as the program.
const ChartFonts& chartFonts();

}  // namespace chart
