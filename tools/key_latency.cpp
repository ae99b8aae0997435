// Sends keys to a window through XTest and watches the window change on the X server (its
// Damage events), for the window tests and bench/window.sh.
// Usage: key_latency WINDOW_ID STEP...
//   KEY   press KEY and wait until the window is still (nothing drawn for half a second)
//   =KEY  the same, and print "KEY MS": the milliseconds from the press to the first change
//   +KEY  the same, and print "KEY CHANGES MS": the changes seen and the time of the last one
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto stillAfter = std::chrono::milliseconds(500);
constexpr auto noChangeGivesUp = std::chrono::seconds(5);

struct Watch {
    Display* display;
    Window window;
    int damageEvent;
    Damage damage;

    // Waits until the window changes or the time is up; true if it changed.
    bool waitForChange(Clock::time_point until) {
        for (;;) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == damageEvent + XDamageNotify) {
                    XDamageSubtract(display, damage, None, None);
                    XFlush(display);
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) return false;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, int(left.count()) + 1);
        }
    }

    // The changes seen until the window is still, and the time of the last one.
    std::pair<int, Clock::time_point> waitUntilStill() {
        int changes = 0;
        Clock::time_point last = Clock::now();
        while (waitForChange(Clock::now() + stillAfter)) {
            ++changes;
            last = Clock::now();
        }
        return {changes, last};
    }

    void press(KeySym keysym) {
        const KeyCode code = XKeysymToKeycode(display, keysym);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: key_latency WINDOW_ID STEP...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_latency: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &damageError, &major, &minor)) {
        std::fprintf(stderr, "key_latency: the X server lacks XTest or Damage\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Watch watch{display, window, damageEvent,
                XDamageCreate(display, window, XDamageReportNonEmpty)};
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    watch.waitUntilStill();
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        const char mark = step.size() > 1 && (step[0] == '=' || step[0] == '+') ? step[0] : 0;
        const std::string name = mark ? step.substr(1) : step;
        const KeySym keysym = XStringToKeysym(name.c_str());
        if (keysym == NoSymbol) {
            std::fprintf(stderr, "key_latency: no key named %s\n", name.c_str());
            return 2;
        }
        const auto pressed = Clock::now();
        watch.press(keysym);
        const auto since = [&](Clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t - pressed).count();
        };
        if (mark && !watch.waitForChange(pressed + noChangeGivesUp)) {
            std::fprintf(stderr, "key_latency: the window did not change after %s\n", name.c_str());
            return 1;
        }
        const Clock::time_point first = Clock::now();
        const auto [changes, last] = watch.waitUntilStill();
        if (mark == '=') std::printf("%s %.2f\n", name.c_str(), since(first));
        if (mark == '+')
            std::printf("%s %d %.2f\n", name.c_str(), changes + 1, since(changes ? last : first));
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
