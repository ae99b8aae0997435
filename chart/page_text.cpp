#include "chart/page_text.h"

namespace chart {
namespace {

constexpr double mmPerPoint = 25.4 / 72;

}  // namespace

double textWidth(cairo_t* cr, cairo_font_face_t* font, double points, const std::string& text) {
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, points * mmPerPoint);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void showText(cairo_t* cr, cairo_font_face_t* font, double points, double x, double y,
              const std::string& text, Align align) {
    const double width = textWidth(cr, font, points, text);
    cairo_move_to(cr,
                  align == Align::left     ? x
                  : align == Align::centre ? x - width / 2
                                           : x - width,
                  y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace chart
