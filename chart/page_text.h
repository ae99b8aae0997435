#pragma once

#include <cairo.h>

#include <string>

namespace chart {

// Text on the page, sized in points; x is where it starts, ends or centres, y its baseline
// (both in millimetres, the page's unit).
enum class Align { left, centre, right };

// The width of the text set so, in millimetres.
double textWidth(cairo_t* cr, cairo_font_face_t* font, double points, const std::string& text);

void showText(cairo_t* cr, cairo_font_face_t* font, double points, double x, double y,
              const std::string& text, Align align = Align::left);

}  // namespace chart
