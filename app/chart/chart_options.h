#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/events/red_spot_option.h"
#include "chart/day_bands.h"
#include "chart/page_layout.h"
#include "chart/paper.h"
#include "chart/write_chart.h"
#include "events/site_altitude.h"

// The command line of moonscope-chart.
struct ChartOptions {
    int year = 0, month = 0;
    std::filesystem::path output;  // moonscope-YYYY-MM.pdf unless given
    chart::ChartFormat format = chart::ChartFormat::pdf;
    std::optional<chart::Paper> paper;  // absent: the locale's
    chart::View view = chart::View::westLeft;
    bool pinnedMoons = false;  // the program's own model instead of the precise one
    chart::DayZone zone;
    int dotsPerInch = 150;                     // for a PNG
    std::optional<events::Site> site;          // --site, or the saved one that main reads
    std::string siteName;                      // --site-name, or the saved site's
    bool homeSite = false;                     // the site is the saved one
    bool visible = false;                      // the table keeps only the edges seen from the site
    bool redSpot = false;                      // the Red Spot's transits in the table
    std::optional<RedSpotGiven> redSpotGiven;  // its longitude as given, else the user's file's
    bool showHelp = false;
    bool showVersion = false;
};

// The arguments after the program's name. Throws std::invalid_argument with a one-line
// message for anything that is not a valid command line.
ChartOptions parseChartOptions(const std::vector<std::string>& arguments);

// The site as the page names it: its name, or "52.52 N, 13.40 E".
std::string chartSiteName(const ChartOptions& options);

// What --help prints.
std::string chartUsage();
