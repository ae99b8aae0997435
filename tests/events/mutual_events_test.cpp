#include "events/mutual_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ephemeris/galilean_moons.h"
#include "ephemeris/time_scales.h"
#include "events/jupiter_track.h"
#include "events/mutual_passage.h"
#include "tests/support/ut_of.h"

namespace {

using events::MutualEvent;
using events::Phase;
using events::Phenomenon;

constexpr int io = ephemeris::io, europa = ephemeris::europa, ganymede = ephemeris::ganymede,
              callisto = ephemeris::callisto;
constexpr Phenomenon oc = Phenomenon::occultation, ec = Phenomenon::eclipse;

const MutualEvent* nearest(const std::vector<MutualEvent>& found, int front, Phenomenon kind,
                           int back, double middle) {
    const MutualEvent* best = nullptr;
    for (const MutualEvent& e : found)
        if (e.front == front && e.back == back && e.phenomenon == kind &&
            (!best || std::abs(e.middleUt - middle) < std::abs(best->middleUt - middle)))
            best = &e;
    return best;
}

// The season's own cases: the magnitudes of the whole and annular ones and the light lost
// of the annular one are the discs' own (1, the ratio of the diameters and of the areas),
// the other figures the reference search's (tools/mutual_reference) on astronomy-engine's
// 75-term theory, from which the whole theory moves them by under a minute and 0.03.
TEST(FindMutualEvents, FindsTotalAnnularPartialAndHiddenEventsOfTheSeason) {
    struct Case {
        const char* what;
        int front;
        Phenomenon kind;
        int back;
        const char *start, *middle, *end;
        double magnitude;
        Phase phase;
        double lightLost;
        bool hidden;
    };
    const Case cases[] = {
        {"Ganymede occults Io wholly", ganymede, oc, io, "2026-10-20 20:43:28",
         "2026-10-20 20:46:11", "2026-10-20 20:48:53", 1, Phase::total, 1, false},
        // Europa's disc inside Ganymede's: the ratio of the diameters, and of the areas lost.
        {"Europa over Ganymede, annular", europa, oc, ganymede, "2026-10-09 13:46:15",
         "2026-10-09 13:50:27", "2026-10-09 13:54:39", 1560.8 / 2631.2, Phase::annular,
         std::pow(1560.8 / 2631.2, 2), false},
        {"Europa eclipses Io partly", europa, ec, io, "2026-10-29 21:18:05", "2026-10-29 21:20:01",
         "2026-10-29 21:21:57", 0.325, Phase::partial, 0.370, false},
        {"Io occults Ganymede behind Jupiter", io, oc, ganymede, "2026-10-03 02:39:24",
         "2026-10-03 02:49:04", "2026-10-03 02:58:48", 0.367, Phase::partial, 0.222, true},
    };
    const std::vector<MutualEvent> found =
        events::findMutualEvents(utOf("2026-10-01 00:00:00"), utOf("2026-11-01 00:00:00"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MutualEvent* e = nearest(found, c.front, c.kind, c.back, utOf(c.middle));
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->startUt, utOf(c.start), 60.0 / 86400);
        EXPECT_NEAR(e->middleUt, utOf(c.middle), 60.0 / 86400);
        EXPECT_NEAR(e->endUt, utOf(c.end), 60.0 / 86400);
        EXPECT_NEAR(e->magnitude, c.magnitude, 0.03);
        EXPECT_EQ(e->phase, c.phase);
        EXPECT_NEAR(e->lightLost, c.lightLost, 0.03);
        EXPECT_EQ(e->hidden, c.hidden);
        if (c.hidden) {
            EXPECT_LT(e->jupiterDistance, 1);
        }
    }
}

// The season's shortest event, a graze of under a minute, and every overlap a plain scan of
// the same geometry every 5 s meets in the three days around it: each one event of the
// search, its contacts within 5 s, and no event of the search without one.
TEST(FindMutualEvents, FindsEveryOverlapAPlainScanMeetsGrazesIncluded) {
    const std::vector<MutualEvent> season =
        events::findMutualEvents(utOf("2026-07-01 00:00:00"), utOf("2027-09-01 00:00:00"));
    ASSERT_FALSE(season.empty());
    const MutualEvent shortest = *std::min_element(
        season.begin(), season.end(), [](const MutualEvent& x, const MutualEvent& y) {
            return x.endUt - x.startUt < y.endUt - y.startUt;
        });
    EXPECT_LT((shortest.endUt - shortest.startUt) * 86400, 60);

    const double day0 = shortest.middleUt + 69.0 / 86400 - 2433282.5 - 1.5;
    const events::JupiterTrack track = events::trackJupiter(day0 - 2, day0 + 5);
    const double from = events::seenAtUt(track, day0), to = events::seenAtUt(track, day0 + 3);
    const std::vector<MutualEvent> found = events::findMutualEvents(from - 0.1, to + 0.1);
    const double step = 5.0 / 86400;
    int overlaps = 0;
    bool metShortest = false;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            for (const Phenomenon kind : {oc, ec}) {
                double start = 0;
                bool inside = false;
                for (double day = day0; day < day0 + 3; day += step) {
                    const events::Passage p = events::passageOf(track, kind, a, b, day);
                    const bool now = events::overlapAt(p, day).marginKm() < 0;
                    if (now && !inside) start = day;
                    if (!now && inside && start > day0) {
                        ++overlaps;
                        const double mid = events::seenAtUt(track, (start + day) / 2);
                        SCOPED_TRACE(testing::Message() << p.front << (kind == oc ? 'o' : 'e')
                                                        << p.back << " at " << mid);
                        const MutualEvent* e = nearest(found, p.front, kind, p.back, mid);
                        ASSERT_NE(e, nullptr);
                        EXPECT_NEAR(e->startUt, events::seenAtUt(track, start), 5.0 / 86400);
                        EXPECT_NEAR(e->endUt, events::seenAtUt(track, day), 5.0 / 86400);
                        if (std::abs(e->startUt - shortest.startUt) < 0.01 / 86400)
                            metShortest = true;
                    }
                    inside = now;
                }
            }
    EXPECT_TRUE(metShortest);
    int within = 0;
    for (const MutualEvent& e : found)
        if (e.startUt > from + step && e.endUt < to - step) ++within;
    EXPECT_EQ(within, overlaps);
}

// A span is a cut through events: listed when the middle lies in it, with the contacts it
// has in a longer search (to the hundredth of a second the times are worked to), and not at all
// when the middle lies outside.
TEST(FindMutualEvents, ListsAnEventWhoseMiddleLiesInTheSpanWithItsContactsInFull) {
    const std::vector<MutualEvent> season =
        events::findMutualEvents(utOf("2026-10-01 00:00:00"), utOf("2026-11-01 00:00:00"));
    ASSERT_GT(season.size(), 20u);
    const MutualEvent& e = season[10];
    const double second = 1.0 / 86400;
    const std::vector<MutualEvent> cut =
        events::findMutualEvents(e.startUt + second, e.middleUt + second);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NEAR(cut[0].startUt, e.startUt, 0.01 * second);
    EXPECT_NEAR(cut[0].middleUt, e.middleUt, 0.01 * second);
    EXPECT_NEAR(cut[0].endUt, e.endUt, 0.01 * second);
    EXPECT_TRUE(events::findMutualEvents(e.middleUt + second, e.endUt).empty());
}

// Callisto's umbra crossed Ganymede twice on 2014-10-31, twelve hours apart, as published.
TEST(FindMutualEvents, KeepsTwoEventsOfOnePairInOneDayApart) {
    const std::vector<MutualEvent> found =
        events::findMutualEvents(utOf("2014-10-31 00:00:00"), utOf("2014-11-01 00:00:00"));
    int eclipses = 0;
    for (const MutualEvent& e : found)
        if (e.front == callisto && e.back == ganymede && e.phenomenon == ec) ++eclipses;
    EXPECT_EQ(eclipses, 2);
}

}  // namespace

