#include "app/events/events_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "app/common/exact_number.h"
#include "app/common/option_table.h"
#include "app/events/events_nights.h"
#include "core/ut_offset.h"
#include "events/civil_time.h"
#include "events/event_times.h"

namespace {

[[noreturn]] void refuse(std::string_view option, std::string_view needs,
                         const std::string& value) {
    throw std::invalid_argument(std::string(option) + " needs " + std::string(needs) + ", not " +
                                quotedValue(value));
}

double degreesOf(std::string_view option, const std::string& value, double limit) {
    const auto degrees = exactNumberOf<double>(value);
    if (!degrees || std::fabs(*degrees) > limit)
        refuse(option,
               "degrees from -" + std::to_string(int(limit)) + " to " + std::to_string(int(limit)),
               value);
    return *degrees;
}

void takeFrom(EventsOptions& options, const std::string& value) {
    using Relative = EventsOptions::Relative;
    options.fromRelative = value == "tonight"    ? Relative::tonight
                           : value == "today"    ? Relative::today
                           : value == "tomorrow" ? Relative::tomorrow
                                                 : Relative::none;
    options.fromUt = options.fromRelative == Relative::none ? parseUtMoment(value) : std::nullopt;
    if (!options.fromUt && options.fromRelative == Relative::none)
        refuse("--from",
               "tonight, today, tomorrow or a UT date YYYY-MM-DD, YYYY-MM-DDTHH:MM or "
               "YYYY-MM-DDTHH:MM:SS",
               value);
}

void takeNights(EventsOptions& options, const std::string& value) {
    options.nights = wholeNumberOf("--nights", value, 1, 36525, "a number of nights");
}

void takeDays(EventsOptions& options, const std::string& value) {
    options.days = wholeNumberOf("--days", value, 1, 36525, "a number of days");
    options.daysGiven = true;
}

void takeStep(EventsOptions& options, const std::string& value) {
    options.stepMinutes = wholeNumberOf("--step", value, 1, 1440, "a number of minutes");
}

void takeUtOffset(EventsOptions& options, const std::string& value) {
    const auto hours = value.empty() ? std::nullopt : parseUtOffset(value);
    if (!hours) refuse("--ut-offset", "hours such as 5, -1, -5.5 or -5:30", value);
    options.utOffsetMinutes = int(std::lround(*hours * 60));
}

void takeSite(EventsOptions& options, const std::string& value) {
    options.site = siteOfText(value);
    if (!options.site)
        refuse("--site", "LAT,LON in degrees, north and east positive, such as 48.85,2.35", value);
}

void takeSiteName(EventsOptions& options, const std::string& value) {
    // The name is one line of the site file and of a header.
    const bool control = std::any_of(value.begin(), value.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (value.empty() || value.size() > 60 || control || value.front() == ' ')
        refuse("--site-name", "a name of 1 to 60 characters on one line", value);
    options.siteName = value;
}

void takeAlarm(EventsOptions& options, const std::string& value) {
    options.alarmMinutes = wholeNumberOf("--alarm", value, 0, 10080, "a number of minutes");
}

void takeFormat(EventsOptions& options, const std::string& value) {
    if (value == "text")
        options.format = EventsFormat::text;
    else if (value == "csv")
        options.format = EventsFormat::csv;
    else if (value == "ics")
        options.format = EventsFormat::ics;
    else
        refuse("--format", "text, csv or ics", value);
}

// One line an option: its name, its value's name, what --help says of it, what it sets.
const Option<EventsOptions> options[] = {
    {"--from", "DATE",
     "the span's start in UT, YYYY-MM-DD, YYYY-MM-DDTHH:MM or\n"
     "YYYY-MM-DDTHH:MM:SS (default now); or tonight (the night\n"
     "under way or to come), today or tomorrow (from local\n"
     "midnight, or that date's night), in local times",
     takeFrom},
    {"--days", "N", "the span's length in days, 1 to 36525 (default 7)", takeDays},
    {"--nights", "N",
     "the span as N nights instead, each from local noon to\n"
     "noon, with the Sun's and Jupiter's rising and setting",
     takeNights},
    {"--local", "",
     "also gives local times, each in the offset of the time\n"
     "zone (TZ) at its moment, daylight saving included",
     [](EventsOptions& o, const std::string&) { o.local = true; }},
    {"--ut-offset", "H",
     "gives local times at a fixed offset instead:\n"
     "UT = local time + H (5, -1, -5.5 or -5:30)",
     takeUtOffset},
    {"--site", "LAT,LON",
     "adds Jupiter's and the Sun's altitudes there; decimal\n"
     "degrees, north and east positive (default the home\n"
     "site, see --save-site)",
     takeSite},
    {"--site-name", "NAME", "names the site in the headers and the calendar", takeSiteName},
    {"--save-site", "",
     "saves --site and --site-name as the home site, taken\n"
     "when no --site is given, and ends; the file is\n"
     "$XDG_CONFIG_HOME/moonscope/site (~/.config/moonscope/site)",
     [](EventsOptions& o, const std::string&) { o.saveSite = true; }},
    {"--visible", "",
     "keeps only what is seen from the site: Jupiter above\n"
     "and the Sun below the altitudes that follow",
     [](EventsOptions& o, const std::string&) { o.visible = true; }},
    {"--jupiter-above", "DEG", "Jupiter's least altitude for --visible (default 5)",
     [](EventsOptions& o, const std::string& v) {
         o.jupiterAbove = degreesOf("--jupiter-above", v, 90);
         o.altitudesGiven = true;
     }},
    {"--sun-below", "DEG", "the Sun's greatest altitude for --visible (default -6)",
     [](EventsOptions& o, const std::string& v) {
         o.sunBelow = degreesOf("--sun-below", v, 90);
         o.altitudesGiven = true;
     }},
    {"--format", "F", "text (default), csv or ics (iCalendar)", takeFormat},
    {"--all", "",
     "keeps the edges that cannot be seen, marked: an\n"
     "occultation's while the moon is eclipsed, an eclipse's\n"
     "while it is behind Jupiter",
     [](EventsOptions& o, const std::string&) { o.all = true; }},
    {"--alarm", "MINUTES",
     "gives each calendar event a reminder this long before\n"
     "it, 0 to 10080 (with --format ics)",
     takeAlarm},
    {"--edges", "",
     "lists each edge on a line of its own in the text, not\n"
     "each phenomenon once with its start, end and length",
     [](EventsOptions& o, const std::string&) { o.edges = true; }},
    {"--positions", "",
     "lists instead each moon's place a step apart: its\n"
     "offsets from Jupiter's centre as seen from the Earth",
     [](EventsOptions& o, const std::string&) { o.positions = true; }},
    {"--step", "MINUTES", "the positions' step, 1 to 1440 (default 60)", takeStep},
    {"--mutual", "",
     "lists the moons' occultations and eclipses of one\n"
     "another instead, which happen in a season every six years",
     [](EventsOptions& o, const std::string&) { o.mutual = true; }},
    {"--red-spot", "[SPOT]",
     "adds the Red Spot's transits of the central meridian\n"
     "(GRS); SPOT is LONGITUDE[@DATE][,DRIFT]: System II\n"
     "degrees, measured on DATE (YYYY-MM-DD, UT), drifting\n"
     "DRIFT degrees a month; without SPOT, the longitudes of\n"
     "$XDG_CONFIG_HOME/moonscope/red-spot, lines\n"
     "YYYY-MM-DD LONGITUDE [source], joined by straight lines",
     [](EventsOptions& o, const std::string& v) {
         o.redSpot = true;
         o.redSpotGiven.reset();
         if (!v.empty()) o.redSpotGiven = redSpotOfText(v, 0);
     }},
    {"--version", "", "prints the version and ends",
     [](EventsOptions& o, const std::string&) { o.showVersion = true; }},
    {"--help", "", "prints this help and ends",
     [](EventsOptions& o, const std::string&) { o.showHelp = true; }},
};

}  // namespace

std::optional<double> parseUtMoment(const std::string& text) {
    // Exactly YYYY-MM-DD, or that and THH:MM, or that and :SS.
    if (text.size() != 10 && text.size() != 16 && text.size() != 19) return std::nullopt;
    const std::string_view shape = std::string_view("dddd-dd-ddTdd:dd:dd").substr(0, text.size());
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != shape[i])
            return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t length) {
        return std::stoi(text.substr(at, length));
    };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = text.size() > 10 ? field(11, 2) : 0,
              minute = text.size() > 10 ? field(14, 2) : 0,
              second = text.size() > 16 ? field(17, 2) : 0;
    if (month < 1 || month > 12) return std::nullopt;
    const long long seconds = events::secondsOfCivil(year, month, day, hour, minute, second);
    // A day or an hour out of range would be carried into the next; such a date is refused.
    const events::CivilTime t = events::civilTimeOf(seconds);
    if (t.year != year || t.month != month || t.day != day || t.hour != hour ||
        t.minute != minute || t.second != second)
        return std::nullopt;
    return events::utOfUnixSeconds(seconds);
}

