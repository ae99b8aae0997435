#include "app/events/ics_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/events/events_formats.h"
#include "events/event_search.h"
#include "events/event_times.h"
#include "tests/support/zone.h"

namespace {

using events::Event;

constexpr double utOf2026January1 = 2461041.5, utOf2029January1 = 2462137.5;
constexpr long long stamp = 1798761600;  // 2027-01-01T00:00:00Z

// The phenomena and mutual events of 2026-2028, searched once for every case.
const std::vector<Event>& threeYears() {
    static const std::vector<Event> found = [] {
        std::vector<Event> all;
        events::searchedEvents(utOf2026January1,
                               utOf2029January1)([&](const Event& e) { all.push_back(e); });
        return all;
    }();
    return found;
}
const std::vector<events::MutualEvent>& threeYearsMutual() {
    static const std::vector<events::MutualEvent> found =
        events::findMutualEvents(utOf2026January1, utOf2029January1);
    return found;
}

template <typename Write>
std::string written(Write write, const CalendarEntries& entries) {
    std::ostringstream out;
    write(out, entries);
    return out.str();
}

// Where two calendars part, line by line, or nothing when they are the same: a whole
// calendar's difference is too large for the test's message.
std::string firstDifference(const std::string& ours, const std::string& libical) {
    std::istringstream a(ours), b(libical);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = bool(std::getline(a, lineA)), moreB = bool(std::getline(b, lineB));
        if (!moreA && !moreB) return "";
        if (moreA != moreB || lineA != lineB)
            return "line " + std::to_string(line) + ": ours \"" + (moreA ? lineA : "(none)") +
                   "\", libical's \"" + (moreB ? lineB : "(none)") + '"';
    }
}

struct Mix {
    const char* name;
    std::optional<events::Site> site;
    const char* siteName;
    bool visible, all, local;
    std::optional<int> alarmMinutes;
};

const Mix mixes[] = {
    {"plain", {}, "", false, false, false, {}},
    {"site", events::Site{52.52, 13.40}, "", false, false, false, {}},
    {"site visible local", events::Site{52.52, 13.40}, "", true, false, true, {}},
    {"named south-west, alarm", events::Site{-33.86, -70.65}, "Santiago, Cerro Calán; \\ \u00d1",
     true, false, false, 15},
    {"all local, alarm of a day and an hour", {}, "", false, true, true, 1500},
    {"site visible all, alarm of a week", events::Site{40.7, -74.0}, "", true, true, false, 10080},
    {"alarm at the start", {}, "", false, false, false, 0},
};

EventsOptions optionsOf(const Mix& mix) {
    EventsOptions options;
    options.site = mix.site;
    options.siteName = mix.siteName;
    options.visible = mix.visible;
    options.all = mix.all;
    options.local = mix.local;
    options.alarmMinutes = mix.alarmMinutes;
    return options;
}

// Over three years, for each mix of options, our writer writes libical's bytes: the
// phenomena, the mutual events, and both in one calendar as the page joins them.
TEST(IcsWriter, WritesWhatLibicalWritesOfTheSameEntries) {
    const Zone berlin("Europe/Berlin");
    for (const Mix& mix : mixes) {
        SCOPED_TRACE(mix.name);
        const EventsOptions options = optionsOf(mix);
        const CalendarEntries entries = [&](const CalendarSink& add) {
            addEventsEntries(events::eventsIn(threeYears()), options, stamp, add);
            addMutualEntries(threeYearsMutual(), options, stamp, add);
        };
        const std::string ours = written(writeIcsCalendar, entries);
        EXPECT_EQ(firstDifference(ours, written(writeLibicalCalendar, entries)), "");
        EXPECT_GT(ours.size(), 50000u);
    }
}

CalendarEntry entryOf(const std::string& text) {
    return {"odd@moonscope-events",
            stamp,
            stamp + 60,
            stamp + 120,
            text,
            text,
            CalendarPlace{text, -0.5, 179.25},
            15};
}

// Texts that try the escaping and the folding: each separator, a line end, lines of 72 to 76
// octets with and without a place to fold, two-octet and three-octet characters across the
// fold, and a run of escapes.
TEST(IcsWriter, EscapesAndFoldsOddTextsAsLibicalDoes) {
    const std::string x60(60, 'x'), x66(66, 'x');
    const std::vector<std::string> texts = {
        "a\\b;c,d\ne:f\tg\"h",
        std::string(64, 'x'),
        std::string(65, 'x'),
        std::string(66, 'x'),
        x66 + "\u00b0\u00b0\u00b0\u00b0" + std::string(80, 'y'),
        std::string(63, 'x') + "\u00b0" + std::string(80, 'y'),
        std::string(64, 'x') + "\u00b0" + std::string(80, 'y'),
        std::string(70, 'x') + "\u20ac\u20ac" + std::string(80, 'y'),
        x60 + ' ' + std::string(200, 'y'),
        x60 + "\\;;;," + std::string(30, 'y'),
        std::string(40, ',') + std::string(40, ';'),
        std::string(72, 'x') + "\r\nline",
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const CalendarEntries entries = [&](const CalendarSink& add) { add(entryOf(text)); };
        EXPECT_EQ(written(writeIcsCalendar, entries), written(writeLibicalCalendar, entries));
    }
}

