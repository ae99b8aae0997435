#pragma once

#include <deque>

#include "display/device.h"

// Key polls that find no key, once the script is used up, before the run ends.
inline constexpr long defaultIdlePolls = 2000;

// The device of tests and of the replay tool: scripted keys, a clock set from outside, and
// a picture that is only looked at when the run ends.
class HeadlessDevice : public Device {
public:
    // The clock starts at the given reading and moves clockStepSeconds at each reading.
    HeadlessDevice(std::deque<Key> keys, LocalTime clockStart, double clockStepSeconds = 0,
                   long idlePollsAfterLastKey = defaultIdlePolls);

    // An entry with no text and no break is a poll that finds no key ({wait N} in a script).
    std::optional<Key> pollKey() override;
    LocalTime now() override;
    void show(const Raster&) override {}

private:
    std::deque<Key> keys_;
    LocalTime clockStart_;
    double clockStepSeconds_;
    long readings_ = 0;
    long idlePollsLeft_;
};
