#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common/home_site.h"
#include "app/events/red_spot_option.h"
#include "events/event_listing.h"
#include "events/site_altitude.h"

enum class EventsFormat { text, csv, ics };

// The command line of moonscope-events.
struct EventsOptions {
    bool showHelp = false;
    bool showVersion = false;
    std::optional<double> fromUt;  // Julian day, UT; now when not given
    // --from tonight, today or tomorrow: the span from now's night, or from the local date's
    // midnight (its noon with --nights), in local times.
    enum class Relative { none, tonight, today, tomorrow } fromRelative = Relative::none;
    int days = 7;
    bool daysGiven = false;
    std::optional<int> nights;           // the span as whole nights, noon to noon, instead of days
    bool local = false;                  // local times by the zone's rules (TZ)
    std::optional<int> utOffsetMinutes;  // local times at this fixed offset: UT = local + it
    std::optional<events::Site> site;
    std::string siteName;   // --site-name, or the saved site's name
    bool homeSite = false;  // the site is the saved one, no --site being given
    bool saveSite = false;  // saves --site as the home site instead of listing
    bool visible = false;
    double jupiterAbove = 5, sunBelow = -6;  // degrees of altitude, for --visible
    bool altitudesGiven = false;             // either of them given
    EventsFormat format = EventsFormat::text;
    bool all = false;                 // the edges that cannot be seen too, marked
    bool edges = false;               // the text a line an edge instead of a phenomenon
    std::optional<int> alarmMinutes;  // a calendar's reminder this long before each event
    bool positions = false;           // the moons' places a step apart instead of events
    std::optional<int> stepMinutes;   // of the positions; 60 when not given
    bool mutual = false;              // the moons' mutual occultations and eclipses instead
    // The Red Spot's transits with the events: asked by --red-spot, its longitude given there
    // or read from the user's file by resolveRedSpot.
    bool redSpot = false;
    std::optional<RedSpotGiven> redSpotGiven;
};

// The arguments after the program's name, the saved site (read by readHome, called only
// when one is needed) standing for --site when none is given. Throws std::invalid_argument
// with a one-line message naming the option or value that is not valid, and what readHome
// throws.
using HomeSiteReader = std::optional<HomeSite> (*)();
EventsOptions parseEventsOptions(const std::vector<std::string>& arguments,
                                 HomeSiteReader readHome = nullptr);

// The UT Julian day of a date and time as --from takes it: YYYY-MM-DD, YYYY-MM-DDTHH:MM or
// YYYY-MM-DDTHH:MM:SS.
std::optional<double> parseUtMoment(const std::string& text);

// The span's start as a UT Julian day: --from, or else the clock's moment now; with nights,
// the noon that starts the first. Throws std::invalid_argument with a one-line message unless
// the whole span lies within 1600 to 2400, the years the ephemeris is checked over, however
// its start was given.
double spanStartUt(const EventsOptions& options, long long now);

// The span's end: its days after the start, or the noon that ends its last night.
double spanEndUt(const EventsOptions& options, double fromUt);

// The bounds of those years.
inline constexpr double firstUtServed = 2305447.5;  // 1600-01-01 00:00
inline constexpr double endUtServed = 2598007.5;    // 2401-01-01 00:00

// Makes the Red Spot's longitude of --red-spot whole for a span starting at fromUt: one given
// without a date counts as measured then; none given is read from the user's file. Throws
// std::invalid_argument saying where observers publish it when there is neither, and
// RedSpotFileError.
void resolveRedSpot(EventsOptions& options, double fromUt);

// What the listing is asked for on the command line.
events::ListingOptions listingOptionsOf(const EventsOptions& options);

// What --help prints.
std::string eventsUsage();
