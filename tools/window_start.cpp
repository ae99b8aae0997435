// Starts a window program and watches the X server until its first picture is complete:
// prints the milliseconds from the start to the last change before the window stood still,
// and the program's resident size and threads at that moment; then ends the program. For
// bench/window.sh.
// Usage: window_start PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto stillAfter = std::chrono::milliseconds(300);
constexpr auto givesUp = std::chrono::seconds(10);

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The value of a "Name: value" line of /proc/PID/status.
std::string statusField(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0)
            return line.substr(line.find_first_not_of(" \t", name.size() + 1));
    return "?";
}

// A window may be gone again before it is watched (a program may replace its first one).
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_start PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "window_start: no display with the Damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    // Every window made at the top is watched from its creation, before anything is drawn.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Clock::time_point lastChange{};
    bool changed = false;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& notify = reinterpret_cast<XDamageNotifyEvent&>(event);
                XDamageSubtract(display, notify.damage, None, None);
                lastChange = Clock::now();
                changed = true;
            }
        }
        const Clock::time_point until = changed ? lastChange + stillAfter : started + givesUp;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) break;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left.count()) + 1);
    }
    const std::string resident = statusField(pid, "VmRSS"), threads = statusField(pid, "Threads");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!changed) {
        std::fprintf(stderr, "window_start: no window was drawn within %lld s\n",
                     static_cast<long long>(givesUp.count()));
        return 1;
    }
    std::printf("%.1f ms %s %s threads\n", millisecondsBetween(started, lastChange),
                resident.c_str(), threads.c_str());
    return 0;
}
