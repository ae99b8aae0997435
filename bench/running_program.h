#pragma once

// The program past its title screen, driven one stage at a time in the order the top-level
// loop runs them, so that a benchmark can time a sweep, a pass, a date step or a help view
// on its own.

#include <deque>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "control/date_mode.h"
#include "control/main_loop.h"
#include "core/mode.h"
#include "core/satellite_model.h"
#include "core/start_up.h"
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
        runStartUp(s, screen);
        buildScreen();
    }

    // A new screen build: the first pass of a forecast sweep runs next.
    void buildScreen() {
        follow(rebuildScreen(s, screen), Stage::PrepareMoment);
        follow(prepareMoment(s, screen, pinnedModel), Stage::Pass);
    }

    // A new screen build and the seven days' forecast, hour by hour; the next pass is live.
    void sweep() {
        buildScreen();
        for (int hour = 0; hour < forecastPasses; ++hour) pass();
        if (s.stepCount != forecastPasses || s.liveCount != 0) offPath();
    }

    // One pass of the main display, no key waiting.
    void pass() { follow(runPass(s, screen, pinnedModel, {}), Stage::Pass); }

    // D and 20:00 UT of 1994 July 16, up to the date-mode keys after the pass at that moment.
    void enterDateMode() {
        device.type("d7\r16\r1994\r20\r0\r");
        follow(runPass(s, screen, pinnedModel, {}), Stage::DateEntry);
        follow(beginDateEntry(s, screen), Stage::PrepareMoment);
        follow(prepareMoment(s, screen, pinnedModel), Stage::Pass);
        follow(runPass(s, screen, pinnedModel, {}), Stage::DateMode);
    }

    // One of the date-mode keys f, b, a and w, and the pass at the moment it moved to.
    void dateStep(std::string_view key) {
        device.type(key);
        follow(runDateMode(s, screen), Stage::PrepareMoment);
        follow(prepareMoment(s, screen, pinnedModel), Stage::Pass);
        follow(runPass(s, screen, pinnedModel, {}), Stage::DateMode);
    }

    // H, its two pages each ended by Enter, and the main display drawn again for a new sweep.
    void helpViewAndReturn() {
        device.type("h\r\r");
        // The key is read at the end of a pass on the main display, and after it in date mode.
        follow(inDateOrImpactMode(s) ? runDateMode(s, screen) : runPass(s, screen, pinnedModel, {}),
               Stage::RebuildScreen);
        follow(rebuildScreen(s, screen), Stage::PrepareMoment);
        follow(prepareMoment(s, screen, pinnedModel), Stage::Pass);
    }

    FedDevice device;
    Screen screen{device, "."};
    ProgramState s;

private:
    // A benchmark that no longer runs the stages it names would time the wrong thing.
    static void follow(Stage next, Stage expected) {
        if (next != expected) offPath();
    }
    [[noreturn]] static void offPath() {
        throw std::logic_error("the program left the stages this benchmark follows");
    }
};
