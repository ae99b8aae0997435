#pragma once

#include <string>
#include <vector>

#include "events/event_listing.h"
#include "events/mutual_events.h"

namespace events {

// A mutual event as the lists show it: its contacts and middle, each with its local offset
// and the altitudes at the site. Seen unless hidden; visible when the site sees it at its
// middle.
struct ListedMutualEvent {
    MutualEvent event;
    ListedEdge start, middle, end;
};

// The events the options keep, in order of middle.
std::vector<ListedMutualEvent> listMutualEvents(const std::vector<MutualEvent>& found,
                                                const ListingOptions& options);

// The customary code, such as "2o1" (Europa occults Io) or "1e2" (Io eclipses Europa).
std::string mutualCodeOf(const MutualEvent& event);

// Who does what to whom: "Ganymede occults Europa".
std::string mutualPairOf(const MutualEvent& event);

// In words: "Ganymede occults Europa, 48 %, partial; Europa loses 31 % of its light".
std::string mutualWordsOf(const MutualEvent& event);

// The reason a hidden event is not seen: "Europa is behind Jupiter or in its shadow".
std::string hiddenReasonOf(const MutualEvent& event);

std::string phaseNameOf(Phase phase);  // partial, annular or total

// Why a span holds no mutual event: out of the season, or none in a short span of it.
std::string noMutualEventsWhy(double fromUt, double toUt);

}  // namespace events
