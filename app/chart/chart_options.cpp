#include "app/chart/chart_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "app/common/exact_number.h"
#include "app/common/home_site.h"
#include "app/common/option_table.h"
#include "core/ut_offset.h"

namespace {

// The years the precise ephemeris is checked over.
constexpr int firstYear = 1600, lastYear = 2399;
constexpr int lowestDpi = 20, highestDpi = 600;  // A4 at 600 is 4961 x 7016, 139 MB drawn

const std::string_view valueOptions[] = {"-o",     "--output", "--paper",
                                         "--view", "--moons",  "--ut-offset",
                                         "--dpi",  "--site",   "--site-name"};

// "YYYY-MM": the month's year and number, or a one-line refusal.
void takeMonth(ChartOptions& options, const std::string& text) {
    const auto year =
        text.size() == 7 && text[4] == '-' ? exactNumberOf<int>(text.substr(0, 4)) : std::nullopt;
    const auto month = year ? exactNumberOf<int>(text.substr(5, 2)) : std::nullopt;
    if (!year || !month || *year < firstYear || *year > lastYear || *month < 1 || *month > 12)
        throw std::invalid_argument("the month is YYYY-MM, from " + std::to_string(firstYear) +
                                    "-01 to " + std::to_string(lastYear) + "-12, not " +
                                    quotedValue(text));
    options.year = *year;
    options.month = *month;
}

void takeValue(ChartOptions& options, const std::string& name, const std::string& value) {
    if (name == "-o" || name == "--output") {
        const auto format = chart::chartFormatOf(value);
        if (!format)
            throw std::invalid_argument("the chart's file name ends in .pdf, .svg or .png, not " +
                                        quotedValue(value));
        options.output = value;
        options.format = *format;
    } else if (name == "--paper") {
        options.paper = chart::paperNamed(value);
        if (!options.paper)
            throw std::invalid_argument("--paper is a4 or letter, not " + quotedValue(value));
    } else if (name == "--view") {
        if (value != "west-left" && value != "east-left")
            throw std::invalid_argument("--view is west-left or east-left, not " +
                                        quotedValue(value));
        options.view = value == "west-left" ? chart::View::westLeft : chart::View::eastLeft;
    } else if (name == "--moons") {
        if (value != "precise" && value != "pinned")
            throw std::invalid_argument("--moons is precise or pinned, not " + quotedValue(value));
        options.pinnedMoons = value == "pinned";
    } else if (name == "--ut-offset") {
        const auto hours = parseUtOffset(value);
        if (value.empty() || !hours)
            throw std::invalid_argument(
                "--ut-offset needs hours such as 5, -1, -5.5 or -5:30, not " + quotedValue(value));
        options.zone = {chart::DayZone::Kind::fixedOffset, *hours};
    } else if (name == "--site") {
        options.site = siteOfText(value);
        if (!options.site)
            throw std::invalid_argument(
                "--site needs LAT,LON in degrees, north and east positive, such as 48.85,2.35, "
                "not " +
                quotedValue(value));
    } else if (name == "--site-name") {
        if (value.empty() || value.size() > 60 || value.front() == ' ' ||
            std::any_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
            throw std::invalid_argument("--site-name needs a name of 1 to 60 characters, not " +
                                        quotedValue(value));
        options.siteName = value;
    } else {  // --dpi
        const auto dpi = exactNumberOf<int>(value);
        if (!dpi || *dpi < lowestDpi || *dpi > highestDpi)
            throw std::invalid_argument("--dpi needs a whole number from " +
                                        std::to_string(lowestDpi) + " to " +
                                        std::to_string(highestDpi) + ", not " + quotedValue(value));
        options.dotsPerInch = *dpi;
    }
}

}  // namespace

ChartOptions parseChartOptions(const std::vector<std::string>& arguments) {
    ChartOptions options;
    bool haveMonth = false, local = false, offset = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
        } else if (name == "--version") {
            options.showVersion = true;
        } else if (name == "--red-spot") {
            // Its longitude, when given, starts with a figure and is no month YYYY-MM.
            options.redSpot = true;
            options.redSpotGiven.reset();
            const std::string* next = i + 1 < arguments.size() ? &arguments[i + 1] : nullptr;
            if (next && !next->empty() && std::isdigit(static_cast<unsigned char>((*next)[0])) &&
                !(next->size() == 7 && (*next)[4] == '-'))
                options.redSpotGiven = redSpotOfText(arguments[++i], 0);
        } else if (name == "--visible") {
            options.visible = true;
        } else if (name == "--local") {
            local = true;
            options.zone = {chart::DayZone::Kind::machine, 0};
        } else if (std::find(std::begin(valueOptions), std::end(valueOptions), name) !=
                   std::end(valueOptions)) {
            if (i + 1 == arguments.size())
                throw std::invalid_argument(name + " needs a value (see --help)");
            offset = offset || name == "--ut-offset";
            takeValue(options, name, arguments[++i]);
        } else if (name.size() > 1 && name[0] == '-') {
            throw std::invalid_argument("unknown option " + quotedValue(name) + " (see --help)");
        } else if (haveMonth) {
            throw std::invalid_argument("one month at a time, not also " + quotedValue(name));
        } else {
            takeMonth(options, name);
            haveMonth = true;
        }
    }
    if (local && offset) throw std::invalid_argument("give --local or --ut-offset, not both");
    if (!options.siteName.empty() && !options.site)
        throw std::invalid_argument("--site-name needs --site LAT,LON");
    if (options.showHelp || options.showVersion) return options;
    if (!haveMonth) throw std::invalid_argument("which month? YYYY-MM (see --help)");
    if (options.output.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "moonscope-%04d-%02d.pdf", options.year, options.month);
        options.output = name;
    }
    return options;
}

