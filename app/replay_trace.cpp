#include "app/replay_trace.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "display/latin1.h"

namespace {

struct MoonPlacement {
    float moonX, moonDepth, moonAboveY, moonEarthY;
};

using PassMoons = std::array<std::optional<MoonPlacement>, moonTableSize>;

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
        // Plain char may be signed: without the cast, code 0xE9 would be negative, fall below 0x20
        // and be escaped as a control character.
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

void writePass(std::ostream& out, const ProgramState& s, const PassMoons& moons) {
    out << "{\"stepCount\":" << jsonNumber(s.stepCount)
        << ",\"modeLetter\":" << jsonString(s.modeLetter)
        << ",\"utMonth\":" << jsonNumber(s.utMonth) << ",\"utDay\":" << jsonNumber(s.utDay)
        << ",\"utYear\":" << jsonNumber(s.utYear) << ",\"utHour\":" << jsonNumber(s.utHour)
        << ",\"utMinute\":" << jsonNumber(s.utMinute) << ",\"utSecond\":" << jsonNumber(s.utSecond)
        << ",\"dayCount\":" << jsonNumber(s.dayCount) << ",\"moons\":[";
    const char* separator = "";
    for (int i = 1; i < moonTableSize; ++i) {
        if (!moons[i]) continue;
        const MoonPlacement& m = *moons[i];
        out << separator << "{\"moon\":" << i << ",\"moonX\":" << jsonNumber(m.moonX)
            << ",\"moonDepth\":" << jsonNumber(m.moonDepth)
            << ",\"moonAboveY\":" << jsonNumber(m.moonAboveY)
            << ",\"moonEarthY\":" << jsonNumber(m.moonEarthY) << "}";
        separator = ",";
    }
    out << "]}\n";
}

}  // namespace

PassObserver traceTo(std::ostream& out) {
    // Shared by the two callbacks: the moons placed so far in the pass under way.
    const auto moons = std::make_shared<PassMoons>();
    return {
        [moons](const ProgramState& s, int moon) {
            if (moon >= 1 && moon < moonTableSize)
                (*moons)[moon] = MoonPlacement{s.moonX, s.moonDepth, s.moonAboveY, s.moonEarthY};
        },
        [moons, &out](const ProgramState& s) {
            writePass(out, s, *moons);
            moons->fill(std::nullopt);
        },
    };
}
