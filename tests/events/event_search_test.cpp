#include "events/event_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"
#include "tests/support/ut_of.h"

namespace {

using events::Event;
using events::Phenomenon;

constexpr double utOf2016January1 = 2457388.5;  // 00:00 UT

// A UT Julian day from a day of January 2016 and a time.
double january2016(int day, int hour, int minute, double second = 0) {
    return utOf2016January1 + (day - 1) + (hour + (minute + second / 60) / 60) / 24;
}

struct Edge {
    int moon;
    Phenomenon phenomenon;
    bool start;
    double ut;
    bool seen;
};

std::vector<Edge> edgesOf(const std::vector<Event>& found) {
    std::vector<Edge> edges;
    for (const Event& e : found) {
        edges.push_back({e.moon, e.phenomenon, true, e.startUt, e.startSeen});
        edges.push_back({e.moon, e.phenomenon, false, e.endUt, e.endSeen});
    }
    return edges;
}

const Edge* nearest(const std::vector<Edge>& edges, int moon, Phenomenon phenomenon, bool start,
                    double ut) {
    const Edge* best = nullptr;
    for (const Edge& e : edges)
        if (e.moon == moon && e.phenomenon == phenomenon && e.start == start &&
            (!best || std::abs(e.ut - ut) < std::abs(best->ut - ut)))
            best = &e;
    return best;
}

constexpr int io = ephemeris::io, europa = ephemeris::europa, ganymede = ephemeris::ganymede,
              callisto = ephemeris::callisto;
constexpr Phenomenon tr = Phenomenon::transit, sh = Phenomenon::shadow,
                     oc = Phenomenon::occultation, ec = Phenomenon::eclipse;

// The Paris Observatory's predictions for 1 to 4 January 2016, every line up to 10:51 on
// the 4th, as printed (to the minute): ingress or disappearance is a start.
TEST(FindEvents, MatchesThePublishedPredictionsOfJanuary2016WithinAMinute) {
    struct Line {
        const char* code;
        int day, hour, minute;
        int moon;
        Phenomenon phenomenon;
        bool start;
    };
    const Line table[] = {
        {"III.Ec.D", 1, 14, 12, ganymede, ec, true},  {"I.Ec.D", 1, 15, 39, io, ec, true},
        {"III.Ec.R", 1, 17, 39, ganymede, ec, false}, {"III.Oc.D", 1, 19, 6, ganymede, oc, true},
        {"I.Oc.R", 1, 19, 6, io, oc, false},          {"III.Oc.R", 1, 22, 19, ganymede, oc, false},
        {"II.Ec.D", 2, 5, 35, europa, ec, true},      {"II.Oc.R", 2, 10, 41, europa, oc, false},
        {"IV.Ec.D", 2, 11, 32, callisto, ec, true},   {"I.Sh.I", 2, 13, 1, io, sh, true},
        {"I.Tr.I", 2, 14, 10, io, tr, true},          {"IV.Ec.R", 2, 15, 10, callisto, ec, false},
        {"I.Sh.E", 2, 15, 16, io, sh, false},         {"I.Tr.E", 2, 16, 24, io, tr, false},
        {"IV.Oc.D", 2, 23, 24, callisto, oc, true},   {"IV.Oc.R", 3, 1, 42, callisto, oc, false},
        {"I.Ec.D", 3, 10, 7, io, ec, true},           {"I.Oc.R", 3, 13, 34, io, oc, false},
        {"II.Sh.I", 3, 23, 48, europa, sh, true},     {"II.Tr.I", 4, 2, 10, europa, tr, true},
        {"II.Sh.E", 4, 2, 37, europa, sh, false},     {"II.Tr.E", 4, 4, 54, europa, tr, false},
        {"I.Sh.I", 4, 7, 29, io, sh, true},           {"I.Tr.I", 4, 8, 37, io, tr, true},
        {"I.Sh.E", 4, 9, 44, io, sh, false},          {"I.Tr.E", 4, 10, 51, io, tr, false},
    };
    const double from = january2016(1, 0, 0), to = january2016(4, 10, 52);
    std::vector<Edge> seen;
    for (const Edge& e : edgesOf(events::findEvents(from, to)))
        if (e.seen && e.ut >= from && e.ut < to) seen.push_back(e);

    std::printf("  line           ours       difference\n");
    for (const Line& line : table) {
        SCOPED_TRACE(testing::Message() << "Jan " << line.day << ' ' << line.code);
        const double printed = january2016(line.day, line.hour, line.minute);
        const Edge* ours = nearest(seen, line.moon, line.phenomenon, line.start, printed);
        ASSERT_NE(ours, nullptr);
        const double seconds = (ours->ut - printed) * 86400;
        const double ourSecondOfDay = std::fmod(ours->ut - 0.5, 1.0) * 86400;
        std::printf("  Jan %d %02d:%02d %-8s %02d:%02d:%02d %+6.1f s\n", line.day, line.hour,
                    line.minute, line.code, int(ourSecondOfDay / 3600),
                    int(std::fmod(ourSecondOfDay, 3600) / 60), int(std::fmod(ourSecondOfDay, 60)),
                    seconds);
        // By the whole theory Callisto's occultation of the 3rd ends 67 s before the printed
        // minute, 63 s with its orbit corrected to JPL's ephemeris (by its 75 largest terms,
        // 21 s): its edges shift by a minute for each 100 km or so that the moon's path is
        // moved across the disc, slant as it meets the limb.
        EXPECT_LT(std::abs(seconds), line.moon == callisto ? 75 : 60);
    }
    // The published list leaves out the edges that cannot be seen, and so do we: no others.
    EXPECT_EQ(seen.size(), std::size(table));
}

// The fixture: every edge over a few spans (each named in it for what it holds: a month, a
// graze, two near misses, passages that begin and end off the disc's seen part, an occultation
// within an eclipse) by a plain search on the search's own geometry that shares none of its steps,
// each edge halved to a millisecond (tools/events_fixture.cpp). Every edge within a second,
// as the search's header claims; none missing, none more; the same marked unseen. When the
// theory or the geometry changes, write the fixture again as tools/events_fixture.cpp says.
struct FixtureSpan {
    std::string from, to, why;
    std::vector<Edge> edges;
};

std::vector<FixtureSpan> readFixture() {
    std::ifstream in(std::string(MOONSCOPE_SOURCE_DIR) + "/tests/events/edges_fixture.csv");
    std::vector<FixtureSpan> spans;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
        // A span's why is the rest of its line, commas and all.
        if (fields.size() >= 4 && fields[0] == "span")
            spans.push_back(
                {fields[1],
                 fields[2],
                 line.substr(fields[0].size() + fields[1].size() + fields[2].size() + 3),
                 {}});
        if (fields.size() != 6 || fields[0] != "edge" || spans.empty()) continue;
        const char* const moons[] = {"io", "europa", "ganymede", "callisto"};
        const char* const phenomena[] = {"transit", "shadow", "occultation", "eclipse"};
        const auto indexOf = [](const auto& names, const std::string& name) {
            return int(std::find(std::begin(names), std::end(names), name) - std::begin(names));
        };
        spans.back().edges.push_back({indexOf(moons, fields[2]),
                                      Phenomenon(indexOf(phenomena, fields[3])),
                                      fields[4] == "start", utOf(fields[1]), fields[5] == "1"});
    }
    return spans;
}

