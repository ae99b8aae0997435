#include "chart/write_chart.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "common/release.h"

namespace chart {
namespace {

// 72 points to the inch: A4's 210 mm become 595.3 points.
constexpr double pointsPerMm = 72 / 25.4;

using SurfaceHandle = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;
using ContextHandle = std::unique_ptr<cairo_t, Release<cairo_destroy>>;

// cairo passes back the pointer given with the stream, which must therefore be an OutputFile. A
// failed write becomes a status for check to find.
cairo_status_t writeBytes(void* file, const unsigned char* bytes, unsigned int length) {
    return static_cast<OutputFile*>(file)->write(bytes, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

// A write that failed is the file's to report, with the system's reason.
void check(cairo_status_t status, OutputFile& out) {
    // Should commit return, the next line still throws.
    if (status == CAIRO_STATUS_WRITE_ERROR) out.commit();
    if (status != CAIRO_STATUS_SUCCESS) throw ChartDrawingFailed(cairo_status_to_string(status));
}

// The page drawn on the surface, whose unit is `scale` to the millimetre, and the events'
// second page where there is one: the PDF's next page, or in a picture under the first.
void drawOn(cairo_surface_t* surface, double scale, const ChartPage& page, OutputFile& out,
            bool paged) {
    check(cairo_surface_status(surface), out);
    const ContextHandle cr{cairo_create(surface)};
    cairo_scale(cr.get(), scale, scale);
    drawChartPage(cr.get(), page);
    if (hasSecondPage(page)) {
        if (paged)
            cairo_show_page(cr.get());
        else
            cairo_translate(cr.get(), 0, page.layout.heightMm);
        drawSecondPage(cr.get(), page);
    }
    check(cairo_status(cr.get()), out);
}

}  // namespace

std::optional<ChartFormat> chartFormatOf(const std::filesystem::path& file) {
    std::string ending = file.extension().string();
    // std::tolower takes no negative values other than EOF, hence the cast, as a plain char may be
    // negative.
    for (char& c : ending) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".pdf") return ChartFormat::pdf;
    if (ending == ".svg") return ChartFormat::svg;
    if (ending == ".png") return ChartFormat::png;
    return std::nullopt;
}

void writeChart(const ChartPage& page, OutputFile& out, ChartFormat format, int dotsPerInch) {
    const double width = page.layout.widthMm,
                 height = page.layout.heightMm *
                          (format != ChartFormat::pdf && hasSecondPage(page) ? 2 : 1);
    if (format == ChartFormat::png) {
        const double scale = dotsPerInch / 25.4;
        const SurfaceHandle surface{cairo_image_surface_create(
            CAIRO_FORMAT_RGB24, int(std::lround(width * scale)), int(std::lround(height * scale)))};
        drawOn(surface.get(), scale, page, out, false);
        check(cairo_surface_write_to_png_stream(surface.get(), writeBytes, &out), out);
    } else {
        const SurfaceHandle surface{
            format == ChartFormat::pdf
                ? cairo_pdf_surface_create_for_stream(writeBytes, &out, width * pointsPerMm,
                                                      height * pointsPerMm)
                : cairo_svg_surface_create_for_stream(writeBytes, &out, width * pointsPerMm,
                                                      height * pointsPerMm)};
        drawOn(surface.get(), pointsPerMm, page, out, format == ChartFormat::pdf);
        cairo_surface_finish(surface.get());
        check(cairo_surface_status(surface.get()), out);
    }
    out.commit();
}

}  // namespace chart
