// moonscope-events: the moons' transits, shadow transits, occultations and eclipses.
#include <ctime>
#include <iostream>
#include <stdexcept>

#include "app/common/option_table.h"
#include "app/common/print_whole.h"
#include "app/common/unusable_tz.h"
#include "app/event_listing.h"
#include "app/events/events_formats.h"
#include "app/events/events_options.h"
#include "events/event_search.h"

int main(int argc, char** argv) {
    EventsOptions options;
    const std::time_t now = std::time(nullptr);
    double fromUt = 0;
    try {
        options = parseEventsOptions({argv + 1, argv + argc});
        if (!options.showHelp && !options.showVersion) fromUt = spanStartUt(options, now);
    } catch (const std::invalid_argument& e) {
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
    std::string output;
    if (options.showHelp) {
        output = eventsUsage();
    } else if (options.showVersion) {
        output = "moonscope-events " MOONSCOPE_VERSION "\n";
    } else {
        const double toUt = fromUt + options.days;
        const std::vector<ListedEvent> listed =
            listEvents(events::findEvents(fromUt, toUt), options);
        switch (options.format) {
            case EventsFormat::text:
                output = eventsText(listed, options, fromUt, toUt);
                break;
            case EventsFormat::csv:
                output = eventsCsv(listed, options, fromUt, toUt);
                break;
            case EventsFormat::ics:
                output = eventsCalendar(listed, options, now);
                break;
        }
    }
    return printWhole("moonscope-events", output);
}
