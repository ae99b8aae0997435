#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/local_time.h"
#include "display/raster.h"

// A key typed: its text (one Latin-1 character, or code 0 and the scan code for a key
// without a character), or the break key.
struct Key {
    std::string text;
    bool isBreak = false;
};

// Thrown by a device when the run must end at once: the window was closed, or a scripted
// run has used up its keys and idle polls.
struct EndOfRun {};

// What a backend gives the program: keys, the wall clock, and a way to show the screen.
class Device {
public:
    virtual ~Device() = default;
    // The devices set the pace: a poll may sleep while nothing changes, a show may wait for
    // the next frame or skip one; the program's loop never waits by itself.
    virtual std::optional<Key> pollKey() = 0;  // nullopt: no key waits
    virtual LocalTime now() = 0;               // one reading: date and time together
    virtual void show(const Raster& screen) = 0;
    // The keys the screen in front takes ("\r" Enter, "\b" Backspace), for a device that
    // offers them as buttons, as the page does on a touch screen; others need not show them.
    virtual void offerKeys(std::string_view) {}
};
