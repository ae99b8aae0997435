#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/events/events_options.h"
#include "events/event.h"

// One edge of an event as the lists show it.
struct ListedEdge {
    double ut;                              // Julian day
    std::optional<int> localOffsetSeconds;  // local time = UT + this, when local times are asked
    std::optional<double> jupiterAltitude, sunAltitude;  // degrees, with --site
    bool seen;     // not so while the moon is dark or hidden (shown only with --all)
    bool visible;  // Jupiter high enough and the Sun low enough, or no --visible
    bool shown;    // what the options keep
};

struct ListedEvent {
    events::Event event;
    ListedEdge start, end;
};

// The events with each edge's local offset, altitudes and standing under the options.
std::vector<ListedEvent> listEvents(const std::vector<events::Event>& found,
                                    const EventsOptions& options);

// The customary code of an edge, such as "II.Ec.D", and its description in words.
std::string codeOf(const events::Event& event, bool start);
std::string wordsOf(const events::Event& event, bool start);
std::string moonNameOf(int moon);
std::string phenomenonNameOf(events::Phenomenon phenomenon);

// Why an edge that cannot be seen cannot, such as "Io is in Jupiter's shadow".
std::string unseenReasonOf(const events::Event& event);

// An edge the options keep, of one listed event.
struct ShownEdge {
    const ListedEvent* listed;
    bool start;
    const ListedEdge& edge() const { return start ? listed->start : listed->end; }
};

// The edges kept within [fromUt, toUt), in order of time.
std::vector<ShownEdge> shownEdgesWithin(const std::vector<ListedEvent>& listed, double fromUt,
                                        double toUt);

// Seconds since 1970 UT, rounded to the second, of a UT Julian day.
long long unixSecondsOf(double ut);
