#include "chart/page_text.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/chart_fonts.h"
#include "common/release.h"

using namespace chart;

namespace {

using SurfaceHandle = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;
using ContextHandle = std::unique_ptr<cairo_t, Release<cairo_destroy>>;

constexpr double mmPerPoint = 25.4 / 72;

struct Text {
    bool bold;
    double points, x, y;
    std::string text;
    Align align;
};

// Texts as a page sets them, one after another, so that each is measured from where the one
// before it left the current point: plain, set by their end or centre, in two fonts and
// several sizes, with characters outside plain ASCII and an empty one among them.
const std::vector<Text> texts = {
    {true, 14, 10, 15, "Jupiter's moons, January 2027", Align::left},
    {false, 6, 101.37, 40, "12:34", Align::left},
    {false, 6, 113.1, 40, "1Ec 2ShI ~{|}", Align::left},
    {true, 6, 99.9, 43.3, "31", Align::right},
    {false, 4.5, 57.25, 88.8, "2o1", Align::right},
    {false, 6, 105, 12, "1 Jupiter radius; days in Europe/Z\xc3\xbcrich", Align::centre},
    {true, 7, 180, 30, "EAST", Align::right},
    {false, 6, 20, 200, "", Align::left},
    {false, 8, 20, 210, "S\xc3\xa3o Paulo \xe2\x80\x94 12\xc2\xb0", Align::left},
    {true, 7.5, 33.3, 60, "IV Callisto", Align::centre},
};

cairo_status_t append(void* bytes, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The texts set on a fresh page of the format, by `set`, and the file's bytes, but for the
// number an SVG gives its page, which counts the surfaces made.
template <typename Set>
std::string pageOf(bool pdf, Set set) {
    std::string bytes;
    const SurfaceHandle surface{
        pdf ? cairo_pdf_surface_create_for_stream(append, &bytes, 595, 842)
            : cairo_svg_surface_create_for_stream(append, &bytes, 595, 842)};
    if (pdf) cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
    {
        const ContextHandle cr{cairo_create(surface.get())};
        cairo_scale(cr.get(), 1 / mmPerPoint, 1 / mmPerPoint);
        for (const Text& t : texts)
            set(cr.get(), t.bold ? chartFonts().bold : chartFonts().regular, t);
    }
    cairo_surface_finish(surface.get());
    const std::string id = "id=\"surface";
    for (std::size_t at = bytes.find(id); at != std::string::npos; at = bytes.find(id, at + 1)) {
        const std::size_t digits = at + id.size();
        bytes.erase(digits, bytes.find('"', digits) - digits);
    }
    return bytes;
}

// Cairo's own way: the text measured and shown by its text calls.
void setByCairo(cairo_t* cr, cairo_font_face_t* font, const Text& t) {
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, t.points * mmPerPoint);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, t.text.c_str(), &extents);
    const double width = extents.x_advance;
    cairo_move_to(cr,
                  t.align == Align::left     ? t.x
                  : t.align == Align::centre ? t.x - width / 2
                                             : t.x - width,
                  t.y);
    cairo_show_text(cr, t.text.c_str());
}

}  // namespace

TEST(PageText, SetsEveryTextAsCairosOwnTextCallsDoToTheByte) {
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "pdf" : "svg");
        const std::string ours =
            pageOf(pdf, [](cairo_t* cr, cairo_font_face_t* font, const Text& t) {
                showText(cr, font, t.points, t.x, t.y, t.text, t.align);
            });
        EXPECT_EQ(ours, pageOf(pdf, setByCairo));
    }
}

TEST(PageText, MeasuresATextAsCairoDoesToTheBitWhereverTheCurrentPointStands) {
    const SurfaceHandle surface{cairo_svg_surface_create_for_stream(nullptr, nullptr, 595, 842)};
    const ContextHandle cr{cairo_create(surface.get())};
    cairo_scale(cr.get(), 1 / mmPerPoint, 1 / mmPerPoint);
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        cairo_font_face_t* const font = t.bold ? chartFonts().bold : chartFonts().regular;
        cairo_move_to(cr.get(), t.x, t.y);
        const double ours = textWidth(cr.get(), font, t.points, t.text);
        cairo_text_extents_t extents;
        cairo_text_extents(cr.get(), t.text.c_str(), &extents);
        EXPECT_EQ(ours, extents.x_advance);
    }
}
