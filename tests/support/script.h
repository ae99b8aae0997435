#pragma once

// What a scripted run of the program is given: its keys as typed and the clock it starts at.
// Shared by the tests and the benchmarks.

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "display/device.h"

// Keys as typed: each character one key, and polls that find none.
struct Script {
    std::deque<Key> keys;
    Script& type(std::string_view text) {
        for (const char c : text) keys.push_back({std::string(1, c)});
        return *this;
    }
    // One key whose text has more than one character, such as a cursor key.
    Script& key(std::string text) {
        keys.push_back({std::move(text)});
        return *this;
    }
    Script& breakKey() {
        keys.push_back({"", true});
        return *this;
    }
    Script& wait(int polls) {
        keys.insert(keys.end(), polls, Key{});
        return *this;
    }
};

inline constexpr LocalTime july16At15h{1994, 7, 16, 15, 0, 1};
