// What writeChart does when cairo fails: the failure is reported with cairo's or the system's
// reason, and what was at the target stays as it was, with no new file beside it.
#include "chart/write_chart.h"
#include "core/precise_chart_moons.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "chart/month_chart.h"
#include "tests/support/temp_folder.h"

using namespace chart;

namespace {

namespace fs = std::filesystem;

const ChartRequest january2027{2027, 1, {}, Paper::a4, View::westLeft};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// In a child process: the page as a PDF past the file size limit; the error's message on
// standard error and status 3.
[[noreturn]] void writePastTheSizeLimit(const ChartPage& page, const fs::path& target) {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
        OutputFile out(target);
        writeChart(page, out, ChartFormat::pdf, 0);
    } catch (const OutputFileError& e) {
        std::cerr << e.what() << '\n';
        std::exit(3);
    }
    std::exit(0);
}

}  // namespace

// An A4 page at 10,000 dots to the inch is over 80,000 pixels wide, more than cairo's image
// surfaces hold (32,767 a side): cairo refuses the surface before drawing a line.
TEST(WriteChart, ASurfaceCairoCannotMakeIsReportedAndNothingPutInPlace) {
    const TempFolder folder;
    const fs::path target = folder.write("chart.png", "old picture\n");
    const ChartPage page = monthChart(january2027, preciseChartMoons());
    try {
        OutputFile out(target);
        writeChart(page, out, ChartFormat::png, 10000);
        ADD_FAILURE() << "written";
    } catch (const ChartDrawingFailed& e) {
        EXPECT_EQ(std::string(e.what()), cairo_status_to_string(CAIRO_STATUS_INVALID_SIZE));
    }
    EXPECT_EQ(bytesOf(target), "old picture\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A write that fails under cairo's PDF stream is the file's to report, with the system's reason.
TEST(WriteChart, AWriteThatFailsUnderCairoIsReportedWithTheSystemsReason) {
    const TempFolder folder;
    const fs::path target = folder.write("chart.pdf", "old page\n");
    const ChartPage page = monthChart(january2027, preciseChartMoons());
    EXPECT_EXIT(writePastTheSizeLimit(page, target), testing::ExitedWithCode(3),
                "^cannot write " + target.string() + ": File too large\n$");
    EXPECT_EQ(bytesOf(target), "old page\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}