// The published list of September-October 2014 (tests/events/reference, as the handbook
// pages give it): each line one of ours with its code. Contacts of the events under 20
// minutes within a minute, a graze's within a minute and a half; the slow ones, whose contacts
// shift by minutes for a few tens of km across the umbra's path, are printed for docs/ACCURACY.md.
// A line our discs miss must miss by less than the theories' differences: within 200 km of
// touching.
TEST(FindMutualEvents, FindsThePublishedEventsOfAutumn2014) {
    std::FILE* file =
        std::fopen(MOONSCOPE_SOURCE_DIR "/tests/events/reference/mutual-events-2014-10.txt", "r");
    ASSERT_NE(file, nullptr);
    const std::vector<MutualEvent> found =
        events::findMutualEvents(utOf("2014-09-01 00:00:00"), utOf("2014-11-01 00:00:00"));
    char line[256];
    int lines = 0;
    std::printf("  published                          ours: start      end   magnitude\n");
    while (std::fgets(line, sizeof line, file)) {
        if (line[0] == '#') continue;
        char date[16], code[8], start[16], end[16], magnitude[8];
        if (std::sscanf(line, "%15s %7s %15s %15s %7s", date, code, start, end, magnitude) != 5)
            continue;
        ++lines;
        const int front = code[0] - '1', back = code[2] - '1';
        const Phenomenon kind = code[1] == 'o' ? oc : ec;
        const double from = utOf(std::string(date) + ' ' + start);
        double to = utOf(std::string(date) + ' ' + end);
        if (to < from) to += 1;  // past midnight
        const bool annular = magnitude[0] == 'A';
        const double published =
            std::atof(annular ? line + (std::strchr(line, 'A') - line) + 1 : magnitude) / 100;
        SCOPED_TRACE(testing::Message() << date << ' ' << code);
        const MutualEvent* e = nearest(found, front, kind, back, (from + to) / 2);
        if (!e || std::abs(e->middleUt - (from + to) / 2) > 0.1) {
            std::printf("  %s %s %s-%s  not found\n", date, code, start, end);
            const double day0 = (from + to) / 2 + 69.0 / 86400 - 2433282.5 - 0.035;
            const events::JupiterTrack track = events::trackJupiter(day0 - 2, day0 + 2);
            double least = 1e300;
            for (double day = day0 - 0.05; day < day0 + 0.05; day += 2.0 / 86400)
                least = std::min(
                    least, events::overlapAt(events::passageOf(track, kind, front, back, day), day)
                               .marginKm());
            std::printf("    our discs pass %.0f km clear\n", least);
            EXPECT_LT(least, 200);
            continue;
        }
        const double startSeconds = (e->startUt - from) * 86400,
                     endSeconds = (e->endUt - to) * 86400;
        std::printf("  %s %s %s-%s %5.2f  %+7.1f s %+7.1f s %5.2f%s\n", date, code, start, end,
                    published, startSeconds, endSeconds, e->magnitude,
                    e->phase == Phase::annular ? " annular" : "");
        // A graze's contacts move slowly: Callisto's umbra grazing Europa on 09-29 closes
        // by 1.6 km/s, so the theories' 100 km are a minute there.
        const double bound = published < 0.1 ? 90 : 60;
        if ((to - from) * 1440 < 20) {
            EXPECT_LT(std::abs(startSeconds), bound);
            EXPECT_LT(std::abs(endSeconds), bound);
        }
    }
    std::fclose(file);
    EXPECT_EQ(lines, 14);
}

