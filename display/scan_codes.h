#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/device.h"

// The keys that have no character, by the names that key scripts and their help use, each
// with the PC keyboard's scan code it reads as. Every device maps its own key codes onto
// this one table.
struct NamedKey {
    std::string_view name;
    unsigned char scanCode;
};

inline constexpr NamedKey namedKeys[] = {
    {"up", 72},   {"down", 80}, {"left", 75}, {"right", 77}, {"home", 71}, {"end", 79},
    {"pgup", 73}, {"pgdn", 81}, {"ins", 82},  {"del", 83},   {"f1", 59},   {"f2", 60},
    {"f3", 61},   {"f4", 62},   {"f5", 63},   {"f6", 64},    {"f7", 65},   {"f8", 66},
    {"f9", 67},   {"f10", 68},  {"f11", 133}, {"f12", 134},
};

constexpr std::optional<unsigned char> scanCodeNamed(std::string_view name) {
    for (const NamedKey& key : namedKeys)
        if (key.name == name) return key.scanCode;
    return std::nullopt;
}

// For a device's own table: a name that is not in the table does not compile.
consteval unsigned char scanCodeOf(std::string_view name) {
    return scanCodeNamed(name).value();
}

// A key without a character reads as two characters: code 0, then its scan code.
inline Key keyWithoutCharacter(unsigned char code) {
    return {std::string{'\0', static_cast<char>(code)}};
}

// The table's names for a help text, a run of numbered names written as "f1..f12".
std::string namedKeyList();
