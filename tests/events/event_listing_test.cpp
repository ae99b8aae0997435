#include "events/event_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "events/event_search.h"
#include "events/event_words.h"
#include "tests/support/ut_of.h"
#include "tests/support/zone.h"

namespace {

using events::Event;
using events::Phenomenon;

constexpr double day = 2461406.5;  // 2027-01-01 00:00 UT

double hour(double h) {
    return day + h / 24;
}

// Each edge handed over, as its code and how many events the source had handed by then.
struct Handed {
    std::string code;
    int eventsGiven;
    bool operator==(const Handed&) const = default;
};

std::vector<Handed> handedEdges(const std::vector<Event>& found, double fromUt, double toUt,
                                const events::ListingOptions& options) {
    int given = 0;
    const events::EventSource source = [&](const events::EventSink& take) {
        for (const Event& e : found) {
            ++given;
            take(e);
        }
    };
    std::vector<Handed> handed;
    events::listEdges(source, fromUt, toUt, options, [&](const events::ShownEdge& shown) {
        handed.push_back({events::codeOf(shown.listed.event, shown.start), given});
    });
    return handed;
}

// Io's transit holds Europa's and Ganymede's; Europa's ends at the moment Ganymede's begins,
// and Ganymede's at the moment Io's ends: at a tie the earlier event's edge goes first.
TEST(ListEdges, HandsEachEdgeInOrderOfTimeOnceNoEdgeToComeCanGoBeforeIt) {
    const std::vector<Event> found = {
        {ephemeris::io, Phenomenon::transit, hour(1), hour(5), true, true},
        {ephemeris::europa, Phenomenon::transit, hour(2), hour(3), true, true},
        {ephemeris::ganymede, Phenomenon::transit, hour(3), hour(5), true, true},
        {ephemeris::callisto, Phenomenon::shadow, hour(6), hour(7), true, true},
    };
    EXPECT_EQ(handedEdges(found, day, day + 1, {}), (std::vector<Handed>{
                                                        {"I.Tr.I", 1},
                                                        {"II.Tr.I", 2},
                                                        {"II.Tr.E", 3},
                                                        {"III.Tr.I", 3},
                                                        {"I.Tr.E", 4},
                                                        {"III.Tr.E", 4},
                                                        {"IV.Sh.I", 4},
                                                        {"IV.Sh.E", 4},
                                                    }));
}

// Europa's occultation begins while it is eclipsed and under way before the span; Io's
// eclipse ends at the span's end.
TEST(ListEdges, KeepsTheEdgesWithinTheSpanThatCanBeSeenOrAllWhenAsked) {
    const std::vector<Event> found = {
        {ephemeris::europa, Phenomenon::eclipse, hour(-3), hour(2), true, false},
        {ephemeris::europa, Phenomenon::occultation, hour(1), hour(4), false, true},
        {ephemeris::io, Phenomenon::eclipse, hour(23), hour(24), true, true},
    };
    EXPECT_EQ(handedEdges(found, day, day + 1, {}),
              (std::vector<Handed>{{"II.Oc.R", 3}, {"I.Ec.D", 3}}));
    events::ListingOptions all;
    all.all = true;
    EXPECT_EQ(handedEdges(found, day, day + 1, all),
              (std::vector<Handed>{{"II.Oc.D", 2}, {"II.Ec.R", 3}, {"II.Oc.R", 3}, {"I.Ec.D", 3}}));
}

TEST(ListEvents, KeepsAPhenomenonWholeWhenEitherEdgeIsKept) {
    const std::vector<Event> found = {
        {ephemeris::europa, Phenomenon::eclipse, hour(1), hour(2), true, false},
        {ephemeris::callisto, Phenomenon::occultation, hour(3), hour(4), false, false},
    };
    std::vector<std::string> kept;
    events::listEvents(events::eventsIn(found), {}, [&](const events::ListedEvent& e) {
        kept.push_back(events::codeOf(e.event, true) + (e.end.shown ? " shown" : " hidden"));
    });
    EXPECT_EQ(kept, (std::vector<std::string>{"II.Ec.D hidden"}));
}

using Fields = std::tuple<int, Phenomenon, double, double, bool, bool>;

Fields fieldsOf(const Event& e) {
    return {e.moon, e.phenomenon, e.startUt, e.endUt, e.startSeen, e.endSeen};
}

// The search handed over a stretch at a time gives every event of the span once, in order of
// start, to the bit as one search of the whole span finds it: an event under way at the
// span's start, and one across each stretch's end, included.
TEST(SearchedEvents, HandsEveryEventOfTheSpanOnceInOrderAsOneWholeSearchFindsIt) {
    for (const double days : {3.0, 100.0, 345.25}) {
        SCOPED_TRACE(days);
        const double from = day + 0.3;
        std::vector<Fields> handed, whole;
        events::searchedEvents(from,
                               from + days)([&](const Event& e) { handed.push_back(fieldsOf(e)); });
        for (const Event& e : events::findEvents(from, from + days)) whole.push_back(fieldsOf(e));
        EXPECT_EQ(handed, whole);
    }
}

// A moment's local offset is the zone's own at that moment, with local: Berlin's changes to
// summer time at 01:00 UT on 28 March 2027. A fixed one given is taken instead; none is
// given when local times are not asked. A zone's offset of local mean time, in seconds, is
// taken to its nearest minute, as the listed times' +hh:mm label shows it.
TEST(ListMoment, GivesTheZonesOffsetAtTheMomentOrTheFixedOne) {
    const Zone zone("Europe/Berlin");
    events::ListingOptions local;
    local.local = true;
    EXPECT_EQ(events::listMoment(utOf("2027-03-28 00:59:30"), true, local).localOffsetSeconds,
              3600);
    EXPECT_EQ(events::listMoment(utOf("2027-03-28 01:00:30"), true, local).localOffsetSeconds,
              7200);
    EXPECT_EQ(events::listMoment(utOf("1610-01-07 20:00:00"), true, local).localOffsetSeconds,
              53 * 60);  // +0:53:28
    {
        const Zone paris("Europe/Paris");  // +0:09:21
        EXPECT_EQ(events::listMoment(utOf("1900-01-05 12:00:00"), true, local).localOffsetSeconds,
                  9 * 60);
        const Zone lima("America/Lima");  // -5:08:12
        EXPECT_EQ(events::listMoment(utOf("1880-01-05 12:00:00"), true, local).localOffsetSeconds,
                  -(5 * 60 + 8) * 60);
    }
    events::ListingOptions fixed = local;
    fixed.utOffsetMinutes = 300;  // US Eastern in winter: UT = local time + 5 hours
    EXPECT_EQ(events::listMoment(utOf("2027-03-28 01:00:30"), true, fixed).localOffsetSeconds,
              -5 * 3600);
    EXPECT_FALSE(events::listMoment(utOf("2027-03-28 01:00:30"), true, {}).localOffsetSeconds);
}

}  // namespace
