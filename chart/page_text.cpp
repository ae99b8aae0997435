#include "chart/page_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "common/release.h"

namespace chart {
namespace {

constexpr double mmPerPoint = 25.4 / 72;

void useFont(cairo_t* cr, cairo_font_face_t* font, double points) {
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, points * mmPerPoint);
}

// A page sets some 600 texts in a handful of fonts and sizes. Each printable ASCII
// character's glyph and advance are looked up in cairo once a drawing, in a table the context
// keeps for the font and size, and a text is laid out from them as cairo lays it out: each
// glyph where the one before it ends, from the current point. Other texts go through cairo.
constexpr char firstPrintable = ' ', lastPrintable = '~';
struct CharGlyph {
    unsigned long index;
    double advance;
};
struct FontTable {
    cairo_font_face_t* font;
    double points;
    std::array<std::optional<CharGlyph>, lastPrintable - firstPrintable + 1> glyphs;
};
using FontTables = std::vector<FontTable>;

FontTables& tablesOf(cairo_t* cr) {
    static const cairo_user_data_key_t key{};
    if (void* kept = cairo_get_user_data(cr, &key)) return *static_cast<FontTables*>(kept);
    auto tables = std::make_unique<FontTables>();
    if (cairo_set_user_data(cr, &key, tables.get(),
                            [](void* t) { delete static_cast<FontTables*>(t); }) != 0)
        throw std::bad_alloc();
    return *tables.release();
}

// The character's glyph in the context's font, as cairo maps it, and its advance in user
// space: what cairo adds to a glyph's place to put the next. Nothing where cairo maps it to
// no single glyph, for cairo's own text to deal with.
std::optional<CharGlyph> glyphOf(cairo_t* cr, char c) {
    cairo_scaled_font_t* const scaled = cairo_get_scaled_font(cr);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(scaled, 0, 0, &c, 1, &glyphs, &count, nullptr, nullptr,
                                     nullptr);
    const std::unique_ptr<cairo_glyph_t, Release<cairo_glyph_free>> owned{glyphs};
    if (count != 1) return std::nullopt;
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(scaled, glyphs, 1, &extents);
    return CharGlyph{glyphs[0].index, extents.x_advance};
}

// A text's glyphs laid out from (x, y) in the font set on the context, and where the last
// one ends; nothing for a text with a character outside the table's.
struct LaidOut {
    std::vector<cairo_glyph_t> glyphs;
    double endX;
};
std::optional<LaidOut> laidOut(cairo_t* cr, cairo_font_face_t* font, double points,
                               const std::string& text, double x, double y) {
    if (text.empty()) return std::nullopt;
    for (const char c : text)
        if (c < firstPrintable || c > lastPrintable) return std::nullopt;
    FontTables& tables = tablesOf(cr);
    auto table = std::find_if(tables.begin(), tables.end(), [&](const FontTable& t) {
        return t.font == font && t.points == points;
    });
    if (table == tables.end()) table = tables.insert(tables.end(), {font, points, {}});
    LaidOut out;
    out.glyphs.reserve(text.size());
    for (const char c : text) {
        std::optional<CharGlyph>& glyph = table->glyphs[std::size_t(c - firstPrintable)];
        if (!glyph) glyph = glyphOf(cr, c);
        if (!glyph) return std::nullopt;
        out.glyphs.push_back({glyph->index, x, y});
        x += glyph->advance;
    }
    out.endX = x;
    return out;
}

}  // namespace

double textWidth(cairo_t* cr, cairo_font_face_t* font, double points, const std::string& text) {
    useFont(cr, font, points);
    // Measured from the current point, as cairo measures a text.
    double x, y;
    cairo_get_current_point(cr, &x, &y);
    if (const auto set = laidOut(cr, font, points, text, x, y)) return set->endX - x;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void showText(cairo_t* cr, cairo_font_face_t* font, double points, double x, double y,
              const std::string& text, Align align) {
    // Most texts start where they are put: only the others are measured for their width first.
    double start = x;
    if (align == Align::left) {
        useFont(cr, font, points);
    } else {
        const double width = textWidth(cr, font, points, text);
        start = align == Align::centre ? x - width / 2 : x - width;
    }
    cairo_move_to(cr, start, y);
    // From the current point as the context holds it, as cairo's own text starts.
    double fromX, fromY;
    cairo_get_current_point(cr, &fromX, &fromY);
    const auto set = laidOut(cr, font, points, text, fromX, fromY);
    if (!set) {
        cairo_show_text(cr, text.c_str());
        return;
    }
    // A PDF's text to search and copy comes from its fonts' own map of the plain characters,
    // as from cairo's own text.
    cairo_show_glyphs(cr, set->glyphs.data(), int(set->glyphs.size()));
    // The current point moves on to the text's end, as after cairo's own.
    cairo_move_to(cr, set->endX, fromY);
}

}  // namespace chart
