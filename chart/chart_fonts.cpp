#include "chart/chart_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace chart {
namespace {

cairo_font_face_t* fontFace(FT_Library library, const std::string& file) {
    const std::string path = std::string(MOONSCOPE_CHART_FONT_DIR) + "/" + file;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        throw ChartFontMissing("cannot read the font " + path);
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The FreeType face goes when cairo lets its own face go.
    static const cairo_user_data_key_t faceKey{};
    cairo_font_face_set_user_data(cairoFace, &faceKey, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return cairoFace;
}

ChartFonts readFonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw ChartFontMissing("cannot start FreeType");
    return {fontFace(library, "DejaVuSans.ttf"), fontFace(library, "DejaVuSans-Bold.ttf")};
}

}  // namespace

const ChartFonts& chartFonts() {
    // Initialised once, even with several threads calling; if readFonts throws, nothing is kept
    // and the next call tries again.
    static const ChartFonts fonts = readFonts();
    return fonts;
}

}  // namespace chart
