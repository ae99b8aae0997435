#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "events/red_spot.h"

// The Red Spot's longitude as the user gives it: on the command line as
// LONGITUDE[@YYYY-MM-DD][,DRIFT] (System II degrees, the UT date it was measured, its drift in
// degrees a month of 30 days), or in the configuration file beside the home site's, lines
// "YYYY-MM-DD LONGITUDE [source]" in order of date.
struct RedSpotGiven {
    events::RedSpotLongitude longitude;
    bool dated = false;  // a date is given for the last measurement
    std::string source;  // the last line's source, or empty
    std::string from;    // "--red-spot", or the file's path
};

// The command line's value. Throws std::invalid_argument with a one-line message; without a
// date the longitude counts as measured at measuredUt.
RedSpotGiven redSpotOfText(const std::string& text, double measuredUt);

// The file red-spot beside the home site file.
std::optional<std::filesystem::path> redSpotPath();

// A Red Spot file that cannot be read or is not one; the message is one line naming the file.
struct RedSpotFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file's measurements, or nothing when there is no file. Throws RedSpotFileError.
std::optional<RedSpotGiven> readRedSpotFile();

// The longitude --red-spot asks for, for a span starting at fromUt: the one given, counted as
// measured then when it has no date, or else the user's file's. Throws std::invalid_argument
// saying where observers publish it when there is neither, and RedSpotFileError.
RedSpotGiven resolvedRedSpot(std::optional<RedSpotGiven> given, double fromUt);

// Where observers publish the Red Spot's current longitude, for a user who gave none.
extern const char* const redSpotPublished;

// The header's line: the longitude, its date and source, and a warning when it was measured
// more than 60 days before the span's start.
std::string redSpotHeading(const RedSpotGiven& given, double fromUt);
