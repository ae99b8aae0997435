#include "app/events/events_formats.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "events/event_search.h"
#include "tests/support/zone.h"

namespace {

using events::Event;
using events::Phenomenon;

constexpr double utOf2016January2 = 2457389.5;  // 00:00 UT

double at(int hour, int minute, int second) {
    return utOf2016January2 + (hour + (minute + second / 60.0) / 60) / 24;
}

// Io's transit and Europa's eclipse and occultation of 2 January 2016 as the search gives
// them, the occultation's start unseen (Europa is eclipsed then) and the eclipse's end too.
const std::vector<Event> sample = {
    {ephemeris::europa, Phenomenon::eclipse, at(5, 34, 43), at(8, 23, 41), true, false},
    {ephemeris::europa, Phenomenon::occultation, at(7, 56, 49), at(10, 40, 55), false, true},
    {ephemeris::io, Phenomenon::transit, at(14, 9, 47), at(16, 23, 46), true, true},
};

// What a format writes of events given in order of start.
template <auto write, typename... Rest>
std::string written(const std::vector<Event>& found, const EventsOptions& options, Rest... rest) {
    std::ostringstream out;
    write(out, events::eventsIn(found), options, rest...);
    return out.str();
}

std::string csvOf(const std::vector<Event>& found, const EventsOptions& options, double fromUt,
                  double toUt) {
    return written<writeEventsCsv>(found, options, fromUt, toUt);
}

std::string textOf(const std::vector<Event>& found, const EventsOptions& options, double fromUt,
                   double toUt) {
    return written<writeEventsText>(found, options, fromUt, toUt);
}

std::string calendarOf(const std::vector<Event>& found, const EventsOptions& options,
                       long long nowSeconds) {
    return written<writeEventsCalendar>(found, options, nowSeconds);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

TEST(EventsCsv, WritesOneRowAnEdgeUnderTheHeaderAndBracketsUnseenCodesWithAll) {
    EventsOptions options;
    const std::string header = "utc,local,moon,phenomenon,edge,code,jupiter_altitude,sun_altitude";
    EXPECT_EQ(linesOf(csvOf(sample, options, utOf2016January2, utOf2016January2 + 1)),
              (std::vector<std::string>{
                  header,
                  "2016-01-02T05:34:43Z,,Europa,eclipse,start,II.Ec.D,,",
                  "2016-01-02T10:40:55Z,,Europa,occultation,end,II.Oc.R,,",
                  "2016-01-02T14:09:47Z,,Io,transit,start,I.Tr.I,,",
                  "2016-01-02T16:23:46Z,,Io,transit,end,I.Tr.E,,",
              }));
    options.all = true;
    const std::vector<std::string> all =
        linesOf(csvOf(sample, options, utOf2016January2, utOf2016January2 + 1));
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[2], "2016-01-02T07:56:49Z,,Europa,occultation,start,(II.Oc.D),,");
    EXPECT_EQ(all[3], "2016-01-02T08:23:41Z,,Europa,eclipse,end,(II.Ec.R),,");
}

TEST(EventsCsv, GivesEachEdgeItsZonesOffsetAtThatMoment) {
    // Central Europe goes over to summer time on 27 March 2016 at 01:00 UT.
    const Zone zone("Europe/Berlin");
    const double before = 2457474.5 + 0.5 / 24, after = 2457474.5 + 1.5 / 24;
    const std::vector<Event> crossing = {
        {ephemeris::io, Phenomenon::shadow, before, after, true, true}};
    EventsOptions options;
    options.local = true;
    const std::vector<std::string> lines = linesOf(csvOf(crossing, options, 2457474.5, 2457475.5));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "2016-03-27T00:30:00Z,2016-03-27T01:30:00+01:00,Io,shadow,start,I.Sh.I,,");
    EXPECT_EQ(lines[2], "2016-03-27T01:30:00Z,2016-03-27T03:30:00+02:00,Io,shadow,end,I.Sh.E,,");

    options.local = false;
    options.utOffsetMinutes = 330;  // UT = local time + 5:30
    EXPECT_EQ(linesOf(csvOf(crossing, options, 2457474.5, 2457475.5))[1].substr(0, 47),
              "2016-03-27T00:30:00Z,2016-03-26T19:00:00-05:30,");
}