// Where libical would cut a line between its CR and LF, both writers keep the line end
// whole: a 60-character site name whose escaped commas leave 73 octets after its colon.
TEST(IcsWriter, NeverCutsALineEnd) {
    std::string name, folded = "LOCATION:\r\n ";
    for (int i = 0; i < 13; ++i) name += "a,", folded += "a\\,";
    name += std::string(34, 'b');
    folded += std::string(34, 'b') + "\r\n \r\n";
    const CalendarEntries entries = [&](const CalendarSink& add) { add(entryOf(name)); };
    for (const std::string& calendar :
         {written(writeIcsCalendar, entries), written(writeLibicalCalendar, entries)}) {
        EXPECT_NE(calendar.find(folded), std::string::npos) << calendar;
        for (std::size_t at = 0; (at = calendar.find_first_of("\r\n", at)) != std::string::npos;
             at += 2)
            ASSERT_EQ(calendar.compare(at, 2, "\r\n"), 0) << "a lone line end at " << at << ":\n"
                                                          << calendar;
    }
}

// python3-icalendar reads every event of ours back with its fields, for each mix of options
// over a month of 2026 that holds mutual events too.
TEST(IcsWriter, ReadsBackInPythonIcalendarWithEveryField) {
    const Zone berlin("Europe/Berlin");
    const std::string script = ::testing::TempDir() + "ics_read_back.py";
    std::ofstream(script) << R"(import sys
from icalendar import Calendar
calendar = Calendar.from_ical(open(sys.argv[1], 'rb').read())
assert calendar['VERSION'] == '2.0' and 'Moonscope Plotter' in calendar['PRODID']
for e in calendar.walk('VEVENT'):
    place = e.get('LOCATION')
    geo = e.get('GEO')
    alarms = [a['TRIGGER'].dt for a in e.walk('VALARM')]
    print('\t'.join([str(e['UID']), e['DTSTAMP'].dt.isoformat(), e['DTSTART'].dt.isoformat(),
                     e['DTEND'].dt.isoformat(), str(e['SUMMARY']),
                     str(e['DESCRIPTION']).replace('\n', '|'), str(e['TRANSP']),
                     '' if place is None else str(place),
                     '' if geo is None else '%.4f;%.4f' % (geo.latitude, geo.longitude),
                     str(int(-alarms[0].total_seconds() // 60)) if alarms else '']))
)";
    const auto iso = [](long long seconds) {
        std::string moment = events::isoUtOf(seconds);
        return moment.replace(moment.size() - 1, 1, "+00:00");
    };
    // The mutual events' season: October 2026.
    const double from = 2461314.5, to = 2461345.5;
    const std::vector<events::MutualEvent> mutual = events::findMutualEvents(from, to);
    for (const Mix& mix : mixes) {
        SCOPED_TRACE(mix.name);
        const EventsOptions options = optionsOf(mix);
        std::vector<CalendarEntry> made;
        addEventsEntries(events::searchedEvents(from, to), options, stamp,
                         [&](const CalendarEntry& e) { made.push_back(e); });
        addMutualEntries(mutual, options, stamp,
                         [&](const CalendarEntry& e) { made.push_back(e); });
        ASSERT_GT(made.size(), 5u);
        const std::string file = ::testing::TempDir() + "ics_read_back.ics";
        std::ofstream(file, std::ios::binary)
            << written(writeIcsCalendar, [&](const CalendarSink& add) {
                   for (const CalendarEntry& e : made) add(e);
               });
        std::string want;
        for (const CalendarEntry& e : made) {
            std::string description = e.description;
            for (char& c : description)
                if (c == '\n') c = '|';
            char geo[64] = "";
            if (e.place)
                std::snprintf(geo, sizeof geo, "%.4f;%.4f", e.place->latitudeDegrees,
                              e.place->longitudeDegrees);
            want += e.uid + '\t' + iso(e.stampSeconds) + '\t' + iso(e.startSeconds) + '\t' +
                    iso(e.endSeconds) + '\t' + e.summary + '\t' + description + "\tTRANSPARENT\t" +
                    (e.place ? e.place->name : "") + '\t' + geo + '\t' +
                    (e.alarmMinutes ? std::to_string(*e.alarmMinutes) : "") + '\n';
        }
        FILE* python = popen(("/usr/bin/python3 " + script + ' ' + file).c_str(), "r");
        ASSERT_TRUE(python);
        std::string read;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, python)) > 0;)
            read.append(buffer, n);
        EXPECT_EQ(pclose(python), 0);
        EXPECT_EQ(read, want);
    }
}

}  // namespace