TEST(FindEvents, FindsEveryEdgeOfAPlainSearchOnTheSameGeometryWithinASecond) {
    const std::vector<FixtureSpan> spans = readFixture();
    ASSERT_EQ(spans.size(), 6u) << "tests/events/edges_fixture.csv not read whole";
    for (const FixtureSpan& span : spans) {
        SCOPED_TRACE(span.from + " to " + span.to + ": " + span.why);
        const std::vector<Edge> got =
            edgesOf(events::findEvents(utOf(span.from + "T00:00:00"), utOf(span.to + "T00:00:00")));
        EXPECT_EQ(got.size(), span.edges.size());
        double worst = 0;
        for (const Edge& want : span.edges) {
            const Edge* ours = nearest(got, want.moon, want.phenomenon, want.start, want.ut);
            ASSERT_NE(ours, nullptr);
            const double seconds = std::abs(ours->ut - want.ut) * 86400;
            EXPECT_LT(seconds, 1) << "moon " << want.moon << " phenomenon " << int(want.phenomenon)
                                  << (want.start ? " start " : " end ") << std::setprecision(12)
                                  << want.ut;
            EXPECT_EQ(ours->seen, want.seen);
            worst = std::max(worst, seconds);
        }
        std::printf("  %s to %s: %zu edges, the worst %.3f s off\n", span.from.c_str(),
                    span.to.c_str(), span.edges.size(), worst);
    }
}

// Times from the reference search fed the ephemeris' own positions (tools/events_reference:
// node reference_events.mjs POSITIONS FROM TO, POSITIONS from build/tools/mutual_positions),
// each edge within the given seconds.
struct ReferenceEdge {
    const char* utc;
    int moon;
    Phenomenon phenomenon;
    bool start, seen;
};