EventsOptions parseEventsOptions(const std::vector<std::string>& arguments,
                                 HomeSiteReader readHome) {
    EventsOptions result;
    takeOptions<EventsOptions>(options, arguments, result);
    if ((result.saveSite || !result.siteName.empty()) && !result.site)
        throw std::invalid_argument("--save-site and --site-name need --site LAT,LON");
    if (result.saveSite) return result;
    if (!result.site && !result.positions && readHome)
        if (const std::optional<HomeSite> home = readHome()) {
            result.site = home->site;
            result.siteName = home->name;
            result.homeSite = true;
        }
    if (result.visible && !result.site)
        throw std::invalid_argument("--visible needs --site LAT,LON or a saved site (see --help)");
    // Without a site there are no altitudes for them to judge.
    if (result.altitudesGiven && !result.site)
        throw std::invalid_argument(
            "--jupiter-above and --sun-below need --site LAT,LON or a saved site (see --help)");
    if (result.local && result.utOffsetMinutes)
        throw std::invalid_argument("give --local or --ut-offset, not both");
    if (result.nights && result.daysGiven)
        throw std::invalid_argument("give --days or --nights, not both");
    if (result.fromRelative != EventsOptions::Relative::none) {
        // Tonight is the local one: by TZ unless an offset is given.
        if (!result.utOffsetMinutes) result.local = true;
        if (result.fromRelative == EventsOptions::Relative::tonight && !result.daysGiven &&
            !result.nights)
            result.nights = 1;
    }
    if (result.mutual && result.positions)
        throw std::invalid_argument("--mutual lists events, --positions places: give one");
    if (result.redSpot && (result.mutual || result.positions))
        throw std::invalid_argument("--red-spot goes with the moons' events, not " +
                                    std::string(result.mutual ? "--mutual" : "--positions"));
    if (result.mutual && result.edges)
        throw std::invalid_argument("--mutual lists each event once: --edges is not for it");
    if (result.alarmMinutes && result.format != EventsFormat::ics)
        throw std::invalid_argument("--alarm is a calendar's reminder: give --format ics");
    if (result.stepMinutes && !result.positions)
        throw std::invalid_argument("--step is the step of --positions (see --help)");
    // The positions are in UT, for no site, and have no events to keep or mark.
    if (result.positions && (result.format == EventsFormat::ics || result.local ||
                             result.utOffsetMinutes || result.site || result.all || result.edges ||
                             result.nights || result.fromRelative != EventsOptions::Relative::none))
        throw std::invalid_argument(
            "--positions takes --from DATE, --days, --step and --format text or csv only");
    if (result.fromUt) spanStartUt(result, 0);
    return result;
}

