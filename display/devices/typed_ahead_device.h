#pragma once

#include <deque>
#include <string_view>

#include "display/device.h"

// Another device with keys typed ahead of its own: the given characters come first, as if
// typed before the program started, then the device's keys.
class TypedAheadDevice : public Device {
public:
    TypedAheadDevice(Device& device, std::string_view typed);

    std::optional<Key> pollKey() override;
    LocalTime now() override { return device_.now(); }
    void show(const Raster& screen) override { device_.show(screen); }
    void offerKeys(std::string_view keys) override { device_.offerKeys(keys); }

private:
    Device& device_;
    std::deque<Key> typed_;
};
