#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "display/device.h"
#include "display/devices/browser_keys.h"

// The screen in the page's <canvas id="screen">, keys from the page's keyboard, the
// browser's local clock. The program's loop runs as it is: where the device would wait, it
// hands the thread back to the browser until a frame, a key or the clock's next turn.
class WebDevice : public Device {
public:
    WebDevice();
    ~WebDevice() override;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;

    // Never waits for a key. After a changed picture it waits for the next animation frame
    // and paints it there; with nothing to paint and no key waiting it sleeps until a key
    // comes or the rounded clock can turn to its next second.
    std::optional<Key> pollKey() override;
    LocalTime now() override;
    void show(const Raster& screen) override;

    // A keydown on the page: queues the program's key; true when the browser's own action
    // of the key is to be prevented.
    bool takeKeyDown(const BrowserKey& key);

private:
    void paint();

    std::deque<Key> keys_;
    Raster shown_;           // the raster of the last show
    bool unpainted_ = true;  // the canvas does not show it yet
    std::vector<std::uint32_t> canvasPixels_;
};