void expectEdgesOf(int moon, double from, double to, double seconds,
                   const std::vector<ReferenceEdge>& want) {
    std::vector<Edge> got;
    for (const Edge& e : edgesOf(events::findEvents(from, to)))
        if (e.moon == moon) got.push_back(e);
    ASSERT_EQ(got.size(), want.size());
    for (const ReferenceEdge& w : want) {
        SCOPED_TRACE(w.utc);
        const Edge* ours = nearest(got, w.moon, w.phenomenon, w.start, utOf(w.utc));
        ASSERT_NE(ours, nullptr);
        EXPECT_NEAR(ours->ut, utOf(w.utc), seconds / 86400);
        EXPECT_EQ(ours->seen, w.seen);
    }
}

// Callisto's events come back in May 2025 after years of missing the disc: first a shadow
// that grazes the disc for minutes (21 by the corrected orbits, 10 by the 75-term theory)
// while the moon itself passes clear of it, then full ones. Nothing is missed, nothing found
// that does not happen.
TEST(FindEvents, FindsAGrazingShadowAndNoPassageThatMisses) {
    expectEdgesOf(callisto, utOf("2025-04-01T00:00:00"), utOf("2025-06-01T00:00:00"), 1,
                  {{"2025-05-20T19:38:44.710", callisto, sh, true, true},
                   {"2025-05-20T19:59:17.310", callisto, sh, false, true},
                   {"2025-05-28T22:30:34.978", callisto, oc, true, true},
                   {"2025-05-28T23:12:59.873", callisto, oc, false, true},
                   {"2025-05-29T02:37:00.341", callisto, ec, true, true},
                   {"2025-05-29T03:31:11.130", callisto, ec, false, true}});
}

// In March 2028 Callisto passes behind Jupiter wholly within the planet's shadow: neither
// edge of that occultation can be seen.
TEST(FindEvents, MarksTheEdgesOfAnOccultationInsideAnEclipseUnseen) {
    expectEdgesOf(callisto, utOf("2028-03-15T00:00:00"), utOf("2028-03-17T00:00:00"), 1,
                  {{"2028-03-15T21:45:10.977", callisto, ec, true, true},
                   {"2028-03-15T21:59:58.116", callisto, oc, true, false},
                   {"2028-03-15T22:21:26.922", callisto, oc, false, false},
                   {"2028-03-16T00:09:15.855", callisto, ec, false, true}});
}

// A span that begins and ends in the middle of events gives those events whole. The times are
// the reference search's.
TEST(FindEvents, GivesTheEventsUnderWayAtASpansEdgesWhole) {
    const std::vector<Event> found =
        events::findEvents(january2016(2, 15, 0), january2016(2, 16, 0));
    struct Want {
        int moon;
        Phenomenon phenomenon;
        const char *start, *end;
    };
    const Want want[] = {{callisto, ec, "2016-01-02T11:32:21.973", "2016-01-02T15:09:38.357"},
                         {io, sh, "2016-01-02T13:00:16.106", "2016-01-02T15:15:32.966"},
                         {io, tr, "2016-01-02T14:09:43.154", "2016-01-02T16:23:41.382"}};
    ASSERT_EQ(found.size(), std::size(want));
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(want[i].start);
        EXPECT_EQ(found[i].moon, want[i].moon);
        EXPECT_EQ(found[i].phenomenon, want[i].phenomenon);
        EXPECT_NEAR(found[i].startUt, utOf(want[i].start), 1.0 / 86400);
        EXPECT_NEAR(found[i].endUt, utOf(want[i].end), 1.0 / 86400);
    }
}

// Any span, wherever it starts against each moon's grid of steps, finds within it what a
// longer span around it finds: Callisto's steps, over two days long, begin before the span.
TEST(FindEvents, FindsInAnySpanWhatALongerSpanFindsThere) {
    const double from = january2016(1, 0, 0);
    const std::vector<Event> all = events::findEvents(from - 5, from + 25);
    for (int k = 0; k < 40; ++k) {
        const double start = from + k * 0.53, end = start + 0.75;
        SCOPED_TRACE(k);
        std::vector<Event> found;
        ASSERT_NO_THROW(found = events::findEvents(start, end));
        std::size_t within = 0;
        for (const Event& e : all) within += e.endUt >= start && e.startUt < end;
        EXPECT_EQ(found.size(), within);
    }
}

// A track given for another span, missing the days at either end, is refused: the search
// would otherwise take the nodes it lacks from past the track's ends.
TEST(FindEvents, RefusesATrackThatDoesNotHoldTheSpan) {
    const double from = january2016(1, 0, 0), to = from + 30;
    EXPECT_THROW(events::findEvents(events::searchTrack(from + 5, to), from, to), std::logic_error);
    EXPECT_THROW(events::findEvents(events::searchTrack(from, to - 5), from, to), std::logic_error);
}

}  // namespace
