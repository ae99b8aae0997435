#include "app/events/calendar_entries.h"

#include <cstdio>

#include "app/events/events_nights.h"
#include "events/event_times.h"
#include "events/event_words.h"
#include "events/mutual_listing.h"
#include "events/rise_set.h"

using events::codeOf;
using events::ListedEdge;
using events::ListedEvent;
using events::moonNameOf;
using events::unixSecondsOf;

const char* const calendarProductId =
    "-//Moonscope Plotter//moonscope-events " MOONSCOPE_VERSION "//EN";

namespace {

std::string summaryOf(const events::Event& event) {
    static const char* const summaries[] = {" crosses Jupiter", "'s shadow on Jupiter",
                                            " behind Jupiter", " in Jupiter's shadow"};
    return moonNameOf(event.moon) + summaries[int(event.phenomenon)];
}

// A moment in UT, and in local time too when local times are asked.
std::string momentOf(const ListedEdge& edge) {
    const long long seconds = unixSecondsOf(edge.ut);
    return events::isoUtOf(seconds) +
           (edge.localOffsetSeconds
                ? " (" + events::isoLocalOf(seconds, *edge.localOffsetSeconds) + " local)"
                : "");
}

std::string edgeLineOf(const ListedEvent& listed, bool start) {
    const ListedEdge& edge = start ? listed.start : listed.end;
    std::string line = codeOf(listed.event, start) + ' ' + momentOf(edge) + ": " +
                       events::wordsOf(listed.event, start);
    if (!edge.seen) line += "; not seen, as " + events::unseenReasonOf(listed.event);
    if (edge.jupiterAltitude) {
        char altitudes[96];
        std::snprintf(altitudes, sizeof altitudes, "; Jupiter %.1f\u00b0 high, the Sun %.1f\u00b0",
                      *edge.jupiterAltitude, *edge.sunAltitude);
        line += altitudes;
        if (!edge.visible) line += ", not in view";
    }
    return line + ".";
}

// An entry's fields that come of the options alone: the site it is placed at, named by it,
// and the reminder.
CalendarEntry entryOf(const EventsOptions& options, std::string uid, long long nowSeconds,
                      long long start, long long end, std::string summary,
                      std::string description) {
    CalendarEntry entry{
        std::move(uid),      nowSeconds, start, end, std::move(summary), std::move(description), {},
        options.alarmMinutes};
    if (options.site) {
        char coordinates[64];
        std::snprintf(coordinates, sizeof coordinates, "%.4f, %.4f", options.site->latitudeDegrees,
                      options.site->longitudeDegrees);
        entry.place = CalendarPlace{options.siteName.empty() ? coordinates : options.siteName,
                                    options.site->latitudeDegrees, options.site->longitudeDegrees};
    }
    return entry;
}

}  // namespace

void addEventsEntries(const events::EventSource& source, const EventsOptions& options,
                      long long nowSeconds, const CalendarSink& add) {
    events::listEvents(source, listingOptionsOf(options), [&](const ListedEvent& e) {
        const long long start = unixSecondsOf(e.start.ut), end = unixSecondsOf(e.end.ut);
        // The same phenomenon keeps its UID in every file, so that a calendar updates it.
        std::string uid = moonNameOf(e.event.moon) + '-' +
                          events::phenomenonNameOf(e.event.phenomenon) + '-' +
                          events::compactUtOf(start) + "@moonscope-events";
        std::string description = edgeLineOf(e, true) + '\n' + edgeLineOf(e, false);
        long long shownStart = start, shownEnd = end;
        // Part of it out of view: the calendar shows only the part that can be watched.
        if (options.site && e.start.visible != e.end.visible)
            if (const auto seen = events::inViewWithin(*options.site, options.jupiterAbove,
                                                       options.sunBelow, e.start.ut, e.end.ut)) {
                shownStart = unixSecondsOf(seen->fromUt), shownEnd = unixSecondsOf(seen->toUt);
                const events::ListingOptions listing = listingOptionsOf(options);
                const ListedEdge from = events::listMoment(seen->fromUt, true, listing);
                const ListedEdge to = events::listMoment(seen->toUt, true, listing);
                description += "\nShown from " + momentOf(from) + " to " + momentOf(to) +
                               ", while it can be watched: the rest is with Jupiter below " +
                               limitOf(options.jupiterAbove) + " or the Sun above " +
                               limitOf(options.sunBelow) + '.';
            }
        add(entryOf(options, std::move(uid), nowSeconds, shownStart, shownEnd, summaryOf(e.event),
                    std::move(description)));
    });
}

void addMutualEntries(const std::vector<events::MutualEvent>& found, const EventsOptions& options,
                      long long nowSeconds, const CalendarSink& add) {
    for (const events::ListedMutualEvent& l :
         events::listMutualEvents(found, listingOptionsOf(options))) {
        const events::MutualEvent& e = l.event;
        const std::string code = events::mutualCodeOf(e);
        const long long middle = unixSecondsOf(e.middleUt);
        // Named by its code and middle, to the minute, the same in a newer file.
        std::string uid = code + '-' + events::compactUtOf(middle) + "@moonscope-events";
        std::string description = events::mutualWordsOf(e) + ".\nFirst contact " +
                                  momentOf(l.start) + ", middle " + momentOf(l.middle) +
                                  ", last contact " + momentOf(l.end) + '.';
        if (e.hidden) description += "\nNot seen, as " + events::hiddenReasonOf(e) + '.';
        if (l.middle.jupiterAltitude) {
            char altitudes[96];
            std::snprintf(altitudes, sizeof altitudes,
                          "\nAt the middle Jupiter stands %.1f\u00b0 high, the Sun %.1f\u00b0.",
                          *l.middle.jupiterAltitude, *l.middle.sunAltitude);
            description += altitudes;
        }
        add(entryOf(options, std::move(uid), nowSeconds, unixSecondsOf(e.startUt),
                    unixSecondsOf(e.endUt), events::mutualPairOf(e) + " (" + code + ')',
                    std::move(description)));
    }
}
