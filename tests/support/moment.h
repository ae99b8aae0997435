#pragma once

#include <ostream>

#include "core/program_state.h"

// The six UT fields of the state, as one value the tests can compare and print.
struct Moment {
    float month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const Moment&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Moment& m) {
    return out << m.month << '-' << m.day << '-' << m.year << ' ' << m.hour << ':' << m.minute
               << ':' << m.second;
}

inline Moment momentOf(const ProgramState& s) {
    return {s.utMonth, s.utDay, s.utYear, s.utHour, s.utMinute, s.utSecond};
}

inline void setMoment(ProgramState& s, const Moment& m) {
    s.utMonth = m.month;
    s.utDay = m.day;
    s.utYear = m.year;
    s.utHour = m.hour;
    s.utMinute = m.minute;
    s.utSecond = m.second;
}
