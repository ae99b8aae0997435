// moonscope-chart: the month's chart of the moons, a page to print, as PDF, SVG or PNG.
#include <clocale>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <stdexcept>

#include "app/chart/chart_options.h"
#include "app/common/home_site.h"
#include "app/common/option_table.h"
#include "app/common/print_whole.h"
#include "app/common/unusable_tz.h"
#include "app/events/events_options.h"
#include "chart/chart_fonts.h"
#include "chart/month_chart.h"
#include "chart/write_chart.h"
#include "common/output_file.h"
#include "core/pinned_chart_moons.h"
#include "core/precise_chart_moons.h"
#include "events/event_times.h"

namespace {

const char* const programName = "moonscope-chart: ";

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ChartOptions options;
    try {
        options = parseChartOptions({argv + 1, argv + argc});
        if (!options.site && !options.showHelp && !options.showVersion)
            if (const std::optional<HomeSite> home = readHomeSite()) {
                options.site = home->site;
                options.siteName = home->name;
                options.homeSite = true;
            }
        if (options.redSpot) {
            char first[16];
            std::snprintf(first, sizeof first, "%04d-%02d-01", options.year, options.month);
            options.redSpotGiven = resolvedRedSpot(options.redSpotGiven, *parseUtMoment(first));
        }
        if (options.visible && !options.site)
            throw std::invalid_argument(
                "--visible needs --site LAT,LON or a saved site (see --help)");
    } catch (const std::invalid_argument& e) {
        std::cerr << programName << e.what() << '\n';
        return 2;
    } catch (const RedSpotFileError& e) {
        std::cerr << programName << e.what() << '\n';
        return 2;
    } catch (const HomeSiteError& e) {
        std::cerr << programName << e.what() << '\n';
        return 2;
    }
    if (options.showHelp) return printWhole("moonscope-chart", chartUsage());
    if (options.showVersion)
        return printWhole("moonscope-chart", "moonscope-chart " MOONSCOPE_VERSION "\n");
    if (options.zone.kind == chart::DayZone::Kind::machine)
        if (const auto tz = unusableTz()) {
            std::cerr << programName << "TZ " << quotedValue(*tz, '\'')
                      << " not understood, days in UT\n";
            options.zone = {};
        }
    // Only the page's numbers and texts are C-locale; the paper comes from the user's.
    const chart::Paper paper = options.paper.value_or(chart::localePaper());
    std::setlocale(LC_NUMERIC, "C");

    std::optional<OutputFile> out;
    try {
        out.emplace(options.output);
    } catch (const OutputFileError& e) {
        std::cerr << programName << e.what() << '\n';
        return 2;
    }
    try {
        const double nowUt = events::utOfUnixSeconds(std::time(nullptr));
        const chart::ChartRequest request{
            options.year,
            options.month,
            options.zone,
            paper,
            options.view,
            options.site,
            options.site ? chartSiteName(options) : "",
            options.visible,
            nowUt,
            options.redSpotGiven ? std::optional(options.redSpotGiven->longitude) : std::nullopt};
        const chart::ChartPage page = chart::monthChart(
            request, options.pinnedMoons ? pinnedChartMoons() : preciseChartMoons());
        chart::writeChart(page, *out, options.format, options.dotsPerInch);
    } catch (const std::runtime_error& e) {
        std::cerr << programName << e.what() << '\n';
        return 1;
    }
    return 0;
}
