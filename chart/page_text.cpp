#include "chart/page_text.h"

namespace chart {
namespace {

constexpr double mmPerPoint = 25.4 / 72;

void useFont(cairo_t* cr, cairo_font_face_t* font, double points) {
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, points * mmPerPoint);
}

}  // namespace

double textWidth(cairo_t* cr, cairo_font_face_t* font, double points, const std::string& text) {
    useFont(cr, font, points);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void showText(cairo_t* cr, cairo_font_face_t* font, double points, double x, double y,
              const std::string& text, Align align) {
    // Most texts start where they are put: only the others are shaped for their width first.
    double start = x;
    if (align == Align::left) {
        useFont(cr, font, points);
    } else {
        const double width = textWidth(cr, font, points, text);
        start = align == Align::centre ? x - width / 2 : x - width;
    }
    cairo_move_to(cr, start, y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace chart
