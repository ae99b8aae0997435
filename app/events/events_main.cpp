// moonscope-events: the moons' transits, shadow transits, occultations and eclipses, their
// occultations and eclipses of one another, or their places a step apart.
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/common/home_site.h"
#include "app/common/option_table.h"
#include "app/common/print_whole.h"
#include "app/common/unusable_tz.h"
#include "app/events/events_formats.h"
#include "app/events/events_options.h"
#include "app/events/events_positions.h"
#include "events/event_listing.h"
#include "events/mutual_events.h"

int main(int argc, char** argv) {
    EventsOptions options;
    const long long now = std::time(nullptr);
    double fromUt = 0;
    try {
        options = parseEventsOptions({argv + 1, argv + argc}, readHomeSite);
        if (!options.showHelp && !options.showVersion && !options.saveSite) {
            fromUt = spanStartUt(options, now);
            resolveRedSpot(options, fromUt);
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "moonscope-events: " << e.what() << '\n';
        return 2;
    } catch (const RedSpotFileError& e) {
        std::cerr << "moonscope-events: " << e.what() << '\n';
        return 2;
    } catch (const HomeSiteError& e) {
        std::cerr << "moonscope-events: " << e.what() << '\n';
        return 2;
    }
    if (options.local && !options.showHelp && !options.showVersion)
        if (const auto tz = unusableTz()) {
            std::cerr << "moonscope-events: TZ " << quotedValue(*tz, '\'')
                      << " not understood, local times in UT\n";
            options.local = false;
            options.utOffsetMinutes = 0;
        }
    if (options.showHelp) return printWhole("moonscope-events", eventsUsage());
    if (options.showVersion)
        return printWhole("moonscope-events", "moonscope-events " MOONSCOPE_VERSION "\n");
    if (options.saveSite) {
        const HomeSite home{*options.site, options.siteName};
        try {
            const std::string path = saveHomeSite(home).string();
            return printWhole("moonscope-events",
                              "Saved " + siteNameOf(home) + " as the home site in " + path + '\n');
        } catch (const std::exception& e) {
            std::cerr << "moonscope-events: " << e.what() << '\n';
            return 1;
        }
    }
    if (options.positions)
        return printWhole("moonscope-events",
                          [&](std::ostream& out) { writePositions(out, options, fromUt); });
    const double toUt = spanEndUt(options, fromUt);
    // The format asked, each a call that writes it.
    const auto print = [&](const auto& text, const auto& csv, const auto& ics) {
        return printWhole("moonscope-events", [&](std::ostream& out) {
            switch (options.format) {
                case EventsFormat::text:
                    return text(out);
                case EventsFormat::csv:
                    return csv(out);
                case EventsFormat::ics:
                    return ics(out);
            }
        });
    };
    if (options.mutual) {
        const std::vector<events::MutualEvent> found = events::findMutualEvents(fromUt, toUt);
        return print([&](std::ostream& out) { writeMutualText(out, found, options, fromUt, toUt); },
                     [&](std::ostream& out) { writeMutualCsv(out, found, options); },
                     [&](std::ostream& out) { writeMutualCalendar(out, found, options, now); });
    }
    const events::EventSource found = events::searchedEvents(fromUt, toUt);
    return print([&](std::ostream& out) { writeEventsText(out, found, options, fromUt, toUt); },
                 [&](std::ostream& out) { writeEventsCsv(out, found, options, fromUt, toUt); },
                 [&](std::ostream& out) { writeEventsCalendar(out, found, options, now); });
}
