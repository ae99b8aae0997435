#include "app/events/ics_writer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "events/event_times.h"

namespace {

// A TEXT value with its separators and line ends escaped; a carriage return alone is no
// line end, and libical drops it too.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

// Where the piece of a long line from `from` ends, as libical cuts it: after the last blank,
// colon or semicolon of its first 74 octets, else before the last octet among its first 75
// that starts a character.
std::size_t cutOf(const std::string& line, std::size_t from) {
    for (std::size_t at = from + 73; at > from; --at)
        if (at < line.size() && (line[at] == ' ' || line[at] == ':' || line[at] == ';'))
            return at + 1;
    for (std::size_t at = from + 74; at > from; --at)
        if (at >= line.size() || (line[at] & 0x80) == 0 || (line[at] & 0xC0) == 0xC0)
            return std::min(at, line.size());
    return from + 74;
}

// A content line folded as libical folds it, its line end counted in the 75 octets. Where
// libical would then cut between the CR and the LF, the line end is kept whole.
void writeLine(std::ostream& out, const std::string& line) {
    std::size_t from = 0;
    while (line.size() - from + 2 >= 75) {
        const std::size_t cut = cutOf(line, from);
        out << line.substr(from, cut - from) << "\r\n ";
        from = cut;
    }
    out << line.substr(from) << "\r\n";
}

std::string utcOf(long long seconds) {
    std::string compact;
    for (const char c : events::isoUtOf(seconds))
        if (c != '-' && c != ':') compact += c;
    return compact;  // 20270105T201403Z
}

// A reminder this many minutes before, as libical writes the duration: -PT15M, -P1DT1H, -P1W.
std::string triggerOf(int minutes) {
    if (minutes == 0) return "PT0S";
    if (minutes % (7 * 24 * 60) == 0) return "-P" + std::to_string(minutes / (7 * 24 * 60)) + 'W';
    const int days = minutes / (24 * 60), hours = minutes / 60 % 24, rest = minutes % 60;
    std::string trigger = "-P" + (days ? std::to_string(days) + 'D' : "");
    if (hours || rest)
        trigger += 'T' + (hours ? std::to_string(hours) + 'H' : "") +
                   (rest ? std::to_string(rest) + 'M' : "");
    return trigger;
}

void writeEntry(std::ostream& out, const CalendarEntry& entry) {
    writeLine(out, "BEGIN:VEVENT");
    writeLine(out, "UID:" + escaped(entry.uid));
    writeLine(out, "DTSTAMP:" + utcOf(entry.stampSeconds));
    writeLine(out, "DTSTART:" + utcOf(entry.startSeconds));
    writeLine(out, "DTEND:" + utcOf(entry.endSeconds));
    writeLine(out, "SUMMARY:" + escaped(entry.summary));
    writeLine(out, "DESCRIPTION:" + escaped(entry.description));
    writeLine(out, "TRANSP:TRANSPARENT");
    if (entry.place) {
        writeLine(out, "LOCATION:" + escaped(entry.place->name));
        char geo[64];
        std::snprintf(geo, sizeof geo, "GEO:%f;%f", entry.place->latitudeDegrees,
                      entry.place->longitudeDegrees);
        writeLine(out, geo);
    }
    if (entry.alarmMinutes) {
        writeLine(out, "BEGIN:VALARM");
        writeLine(out, "ACTION:DISPLAY");
        writeLine(out, "TRIGGER:" + triggerOf(*entry.alarmMinutes));
        writeLine(out, "DESCRIPTION:" + escaped(entry.summary));
        writeLine(out, "END:VALARM");
    }
    writeLine(out, "END:VEVENT");
}

}  // namespace

void writeIcsCalendar(std::ostream& out, const CalendarEntries& entries) {
    writeLine(out, "BEGIN:VCALENDAR");
    writeLine(out, "VERSION:2.0");
    writeLine(out, std::string("PRODID:") + calendarProductId);
    entries([&](const CalendarEntry& entry) { writeEntry(out, entry); });
    writeLine(out, "END:VCALENDAR");
}