// The screen passes over a stretch where the chords of the moons' separation, widened by its
// bend, stay clear of touching: the bend must hold at every moment, for every pair and kind,
// each moon anywhere in its orbit, both for a passage's discs and for the two moons at one
// time across the viewer's sight, as the screen takes them.
TEST(MutualPassage, BendsNoMoreThanItsBound) {
    using ephemeris::Vector;
    for (int n = 0; n < 200; ++n) {
        // Moments spread over 1600-2400 (days since 1950), a few thousand days apart.
        const double day = -128000 + n * 1460.37;
        const events::JupiterTrack track = events::trackJupiter(day - 2, day + 3);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                for (const Phenomenon kind : {oc, ec}) {
                    const events::Passage p = events::passageOf(track, kind, a, b, day);
                    const auto across = [&](double t) {
                        const events::JupiterPlace jupiter = events::jupiterPlaceAt(track, t);
                        const Vector sight =
                            ephemeris::unit(kind == oc ? jupiter.fromEarthKm : jupiter.fromSunKm);
                        const Vector d =
                            ephemeris::moonAroundJupiter(a, t) - ephemeris::moonAroundJupiter(b, t);
                        return d - ephemeris::dot(d, sight) * sight;
                    };
                    const auto apart = [&](double t) { return events::overlapAt(p, t).apartKm; };
                    constexpr double h = 0.002;
                    for (double t = day; t < day + 1; t += 0.125) {
                        const auto bendOf = [&](auto separation) {
                            return ephemeris::length(
                                (1 / (h * h)) *
                                (separation(t - h) - 2 * separation(t) + separation(t + h)));
                        };
                        SCOPED_TRACE(testing::Message()
                                     << a << (kind == oc ? 'o' : 'e') << b << " at " << t);
                        EXPECT_LT(bendOf(apart), events::bendKmPerDay2(a, b));
                        EXPECT_LT(bendOf(across), events::bendKmPerDay2(a, b));
                    }
                }
    }
}
