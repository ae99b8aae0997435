#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "chart/chart_page.h"
#include "common/output_file.h"

namespace chart {

enum class ChartFormat { pdf, svg, png };

// The format a file name asks for by its ending, .pdf, .svg or .png (in any letter case).
std::optional<ChartFormat> chartFormatOf(const std::filesystem::path& file);

// A drawing that cairo could not make; the message gives cairo's reason.
struct ChartDrawingFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The page written whole to the file and put in place, or not at all: throws OutputFileError
// when the file cannot be written and ChartDrawingFailed when the drawing fails, and what was
// there stays. A PNG has dotsPerInch pixels to the inch of paper. Where the events run onto a
// second page, the PDF has two pages, and a PNG or an SVG the second under the first.
void writeChart(const ChartPage& page, OutputFile& out, ChartFormat format, int dotsPerInch);

}  // namespace chart