// Jupiter's and the Sun's altitudes at Paris by astronomy-engine: at 05:34:43 Jupiter
// stands 43.6 degrees high in the dark (the Sun -20.2), at 14:12:47 on the 1st it is down.
TEST(EventsCsv, GivesAltitudesAtTheSiteAndKeepsOnlyWhatCanBeSeenWithVisible) {
    const std::vector<Event> two = {
        {ephemeris::ganymede, Phenomenon::eclipse, 2457389.0922106, 2457389.2356, true, true},
        {ephemeris::europa, Phenomenon::eclipse, 2457389.7324421, 2457389.85, true, true}};
    EventsOptions options;
    options.site = events::Site{48.85, 2.35};
    std::vector<std::string> lines = linesOf(csvOf(two, options, 2457389.0, 2457389.8));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "2016-01-01T14:12:47Z,,Ganymede,eclipse,start,III.Ec.D,-27.8,11.7");
    EXPECT_EQ(lines[3], "2016-01-02T05:34:43Z,,Europa,eclipse,start,II.Ec.D,43.6,-20.2");
    options.visible = true;
    lines = linesOf(csvOf(two, options, 2457389.0, 2457389.8));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "2016-01-02T05:34:43Z,,Europa,eclipse,start,II.Ec.D,43.6,-20.2");
}

TEST(EventsText, ListsTheEdgesDayByDayWithCodesBesideWordsWithEdges) {
    EventsOptions options;
    options.all = true;
    options.edges = true;
    const std::string text = textOf(sample, options, utOf2016January2, utOf2016January2 + 1);
    for (const char* line : {
             "Saturday 2016-01-02",
             "  UT     code      event",
             "  05:35  II.Ec.D   Europa disappears into Jupiter's shadow",
             "  07:57  (II.Oc.D) Europa disappears behind Jupiter (not seen: Europa is in "
             "Jupiter's shadow)",
             "  08:24  (II.Ec.R) Europa reappears from Jupiter's shadow (not seen: Europa is "
             "behind Jupiter)",
             "  14:10  I.Tr.I    Io begins its transit across Jupiter",
             "  16:24  I.Tr.E    Io ends its transit",
         }) {
        EXPECT_NE(text.find(std::string(line) + '\n'), std::string::npos) << line << "\nin\n"
                                                                          << text;
    }
}

TEST(EventsText, GroupsByTheLocalNightWhenLocalTimesAreAsked) {
    // Io's transit seen from India, UT + 5:30: it begins on the 2nd local time and ends
    // after midnight, on the 3rd, within one night.
    EventsOptions options;
    options.utOffsetMinutes = -330;
    const std::vector<Event> late = {
        {ephemeris::io, Phenomenon::transit, at(17, 0, 0), at(19, 15, 0), true, true}};
    const std::string text = textOf(late, options, utOf2016January2, utOf2016January2 + 1);
    const std::string night = "Night of Saturday 2 to Sunday 3 January 2016 (local time)\n";
    ASSERT_NE(text.find(night), std::string::npos) << text;
    EXPECT_NE(text.find("  I.Tr    Io's transit 22:30-00:45, 2 h 15 min (17:00-19:15 UT)\n"),
              std::string::npos)
        << text;
    options.edges = true;
    const std::string edges = textOf(late, options, utOf2016January2, utOf2016January2 + 1);
    const std::size_t heading = edges.find(night);
    ASSERT_NE(heading, std::string::npos) << edges;
    EXPECT_NE(edges.find("  22:30 +05:30  17:00  I.Tr.I    Io begins", heading), std::string::npos)
        << edges;
    EXPECT_NE(edges.find("  00:45 +05:30  19:15  I.Tr.E    Io ends", heading), std::string::npos)
        << edges;
    // The span starts at 05:30 local: its first night is the 1st's, headed though empty.
    EXPECT_NE(edges.find("Night of Friday 1 to Saturday 2 January 2016"), std::string::npos);
    EXPECT_NE(
        textOf({}, options, utOf2016January2, utOf2016January2 + 1).find("No events in this span."),
        std::string::npos);
}

