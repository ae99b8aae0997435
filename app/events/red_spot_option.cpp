#include "app/events/red_spot_option.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "app/common/exact_number.h"
#include "app/common/home_site.h"
#include "app/common/option_table.h"
#include "app/events/events_formats.h"
#include "app/events/events_options.h"
#include "events/event_times.h"

namespace {

constexpr double daysAMonth = 30;
// An observer's figure older than this has likely drifted by a few degrees, minutes of time.
constexpr double staleDays = 60;

std::optional<double> longitudeOf(const std::string& text) {
    const auto degrees = exactNumberOf<double>(text);
    if (!degrees || *degrees < 0 || *degrees >= 360) return std::nullopt;
    return degrees;
}

std::optional<double> dateOfText(const std::string& text) {
    return text.size() == 10 ? parseUtMoment(text) : std::nullopt;
}

std::string fixed(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

const char* const redSpotPublished =
    "observers publish the Red Spot's current System II longitude: JUPOS (jupos.org), the "
    "British Astronomical Association's and ALPO's Jupiter sections, and the astronomy "
    "magazines";

RedSpotGiven redSpotOfText(const std::string& text, double measuredUt) {
    const auto refuse = [&] {
        throw std::invalid_argument(
            "--red-spot needs LONGITUDE[@YYYY-MM-DD][,DRIFT]: System II degrees from 0 to 360, "
            "the UT date measured, degrees a month, not " +
            quotedValue(text));
    };
    const std::size_t comma = text.find(','), at = text.find('@');
    if (at != std::string::npos && comma != std::string::npos && comma < at) refuse();
    const std::string longitude = text.substr(0, std::min(at, comma));
    RedSpotGiven given;
    given.from = "--red-spot";
    const auto degrees = longitudeOf(longitude);
    if (!degrees) refuse();
    double ut = measuredUt;
    if (at != std::string::npos) {
        const auto date = dateOfText(
            text.substr(at + 1, comma == std::string::npos ? std::string::npos : comma - at - 1));
        if (!date) refuse();
        ut = *date;
        given.dated = true;
    }
    if (comma != std::string::npos) {
        // With the sign the heading writes it with, "+3", but one sign only.
        std::string_view driftText = std::string_view(text).substr(comma + 1);
        if (driftText.starts_with('+') && driftText.find_first_of("+-", 1) != 1)
            driftText.remove_prefix(1);
        const auto drift = exactNumberOf<double>(driftText);
        if (!drift || std::abs(*drift) > 90) refuse();
        given.longitude.driftDegreesPerDay = *drift / daysAMonth;
    }
    given.longitude.measured = {{ut, *degrees}};
    return given;
}

std::optional<std::filesystem::path> redSpotPath() {
    const auto site = homeSitePath();
    if (!site) return std::nullopt;
    return site->parent_path() / "red-spot";
}

std::optional<RedSpotGiven> readRedSpotFile() {
    const auto path = redSpotPath();
    if (!path) return std::nullopt;
    std::error_code absent;
    if (!std::filesystem::exists(*path, absent) && !absent) return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        throw RedSpotFileError("the Red Spot file " + path->string() + ' ' + why);
    };
    std::ifstream in(*path);
    if (!in) refuse(std::string("cannot be read: ") + std::strerror(errno));
    RedSpotGiven given;
    given.from = path->string();
    given.dated = true;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::string at = "at line " + std::to_string(number);
        const std::size_t blank = line.find(' ');
        const auto date = dateOfText(line.substr(0, blank));
        if (!date) refuse(at + " has no date YYYY-MM-DD: " + quotedValue(line));
        const std::size_t end = blank == std::string::npos ? blank : line.find(' ', blank + 1);
        const auto degrees = blank == std::string::npos
                                 ? std::nullopt
                                 : longitudeOf(line.substr(blank + 1, end - blank - 1));
        if (!degrees) refuse(at + " has no longitude from 0 to 360: " + quotedValue(line));
        if (!given.longitude.measured.empty() && *date <= given.longitude.measured.back().ut)
            refuse(at + " is not later than the line before it");
        given.longitude.measured.push_back({*date, *degrees});
        given.source = end == std::string::npos ? "" : line.substr(end + 1);
    }
    if (given.longitude.measured.empty()) refuse("has no line YYYY-MM-DD LONGITUDE [source]");
    return given;
}

RedSpotGiven resolvedRedSpot(std::optional<RedSpotGiven> given, double fromUt) {
    if (given) {
        if (!given->dated) given->longitude.measured[0].ut = fromUt;
        return *given;
    }
    given = readRedSpotFile();
    if (!given)
        throw std::invalid_argument(
            "--red-spot needs the Red Spot's System II longitude, as --red-spot "
            "LONGITUDE[@YYYY-MM-DD][,DRIFT] or in " +
            (redSpotPath() ? redSpotPath()->string() : std::string("the file red-spot")) +
            " (lines YYYY-MM-DD LONGITUDE [source]); " + redSpotPublished);
    return *given;
}

std::string redSpotHeading(const RedSpotGiven& given, double fromUt) {
    const events::RedSpotLongitude::Measured& last = given.longitude.measured.back();
    const std::string date = events::isoUtOf(events::unixSecondsOf(last.ut)).substr(0, 10);
    std::string heading =
        "GRS the Red Spot on the central meridian, at System II " + fixed(last.degrees, "%.1f");
    if (given.dated) heading += " measured " + date;
    if (!given.source.empty()) heading += " (" + given.source + ')';
    if (given.longitude.driftDegreesPerDay != 0)
        heading += ", drifting " + fixed(given.longitude.driftDegreesPerDay * daysAMonth, "%+.1f") +
                   " degrees a month";
    if (given.longitude.measured.size() > 1) heading += ", as " + given.from + " gives it";
    // Lines of a terminal's width, broken after a comma.
    for (std::size_t start = 0; heading.size() - start > 80;) {
        const std::size_t comma = heading.rfind(", ", start + 80);
        if (comma == std::string::npos || comma <= start) break;
        heading.replace(comma, 2, ",\n");
        start = comma + 2;
    }
    heading += '\n';
    if (given.dated && last.ut < fromUt - staleDays)
        heading += "Measured " + fixed(std::floor(fromUt - last.ut), "%.0f") +
                   " days before the span's start (" + date + "): the spot may have drifted.\n";
    return heading;
}

std::vector<events::ListedEdge> listedRedSpotTransits(const EventsOptions& options, double fromUt,
                                                      double toUt) {
    std::vector<events::ListedEdge> listed;
    if (!options.redSpotGiven) return listed;
    const events::ListingOptions listing = listingOptionsOf(options);
    for (const double ut :
         events::findRedSpotTransits(options.redSpotGiven->longitude, fromUt, toUt))
        if (const events::ListedEdge edge = events::listMoment(ut, true, listing); edge.shown)
            listed.push_back(edge);
    return listed;
}