namespace {

// The start of the span, as seconds since 1970: a night's noon, a local midnight or a moment.
long long startSecondsOf(const EventsOptions& options, long long now) {
    using Relative = EventsOptions::Relative;
    if (options.fromRelative == Relative::tonight) return nightStartOf(now, options);
    if (options.fromRelative == Relative::none) {
        if (!options.nights) return options.fromUt ? events::unixSecondsOf(*options.fromUt) : now;
        if (!options.fromUt) return nightStartOf(now, options);
    }
    // A date: today's or tomorrow's local one, or --from's as written, in UT.
    const events::CivilTime t = options.fromUt
                                    ? events::civilTimeOf(events::unixSecondsOf(*options.fromUt))
                                    : localTimeOf(now, options);
    const int day = t.day + (options.fromRelative == Relative::tomorrow ? 1 : 0);
    return localMomentOf(t.year, t.month, day, options.nights ? 12 : 0, options);
}

}  // namespace

double spanEndUt(const EventsOptions& options, double fromUt) {
    if (!options.nights) return fromUt + options.days;
    long long noon = events::unixSecondsOf(fromUt);
    for (int n = 0; n < *options.nights; ++n) noon = nextNightStartOf(noon, options);
    return events::utOfUnixSeconds(noon);
}

double spanStartUt(const EventsOptions& options, long long now) {
    // Far dates are refused before the local zone is asked of them.
    const double asked = options.fromUt.value_or(events::utOfUnixSeconds(now));
    const double fromUt = asked < firstUtServed - 2 || asked > endUtServed + 2
                              ? asked
                              : events::utOfUnixSeconds(startSecondsOf(options, now));
    // A night can be an hour longer than a day.
    const double span = options.nights ? *options.nights + 1.0 / 24 : options.days;
    if (fromUt >= firstUtServed && fromUt + span <= endUtServed) return fromUt;
    if (options.fromUt)
        throw std::invalid_argument(
            "--from and --days or --nights must keep the span within 1600 to 2400");
    const events::CivilTime t = events::civilTimeOf(now);
    char date[32];
    std::snprintf(date, sizeof date, "%d-%02d-%02d", t.year, t.month, t.day);
    throw std::invalid_argument(std::string("the clock's date, ") + date +
                                ", and --days or --nights must keep the span within 1600 "
                                "to 2400 "
                                "(see --from)");
}

