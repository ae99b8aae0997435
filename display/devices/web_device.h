#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "display/device.h"
#include "display/devices/browser_keys.h"
#include "display/devices/frame_pace.h"

// The screen in the page's <canvas id="screen">, keys from the page's keyboard, the
// browser's local clock. The program's loop runs as it is: where the device would wait, it
// hands the thread back to the browser until a frame, a key or the clock's next turn.
class WebDevice : public Device {
public:
    WebDevice();
    ~WebDevice() override;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;

    // Paced as the window is: a changed picture is painted at the next animation frame and
    // the program waits for it; a poll with nothing changed and no key waiting sleeps until
    // a key comes or the clock's time can change.
    std::optional<Key> pollKey() override;
    LocalTime now() override;
    void show(const Raster& screen) override;
    // The page shows them as buttons on a touch screen.
    void offerKeys(std::string_view keys) override;

    // A keydown on the page: queues the program's key; true when the browser's own action
    // of the key is to be prevented.
    bool takeKeyDown(const BrowserKey& key);

private:
    void paint();

    std::deque<Key> keys_;
    FramePace pace_;
    Raster shown_;         // the raster the canvas shows
    std::string offered_;  // the keys the page's buttons type
    std::vector<std::uint32_t> canvasPixels_;
};
