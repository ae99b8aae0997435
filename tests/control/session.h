#pragma once

// A scripted run of the whole program in-process: typed keys, a set clock, and a record
// of what every pass showed.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "control/run_program.h"
#include "core/moon_model.h"
#include "core/program_state.h"
#include "core/satellite_model.h"
#include "display/devices/headless_device.h"
#include "display/screen.h"
#include "tests/support/moment.h"
#include "tests/support/script.h"

// What one pass showed and read.
struct PassRecord {
    Moment shown;         // the UT fields as moon 1 was placed
    MoonNumbers moonX{};  // each moon's x as it was placed
    float stepCount = 0;  // at the end of the pass, as all below
    float liveCount = 0;
    std::string modeLetter;  // the key read, or "d" / "i" for a pass at a fixed moment
    std::array<std::uint8_t, 16> palette{};
};

// The device of a session: the headless one, with a look at every picture shown and the
// keys offered last.
class WatchedDevice : public HeadlessDevice {
public:
    using HeadlessDevice::HeadlessDevice;
    std::function<void(const Raster&)> onShow;
    std::string offered;
    void show(const Raster& raster) override {
        if (onShow) onShow(raster);
    }
    void offerKeys(std::string_view keys) override { offered = keys; }
};

class Session {
public:
    explicit Session(const Script& script, LocalTime clock = july16At15h, long idlePolls = 20,
                     double clockStepSeconds = 0)
        : device(script.keys, clock, clockStepSeconds, idlePolls),
          screen(device, MOONSCOPE_SOURCE_DIR "/data") {}

    // The exit status, or nothing when the script ran out first.
    std::optional<int> run() {
        PassObserver observer;
        observer.onMoonPlaced = [this](const ProgramState& s, int moon) {
            if (moon == 1) shown = momentOf(s);
            moonX[moon] = s.moonX;
            if (onMoonPlaced) onMoonPlaced(s, moon);
        };
        observer.onPassEnd = [this](const ProgramState& s) {
            passes.push_back(
                {shown, moonX, s.stepCount, s.liveCount, s.modeLetter, screen.raster().palette});
            if (onPassEnd) onPassEnd(s);
        };
        try {
            return runProgram(state, screen, observer, model);
        } catch (const EndOfRun&) {
            return std::nullopt;
        }
    }

    // The 25 rows of the text screen as last printed.
    std::vector<std::string> rows() const {
        std::vector<std::string> all;
        for (int row = 1; row <= 25; ++row) all.push_back(screen.text().rowText(row));
        return all;
    }
    // The text at a row and column, as long as the expected text.
    std::string textAt(int row, int column, std::size_t length) const {
        return screen.text().rowText(row).substr(column - 1, length);
    }

    WatchedDevice device;
    Screen screen;
    ProgramState state;
    MoonModel model = pinnedModel;
    std::vector<PassRecord> passes;
    std::function<void(const ProgramState&, int)> onMoonPlaced;
    std::function<void(const ProgramState&)> onPassEnd;

private:
    Moment shown{};
    MoonNumbers moonX{};
};