TEST(EventsText, ListsEachPhenomenonOnceWithItsLengthAndItsUnseenEdgeAsSuch) {
    EventsOptions options;
    const std::string text = textOf(sample, options, utOf2016January2, utOf2016January2 + 1);
    for (const char* line : {
             "Saturday 2016-01-02",
             "  code    phenomenon",
             "  II.Ec   Europa's eclipse 05:35-(08:24), 2 h 49 min; its end not seen: Europa is "
             "behind Jupiter",
             "  II.Oc   Europa's occultation (07:57)-10:41, 2 h 44 min; its start not seen: "
             "Europa is in Jupiter's shadow",
             "  I.Tr    Io's transit 14:10-16:24, 2 h 14 min",
         })
        EXPECT_NE(text.find(std::string(line) + '\n'), std::string::npos) << line << "\nin\n"
                                                                          << text;
    EXPECT_NE(text.find("--all keeps them"), std::string::npos);
    EXPECT_NE(text.find("--edges lists each edge"), std::string::npos);
    EXPECT_EQ(text.find("I.Tr.I"), std::string::npos);  // an edge's code, not a phenomenon's
}

TEST(EventsText, DatesAndMeasuresByTheMinutesShownBeforeAndAfter1970) {
    // Before 1970 the seconds count below zero, where rounding by a division goes the wrong
    // way: Io's eclipse of 13 January 1960 and an occultation a half minute before midnight.
    const auto at1960 = [](int hour, int minute, int second) {
        return 2436946.5 + (hour + (minute + second / 60.0) / 60) / 24;
    };
    const std::vector<Event> old = {
        {ephemeris::io, Phenomenon::eclipse, at1960(17, 41, 16), at1960(19, 53, 30), true, false},
        {ephemeris::ganymede, Phenomenon::occultation, at1960(23, 59, 23), at1960(27, 35, 14), true,
         true},
    };
    EventsOptions options;
    options.all = true;
    const std::string text = textOf(old, options, at1960(0, 0, 0), at1960(24, 0, 0));
    EXPECT_NE(text.find("Io's eclipse 17:41-(19:54), 2 h 13 min;"), std::string::npos) << text;
    options.edges = true;
    const std::string edges = textOf(old, options, at1960(0, 0, 0), at1960(24, 0, 0));
    const std::size_t late = edges.find("  23:59  III.Oc.D");
    ASSERT_NE(late, std::string::npos) << edges;
    EXPECT_LT(late, edges.find("Thursday 1960-01-14")) << edges;

    // A span from 15 s before midnight starts, to the minute, at midnight of the next day.
    EXPECT_NE(textOf(sample, options, at(0, 0, -15), at(0, 0, -15) + 1)
                  .find("from 2016-01-02 00:00 to 2016-01-03 00:00 UT\n"),
              std::string::npos);
}

TEST(EventsText, MarksEachPhenomenonSeenOrNotAndSaysWhyNothingIsLeft) {
    // From Berlin on 2 January 2016 Jupiter is up from about 23:00 UT to the morning's
    // daylight: Europa's eclipse starts seen and its occultation ends in daylight; Io's
    // transit at 14:10-16:24 UT is under the horizon.
    EventsOptions options;
    options.site = events::Site{52.52, 13.40};
    const std::string text = textOf(sample, options, utOf2016January2, utOf2016January2 + 1);
    EXPECT_NE(text.find("Europa's eclipse 05:35-(08:24), 2 h 49 min; its end not seen: Europa is "
                        "behind Jupiter; seen at its start\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Io's transit 14:10-16:24, 2 h 14 min; not seen from the site\n"),
              std::string::npos)
        << text;
    options.visible = true;
    const std::vector<Event> day = {sample[2]};
    const std::string none = textOf(day, options, utOf2016January2, utOf2016January2 + 1);
    EXPECT_NE(none.find("Nothing to list in this span: 1 phenomenon left out, 1 not seen from the "
                        "site (Jupiter below 5\u00b0 or the Sun above -6\u00b0"),
              std::string::npos)
        << none;
    options.edges = true;
    const std::string noEdge = textOf(day, options, utOf2016January2, utOf2016January2 + 1);
    EXPECT_NE(noEdge.find("Nothing to list in this span: 2 edges left out, 2 not seen from the "
                          "site (Jupiter below 5\u00b0 or the Sun above -6\u00b0"),
              std::string::npos)
        << noEdge;
}

