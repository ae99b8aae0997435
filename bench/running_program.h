#pragma once

// The program past its title screen, driven stage by stage as the top-level loop runs them,
// so that a benchmark can time a sweep, a pass, a date step or a help view on its own.

#include <deque>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "control/run_program.h"
#include "display/devices/headless_device.h"
#include "tests/support/script.h"

// The headless device on a clock that stands still, handed its keys as the benchmark goes
// and never out of polls.
class FedDevice : public HeadlessDevice {
public:
    FedDevice() : HeadlessDevice({}, july16At15h, 0, std::numeric_limits<long>::max()) {}

    void type(std::string_view text) {
        Script typed;
        typed.type(text);
        fed_.insert(fed_.end(), typed.keys.begin(), typed.keys.end());
    }
    std::optional<Key> pollKey() override {
        if (fed_.empty()) return HeadlessDevice::pollKey();
        Key key = std::move(fed_.front());
        fed_.pop_front();
        return key;
    }

private:
    std::deque<Key> fed_;
};

// The passes of a forecast sweep, 0 to 168 hours after midnight.
inline constexpr int forecastPasses = 169;

class RunningProgram {
public:
    // The default five hours to UT, then the first screen build: a pass runs next.
    RunningProgram() {
        device.type("\r");
        runUntil(Stage::Pass);
    }

    // A new screen build: the first pass of a forecast sweep runs next.
    void buildScreen() {
        next_ = Stage::RebuildScreen;
        runUntil(Stage::Pass);
    }

    // A new screen build and the seven days' forecast, hour by hour; the next pass is live.
    void sweep() {
        buildScreen();
        for (int hour = 0; hour < forecastPasses; ++hour) pass();
        if (s.stepCount != forecastPasses || s.liveCount != 0) offPath();
    }

    // One pass of the main display, no key waiting.
    void pass() { runUntil(Stage::Pass); }

    // D and 20:00 UT of 1994 July 16, up to the date-mode keys after the pass at that moment.
    void enterDateMode() {
        device.type("d7\r16\r1994\r20\r0\r");
        runUntil(Stage::DateMode);
    }

    // One of the date-mode keys f, b, a and w, and the pass at the moment it moved to.
    void dateStep(std::string_view key) {
        device.type(key);
        runUntil(Stage::DateMode);
    }

    // H, its two pages each ended by Enter, and the main display drawn again for a new sweep.
    void helpViewAndReturn() {
        device.type("h\r\r");
        runUntil(Stage::Pass);
    }

    FedDevice device;
    Screen screen{device, "."};
    ProgramState s;

private:
    // Runs stages as the top-level loop does, the screen shown after each, until the stage
    // named is the next; a benchmark whose program goes elsewhere would time the wrong thing.
    void runUntil(Stage wanted) {
        for (int stages = 0; stages < 8; ++stages) {
            next_ = runStage(next_, s, screen);
            screen.show();
            if (next_ == wanted) return;
        }
        offPath();
    }
    [[noreturn]] static void offPath() {
        throw std::logic_error("the program left the stages this benchmark follows");
    }

    Stage next_ = Stage::StartUp;
};
