#include "app/common/home_site.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "app/common/exact_number.h"
#include "app/common/option_table.h"
#include "common/output_file.h"

namespace {

// A path whole, however long, as the user needs it to mend the file, a control character
// shown as '?' so that the message stays one line.
std::string shownPath(const std::filesystem::path& path) {
    std::string shown = path.string();
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
    throw HomeSiteError("the home site file " + shownPath(file) + ' ' + why);
}

}  // namespace

std::optional<events::Site> siteOfText(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = exactNumberOf<double>(text.substr(0, comma));
    const auto longitude = exactNumberOf<double>(text.substr(comma + 1));
    if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
        return std::nullopt;
    return events::Site{*latitude, *longitude};
}

std::optional<std::filesystem::path> homeSitePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return std::filesystem::path(config) / "moonscope" / "site";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "moonscope" / "site";
    return std::nullopt;
}

std::optional<HomeSite> readHomeSite() {
    const auto path = homeSitePath();
    if (!path) return std::nullopt;
    std::error_code absent;
    if (!std::filesystem::exists(*path, absent) && !absent) return std::nullopt;
    std::ifstream in(*path);
    if (!in) refuse(*path, std::string("cannot be read: ") + std::strerror(errno));
    std::optional<events::Site> site;
    std::string name, line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        const std::string at = "at line " + std::to_string(number);
        if (key == "site") {
            site = siteOfText(value);
            if (!site) refuse(*path, at + " has no site LAT,LON in degrees: " + quotedValue(value));
        } else if (key == "name") {
            if (value.empty()) refuse(*path, at + " has no name");
            name = value;
        } else {
            refuse(*path, at + " is not \"site LAT,LON\" or \"name NAME\": " + quotedValue(line));
        }
    }
    if (in.bad()) refuse(*path, std::string("cannot be read: ") + std::strerror(errno));
    if (!site) refuse(*path, "has no line \"site LAT,LON\"");
    return HomeSite{*site, name};
}

std::filesystem::path saveHomeSite(const HomeSite& home) {
    const auto path = homeSitePath();
    if (!path)
        throw HomeSiteError("no folder for the home site: neither XDG_CONFIG_HOME nor HOME is set");
    std::error_code failed;
    std::filesystem::create_directories(path->parent_path(), failed);
    if (failed)
        throw HomeSiteError("cannot make " + shownPath(path->parent_path()) + ": " +
                            failed.message());
    char site[64];
    // Six decimals keep a site to a tenth of a metre, and read back the same.
    std::snprintf(site, sizeof site, "site %.6f,%.6f\n", home.site.latitudeDegrees,
                  home.site.longitudeDegrees);
    OutputFile file(*path);
    file.write(
        "# The home site of the moonscope programs: latitude,longitude in degrees\n"
        "# (north and east positive), and its name.\n");
    file.write(site);
    if (!home.name.empty()) file.write("name " + home.name + '\n');
    file.commit();
    return *path;
}

std::string siteNameOf(const HomeSite& home) {
    char coordinates[80];
    std::snprintf(coordinates, sizeof coordinates, "latitude %.4f, longitude %.4f",
                  home.site.latitudeDegrees, home.site.longitudeDegrees);
    return home.name.empty() ? coordinates : home.name + ", " + coordinates;
}