void resolveRedSpot(EventsOptions& options, double fromUt) {
    if (options.redSpot) options.redSpotGiven = resolvedRedSpot(options.redSpotGiven, fromUt);
}

events::ListingOptions listingOptionsOf(const EventsOptions& options) {
    return {options.local,        options.utOffsetMinutes, options.site, options.visible,
            options.jupiterAbove, options.sunBelow,        options.all};
}

std::string eventsUsage() {
    std::string usage =
        "Usage: moonscope-events [options]\n"
        "Lists the transits, shadow transits, occultations and eclipses of Jupiter's four\n"
        "large moons over a span of days, with times in UT to the second of the geometry;\n"
        "with --mutual, their occultations and eclipses of one another instead, and with\n"
        "--positions, each moon's place a step apart.\n\n";
    constexpr std::size_t helpColumn = 23;
    usage += optionsHelp<EventsOptions>(options, helpColumn);
    usage +=
        "\nAn option given twice takes its last value.\n"
        "\nCodes: I Io, II Europa, III Ganymede, IV Callisto; Tr transit, Sh shadow\n"
        "transit, Oc occultation, Ec eclipse; I/E ingress/egress, D/R disappearance/\n"
        "reappearance.\n\n"
        "Exit status: 0 on success, 1 when the output cannot be written, 2 for a bad\n"
        "command line.\n";
    return usage;
}
