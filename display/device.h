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
// The devices set the pace; the program's loop never waits by itself.
class Device {
public:
    virtual ~Device() = default;
    // A key typed, or nullopt when none waits. A key already typed is returned at once, and so
    // is the poll after a picture changed; only when nothing has changed since the previous
    // poll may it sleep, until a key comes or the clock's shown second can change.
    virtual std::optional<Key> pollKey() = 0;
    // One reading: date and time together. Readings need not rise: the machine's clock can be
    // set back, and a scripted clock can step backwards.
    virtual LocalTime now() = 0;
    // The raster as it stands, shown through its palette. The program shows it after every
    // stage and before every key poll, mostly unchanged: a show of the picture already shown
    // costs almost nothing. Only the raster's changedRows can differ from the previous show
    // (the screen clears them after each), so a device need look at no other row; the
    // palette may have changed in any show. A show may wait for the next frame, or leave the
    // picture to a later poll while it keeps changing.
    virtual void show(const Raster& screen) = 0;
    // The keys the screen in front takes ("\r" Enter, "\b" Backspace), for a device that
    // offers them as buttons, as the page does on a touch screen; others need not show them.
    virtual void offerKeys(std::string_view) {}
};
