// moonscope-tonight.js: the events of a span on the page, written as moonscope-events writes
// them for the same options, in a module of its own that the page loads beside the screens.
// Local times are the browser's zone's and the clock the browser's, both read from
// JavaScript's Date, so that any year of 1600-2400 is listed as natively.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/events/events_formats.h"
#include "app/events/events_options.h"
#include "app/events/ics_writer.h"
#include "events/event_listing.h"
#include "events/mutual_events.h"

namespace {

// The ordinary list, then the moons' events of one another when the span has any.
std::string listing(const std::vector<std::string>& arguments) {
    const EventsOptions options = parseEventsOptions(arguments);
    const long long now = static_cast<long long>(std::floor(emscripten_date_now() / 1000));
    const double fromUt = spanStartUt(options, now);
    const double toUt = spanEndUt(options, fromUt);
    std::ostringstream out;
    const events::EventSource found = events::searchedEvents(fromUt, toUt);
    const std::vector<events::MutualEvent> mutual = events::findMutualEvents(fromUt, toUt);
    if (options.format == EventsFormat::ics) {
        // One calendar for both, the ordinary events first, by our writer.
        writeIcsCalendar(out, [&](const CalendarSink& add) {
            addEventsEntries(found, options, now, add);
            addMutualEntries(mutual, options, now, add);
        });
    } else if (options.format == EventsFormat::csv) {
        writeEventsCsv(out, found, options, fromUt, toUt);
        if (!mutual.empty()) writeMutualCsv(out << '\n', mutual, options);
    } else {
        writeEventsText(out, found, options, fromUt, toUt);
        if (!mutual.empty()) writeMutualText(out << '\n', mutual, options, fromUt, toUt);
    }
    return out.str();
}

}  // namespace

// The options one a line, as moonscope-events takes them; the answer is the status, 0 or 2
// for options refused, on the first line and the listing or the reason after it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* listEvents(const char* optionLines) {
    static std::string answer;
    std::vector<std::string> arguments;
    std::istringstream lines(optionLines);
    for (std::string line; std::getline(lines, line);) arguments.push_back(line);
    try {
        answer = "0\n" + listing(arguments);
    } catch (const std::invalid_argument& e) {
        answer = std::string("2\n") + e.what();
    }
    return answer.c_str();
}
