#pragma once

#include <memory>
#include <stdexcept>

#include "display/device.h"

// No window could be opened; the message says why.
struct WindowUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The screen in a desktop window titled "Moonscope Plotter", with the proportions of the 4:3
// monitor it was made for, crisp at any size; F11 or Alt+Enter switch to full screen.
// Closing the window ends the run (EndOfRun).
struct WindowSettings {
    bool fullScreen = false;  // opens in full screen
};

class WindowDevice : public Device {
public:
    explicit WindowDevice(const WindowSettings& settings = {});  // throws WindowUnavailable
    ~WindowDevice() override;
    WindowDevice(const WindowDevice&) = delete;
    WindowDevice& operator=(const WindowDevice&) = delete;

    // Never waits for a key; when the screen has not changed since the last poll it gives
    // the processor away for a few milliseconds, so a waiting program costs almost nothing.
    std::optional<Key> pollKey() override;
    LocalTime now() override;
    // Presents at most once a display refresh and never waits for one.
    void show(const Raster& screen) override;

private:
    struct Window;  // the SDL side, kept out of this header
    std::unique_ptr<Window> window_;
};
