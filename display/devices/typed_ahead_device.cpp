/*
 * Hands out the typed characters in order, one key per poll, and asks the wrapped device only once
 * none are left.
 */
#include "display/devices/typed_ahead_device.h"

#include <string>
#include <utility>

TypedAheadDevice::TypedAheadDevice(Device& device, std::string_view typed) : device_(device) {
    for (const char c : typed) typed_.push_back(Key{std::string(1, c)});
}

std::optional<Key> TypedAheadDevice::pollKey() {
    if (typed_.empty()) return device_.pollKey();
    Key key = std::move(typed_.front());
    typed_.pop_front();
    return key;
}