std::string chartSiteName(const ChartOptions& options) {
    if (!options.siteName.empty()) return options.siteName;
    char name[48];
    std::snprintf(name, sizeof name, "%.2f %c, %.2f %c", std::abs(options.site->latitudeDegrees),
                  options.site->latitudeDegrees < 0 ? 'S' : 'N',
                  std::abs(options.site->longitudeDegrees),
                  options.site->longitudeDegrees < 0 ? 'W' : 'E');
    return name;
}

std::string chartUsage() {
    return R"(Usage: moonscope-chart [options] YYYY-MM
Writes the month's chart of Jupiter's four large moons, a page to print: the days
running down, Jupiter a band in the middle, each moon a curve east and west of it,
and the month's transits, shadows, occultations and eclipses beside it.

  -o, --output FILE   the chart as FILE, a .pdf, .svg or .png (default
                      moonscope-YYYY-MM.pdf in the current folder)
  --paper a4|letter   the sheet (default: the locale's paper size, A4 where it
                      names none)
  --view west-left|east-left
                      west left on the sky as printed, as the program's Earth
                      view (the default), or east left; with a site the title
                      says which instruments show it there: north of Jupiter's
                      declination (most of the northern hemisphere) west left
                      is an inverting telescope's or a star diagonal's view and
                      east left that of binoculars or the eye, south of it (the
                      southern hemisphere) the other way round
  --site LAT,LON      where the chart is used from, named in the title: decimal
                      degrees, north and east positive (default: the home site
                      saved by moonscope-events --save-site)
  --site-name NAME    names the site in the title
  --visible           lists only the edges seen from the site: Jupiter 5 degrees
                      up or more, the Sun 6 below the horizon or more
  --red-spot [SPOT]   adds the Red Spot's transits of the central meridian (GRS)
                      to the table, SPOT as moonscope-events takes it:
                      LONGITUDE[@YYYY-MM-DD][,DRIFT] in System II degrees, or
                      without it the dated longitudes of
                      $XDG_CONFIG_HOME/moonscope/red-spot
  --moons precise|pinned
                      the moons by the precise ephemeris (the default), or by
                      the program's own model, as its forecast draws them
  --local             days by this computer's time zone, daylight saving included
  --ut-offset H       days at a fixed offset, UT = local time + H (5, -1, -5.5 or
                      -5:30); without either, days in UT
  --dpi N             a PNG's pixels to the inch of paper, 20 to 600 (default 150)
  --help              prints this help and ends
  --version           prints the version and ends

An option given twice takes its last value.
The home site is read from $XDG_CONFIG_HOME/moonscope/site (~/.config/moonscope/site).

Exit status: 0 when the chart is written, 1 when it could not be, 2 for a bad
command line (nothing is written then).
)";
}
