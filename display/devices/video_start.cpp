#include "display/devices/video_start.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// A Wayland session names its display: without one, libwayland's default needs
// XDG_RUNTIME_DIR and says so on standard error when it is not set.
void skipWaylandWithoutASession() {
    if (isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET") || SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// SDL asks D-Bus for the session bus (to keep the screensaver off, for input methods). Where
// none is there, libdbus would start one with the dbus-launch found first on PATH. A bus
// is there when its address is given, or at the user's own $XDG_RUNTIME_DIR/bus; otherwise
// the address of no transport makes the connection fail at once.
void startNoSessionBus() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS")) return;
    if (isSet("XDG_RUNTIME_DIR")) {
        struct stat bus {};
        const std::string path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
        if (stat(path.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

void keepVideoToWhatIsThere() {
    skipWaylandWithoutASession();
    startNoSessionBus();
}
