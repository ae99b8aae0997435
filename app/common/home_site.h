#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "events/site_altitude.h"

// The observer's home site, saved once and read by every program when no --site is given:
// a small text file of lines "site LAT,LON" and, when named, "name NAME".

struct HomeSite {
    events::Site site;
    std::string name;  // empty when none was given
};

// A site as --site and the file write it, "LAT,LON" in decimal degrees, north and east
// positive; nothing when it is not one.
std::optional<events::Site> siteOfText(std::string_view text);

// $XDG_CONFIG_HOME/moonscope/site, or ~/.config/moonscope/site where XDG_CONFIG_HOME is unset
// or empty; nothing when neither it nor HOME is set.
std::optional<std::filesystem::path> homeSitePath();

// A home site file that cannot be read or is not one. The message is one line naming the
// file and what is wrong.
struct HomeSiteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The saved site, or nothing when no file is there. Throws HomeSiteError.
std::optional<HomeSite> readHomeSite();

// Writes the site whole to homeSitePath(), making its folder; returns the file's path.
// Throws HomeSiteError when there is no path, OutputFileError when it cannot be written.
std::filesystem::path saveHomeSite(const HomeSite& home);

// The site as a header names it: "Berlin, latitude 52.5200, longitude 13.4000", or without
// a name from "latitude".
std::string siteNameOf(const HomeSite& home);
