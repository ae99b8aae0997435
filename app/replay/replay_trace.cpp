#include "app/replay/replay_trace.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "display/latin1.h"

namespace {

// Nine significant digits read back as the same float; JSON has no infinities or NaN.
std::string jsonNumber(float value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

// Mode letters can be any key, code 0 and control characters included.
std::string jsonString(const std::string& latin1) {
    std::string out = "\"";
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (code < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(code));
            out += escape;
        } else {
            out += utf8FromLatin1(std::string(1, c));
        }
    }
    return out + "\"";
}

}  // namespace

PassObserver PassTrace::observer() {
    return {
        [this](const ProgramState& s, int moon) {
            if (moon >= 1 && moon < moonTableSize)
                moons_[moon] = MoonPlacement{s.moonX, s.moonDepth, s.moonAboveY, s.moonEarthY};
        },
        [this](const ProgramState& s) { writePass(s, s.modeLetter); },
    };
}

void PassTrace::endRun(const ProgramState& s) {
    for (const std::optional<MoonPlacement>& moon : moons_) {
        if (moon) {
            writePass(s, "");
            return;
        }
    }
}

void PassTrace::writePass(const ProgramState& s, const std::string& keyRead) {
    out_ << "{\"stepCount\":" << jsonNumber(s.stepCount)
         << ",\"modeLetter\":" << jsonString(keyRead) << ",\"utMonth\":" << jsonNumber(s.utMonth)
         << ",\"utDay\":" << jsonNumber(s.utDay) << ",\"utYear\":" << jsonNumber(s.utYear)
         << ",\"utHour\":" << jsonNumber(s.utHour) << ",\"utMinute\":" << jsonNumber(s.utMinute)
         << ",\"utSecond\":" << jsonNumber(s.utSecond) << ",\"dayCount\":" << jsonNumber(s.dayCount)
         << ",\"moons\":[";
    const char* separator = "";
    for (int i = 1; i < moonTableSize; ++i) {
        if (!moons_[i]) continue;
        const MoonPlacement& m = *moons_[i];
        out_ << separator << "{\"moon\":" << i << ",\"moonX\":" << jsonNumber(m.moonX)
             << ",\"moonDepth\":" << jsonNumber(m.moonDepth)
             << ",\"moonAboveY\":" << jsonNumber(m.moonAboveY)
             << ",\"moonEarthY\":" << jsonNumber(m.moonEarthY) << "}";
        separator = ",";
    }
    out_ << "]}\n";
    moons_.fill(std::nullopt);
}
