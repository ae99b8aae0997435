#pragma once

#include <memory>
#include <stdexcept>

#include "display/device.h"
#include "display/devices/frame_pace.h"
#include "display/devices/window_icon.h"

// No window could be opened; the message says why.
struct WindowUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The screen in a desktop window, titled as the settings say, with the proportions of the 4:3
// monitor it was made for, its pixels even at any size; F11 or Alt+Enter switch to full
// screen. The window sets the program's pace (see Pacing). Closing the window ends the run
// (EndOfRun).
struct WindowSettings {
    const char* title = "Moonscope Plotter";
    bool fullScreen = false;  // opens in full screen
    Pacing pacing = Pacing::Frames;
    WindowIcon icon{};  // none: the desktop's own
};

class WindowDevice : public Device {
public:
    explicit WindowDevice(const WindowSettings& settings = {});  // throws WindowUnavailable
    ~WindowDevice() override;
    WindowDevice(const WindowDevice&) = delete;
    WindowDevice& operator=(const WindowDevice&) = delete;

    // Returns at once while the picture changes or a key waits. Otherwise it sleeps until an
    // event comes or the clock's shown second can change, so a waiting program costs almost
    // nothing.
    std::optional<Key> pollKey() override;
    LocalTime now() override;
    // A changed picture is presented at the next frame, the program waiting for it unless fast.
    void show(const Raster& screen) override;

private:
    struct Window;  // the SDL side, kept out of this header
    std::unique_ptr<Window> window_;
};