struct FreeComponent {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

TEST(EventsCalendar, ParsesBackAsValidICalendarWithAnEventAPhenomenon) {
    EventsOptions options;
    const std::string ics = calendarOf(sample, options, 1767225600);
    const std::unique_ptr<icalcomponent, FreeComponent> calendar{
        icalparser_parse_string(ics.c_str())};
    ASSERT_TRUE(calendar) << ics;
    icalrestriction_check(calendar.get());
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0) << ics;

    struct Want {
        const char *uid, *summary, *start, *end, *note;
    };
    const Want want[] = {
        {"Europa-eclipse-20160102T0535Z@moonscope-events", "Europa in Jupiter's shadow",
         "20160102T053443Z", "20160102T082341Z", "not seen, as Europa is behind Jupiter"},
        {"Europa-occultation-20160102T0757Z@moonscope-events", "Europa behind Jupiter",
         "20160102T075649Z", "20160102T104055Z", "not seen, as Europa is in Jupiter's shadow"},
        {"Io-transit-20160102T1410Z@moonscope-events", "Io crosses Jupiter", "20160102T140947Z",
         "20160102T162346Z", "I.Tr.E 2016-01-02T16:23:46Z: Io ends its transit."},
    };
    std::size_t i = 0;
    for (icalcomponent* e =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         e; e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT), ++i) {
        ASSERT_LT(i, std::size(want));
        SCOPED_TRACE(want[i].uid);
        EXPECT_STREQ(icalcomponent_get_uid(e), want[i].uid);
        EXPECT_STREQ(icalcomponent_get_summary(e), want[i].summary);
        EXPECT_STREQ(icaltime_as_ical_string(icalcomponent_get_dtstart(e)), want[i].start);
        EXPECT_STREQ(icaltime_as_ical_string(icalcomponent_get_dtend(e)), want[i].end);
        EXPECT_NE(std::string(icalcomponent_get_description(e)).find(want[i].note),
                  std::string::npos)
            << icalcomponent_get_description(e);
    }
    EXPECT_EQ(i, std::size(want));
}

TEST(EventsCalendar, LeavesOutAPhenomenonWithNoEdgeSeenUnlessAll) {
    // Callisto behind Jupiter wholly within its shadow, as on 15 March 2028.
    const std::vector<Event> hidden = {
        {ephemeris::callisto, Phenomenon::occultation, 2461846.41, 2461846.43, false, false}};
    EventsOptions options;
    EXPECT_EQ(calendarOf(hidden, options, 0).find("BEGIN:VEVENT"), std::string::npos);
    options.all = true;
    EXPECT_NE(calendarOf(hidden, options, 0).find("BEGIN:VEVENT"), std::string::npos);
}

// Each event of a calendar as its UID, start and end.
std::vector<std::string> eventsOf(const std::string& ics) {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(ics)) {
        if (line.rfind("UID:", 0) == 0) found.push_back(line.substr(4));
        if (line.rfind("DTSTART:", 0) == 0 || line.rfind("DTEND:", 0) == 0)
            found.back() += ' ' + line;
    }
    return found;
}

// A newer file, made for a span that overlaps, gives the same phenomena the same UIDs and
// times, so that a calendar importing it updates them instead of adding them again.
TEST(EventsCalendar, GivesAPhenomenonTheSameUidAndTimesInAnyFileThatHoldsIt) {
    EventsOptions options;
    const auto spanOf = [&](double from, double to, long long now) {
        std::ostringstream out;
        writeEventsCalendar(out, events::searchedEvents(from, to), options, now);
        return eventsOf(out.str());
    };
    // 1 to 8 January, and 5 January to 4 February, made a day apart.
    const std::vector<std::string> week = spanOf(2457388.5, 2457395.5, 1767225600),
                                   month = spanOf(2457392.5, 2457422.5, 1767312000);
    std::size_t shared = 0;
    for (const std::string& event : week) {
        // The UID ends in the start's minute, YYYYMMDDTHHMMZ.
        const std::string day = event.substr(event.rfind('-', event.find('@')) + 1, 8);
        if (day < "20160105") continue;
        SCOPED_TRACE(event);
        EXPECT_NE(std::find(month.begin(), month.end(), event), month.end());
        ++shared;
    }
    EXPECT_GT(shared, 10u);
}

}  // namespace
