/*
 * Keydown events fill a queue that pollKey drains, and show paints a changed raster on the page's
 * canvas. Both can suspend the program in asynchronous JavaScript, so a browser callback may queue
 * keys in the middle of a poll. The pace is told of changes, polls and presentations, and gives
 * the length of an empty poll's sleep.
 */
#include "display/devices/web_device.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "display/devices/local_clock.h"
#include "display/latin1.h"

// clang-format off
EM_ASYNC_JS(void, waitForAnimationFrame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
});

// The timer bounds the sleep; a key clears it and resolves the same promise. The hook is set only
// during the wait, so wakeForKey does nothing at other times.
EM_ASYNC_JS(void, waitForKeyOrTimeout, (double seconds), {
    await new Promise(resolve => {
        const timer = setTimeout(resolve, seconds * 1000);
        Module.wakeForKey = () => { clearTimeout(timer); resolve(); };
    });
    Module.wakeForKey = null;
});

EM_JS(void, wakeForKey, (), {
    if (Module.wakeForKey) Module.wakeForKey();
});

EM_JS(void, paintCanvas, (const void* rgba, int width, int height), {
    const canvas = document.getElementById('screen');
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
});

EM_JS(void, offerPageKeys, (const char* keys), {
    if (Module.offerKeys) Module.offerKeys(UTF8ToString(keys));
});

// The page's own switch, also behind its button.
EM_JS(void, toggleFullScreen, (), {
    Module.toggleFullScreen();
});
// clang-format on

namespace {

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* device) {
    const BrowserKey key{event->key, bool(event->ctrlKey), bool(event->altKey),
                         bool(event->metaKey)};
    return static_cast<WebDevice*>(device)->takeKeyDown(key);
}

}  // namespace

WebDevice::WebDevice()
    : pace_(Pacing::Frames, emscripten_get_now() / 1000),
      canvasPixels_(screenWidth * screenHeight) {
    // The browser keeps this raw pointer, so the device must stay at its address until the
    // destructor removes the callback.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, onKeyDown);
}

WebDevice::~WebDevice() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
}

bool WebDevice::takeKeyDown(const BrowserKey& key) {
    if (togglesFullScreen(key)) {
        toggleFullScreen();
        return true;
    }
    std::optional<Key> typed = keyOfBrowserKey(key);
    if (!typed) return false;
    keys_.push_back(std::move(*typed));
    wakeForKey();
    return true;
}

std::optional<Key> WebDevice::pollKey() {
    if (keys_.empty()) {
        const double sleep = pace_.sleepBeforePoll(readLocalClock().millisecond);
        if (sleep > 0) waitForKeyOrTimeout(sleep);
    }
    pace_.polled();
    // Looked at again because a key may have arrived during the sleep; after a timeout the queue
    // is still empty.
    if (keys_.empty()) return std::nullopt;
    Key key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void WebDevice::offerKeys(std::string_view keys) {
    if (keys == offered_) return;
    offered_ = keys;
    offerPageKeys(utf8FromLatin1(keys).c_str());
}

LocalTime WebDevice::now() {
    return readLocalClock();
}

void WebDevice::show(const Raster& screen) {
    // The comparison also brings shown_ up to date, and paint reads that raster, not screen.
    if (takeChangedRows(screen, shown_).empty()) return;
    pace_.changed();
    // The browser paints the canvas at its next frame; the program goes on after it.
    waitForAnimationFrame();
    paint();
    pace_.presented(emscripten_get_now() / 1000);
}

void WebDevice::paint() {
    // The canvas takes bytes red, green, blue, alpha: on little-endian WebAssembly, a word
    // with red lowest.
    colourRows(shown_, 0, screenHeight, canvasPixels_.data(), [](Rgb rgb) {
        // Red 0x12, green 0x34 and blue 0x56 give 0xFF563412, which lies in memory as 12 34 56 FF.
        return 0xFF000000u | std::uint32_t(rgb.blue) << 16 | std::uint32_t(rgb.green) << 8 |
               rgb.red;
    });
    paintCanvas(canvasPixels_.data(), screenWidth, screenHeight);
}
