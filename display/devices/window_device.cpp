#include "display/devices/window_device.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "display/devices/local_clock.h"
#include "display/devices/window_icon.h"
#include "display/latin1.h"
#include "display/scan_codes.h"

namespace {

const char* const windowTitle = "Moonscope Plotter";
// The picture fills a 4:3 area of 640 x 480: each pixel 480 / 350 = 1.37 times taller than wide.
constexpr int logicalWidth = 640;
constexpr int logicalHeight = 480;
constexpr Uint64 refreshMs = 16;
constexpr Uint32 yieldMs = 8;

// SDL's keys onto the table of named keys. F11 is not among them: it switches to full
// screen and back.
const std::pair<SDL_Keycode, unsigned char> keysWithoutCharacter[] = {
    {SDLK_UP, scanCodeOf("up")},       {SDLK_DOWN, scanCodeOf("down")},
    {SDLK_LEFT, scanCodeOf("left")},   {SDLK_RIGHT, scanCodeOf("right")},
    {SDLK_HOME, scanCodeOf("home")},   {SDLK_END, scanCodeOf("end")},
    {SDLK_PAGEUP, scanCodeOf("pgup")}, {SDLK_PAGEDOWN, scanCodeOf("pgdn")},
    {SDLK_INSERT, scanCodeOf("ins")},  {SDLK_DELETE, scanCodeOf("del")},
    {SDLK_F1, scanCodeOf("f1")},       {SDLK_F2, scanCodeOf("f2")},
    {SDLK_F3, scanCodeOf("f3")},       {SDLK_F4, scanCodeOf("f4")},
    {SDLK_F5, scanCodeOf("f5")},       {SDLK_F6, scanCodeOf("f6")},
    {SDLK_F7, scanCodeOf("f7")},       {SDLK_F8, scanCodeOf("f8")},
    {SDLK_F9, scanCodeOf("f9")},       {SDLK_F10, scanCodeOf("f10")},
    {SDLK_F12, scanCodeOf("f12")},
};

std::optional<Key> keyOfKeyDown(const SDL_Keysym& key) {
    if ((key.mod & KMOD_CTRL) && (key.sym == SDLK_c || key.sym == SDLK_PAUSE)) return Key{"", true};
    // Keys whose character is a control code; the others' characters arrive as text input.
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key{"\r"};
        case SDLK_BACKSPACE:
            return Key{"\b"};
        case SDLK_TAB:
            return Key{"\t"};
        case SDLK_ESCAPE:
            return Key{"\x1b"};
    }
    for (const auto& [sym, code] : keysWithoutCharacter)
        if (key.sym == sym) return keyWithoutCharacter(code);
    return std::nullopt;
}

bool togglesFullScreen(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
}

// A window as large as fits comfortably on the desktop, in half steps of 640 x 480.
void chooseWindowSize(int& width, int& height) {
    SDL_Rect desktop{0, 0, logicalWidth, logicalHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    double scale = 1;
    while (logicalWidth * (scale + 0.5) <= 0.9 * desktop.w &&
           logicalHeight * (scale + 0.5) <= 0.9 * desktop.h)
        scale += 0.5;
    width = int(logicalWidth * scale);
    height = int(logicalHeight * scale);
}

// One owner per handle, released by SDL's own function; each creation is checked where it
// happens, so a failure names what failed.
template <auto destroy>
struct Release {
    template <class T>
    void operator()(T* handle) const {
        destroy(handle);
    }
};
using WindowHandle = std::unique_ptr<SDL_Window, Release<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, Release<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, Release<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Release<SDL_FreeSurface>>;

// The program's own icon for the window; without it the desktop shows one of its own.
void setIcon(SDL_Window* window) {
    const SurfaceHandle icon{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(windowIcon.argb), windowIcon.width, windowIcon.height, 32,
        windowIcon.width * 4, SDL_PIXELFORMAT_ARGB8888)};
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

// SDL's video started, and stopped again when the window is gone.
struct VideoSession {
    VideoSession() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(SDL_GetError());
    }
    ~VideoSession() { SDL_Quit(); }
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};

template <class Handle>
Handle checked(Handle handle) {
    if (!handle) throw WindowUnavailable(SDL_GetError());
    return handle;
}

}  // namespace

struct WindowDevice::Window {
    // Declared in the order of creation: released in reverse, the session last.
    VideoSession video;
    WindowHandle window;
    RendererHandle renderer;
    TextureHandle texture;
    std::deque<Key> keys;
    Raster shown;             // the raster of the last show
    bool unpresented = true;  // the window does not show it yet
    bool changedSincePoll = true;
    Uint64 lastPresent = 0;

    void open(const WindowSettings& settings) {
        // Without a desktop SDL falls back to drivers that show nothing: the program would
        // run on unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy")
            throw WindowUnavailable(
                "no display found; start it from a desktop, or set DISPLAY to a running X server");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        int width = 0, height = 0;
        chooseWindowSize(width, height);
        window = checked(WindowHandle{SDL_CreateWindow(
            windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                (settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))});
        setIcon(window.get());
        renderer = checked(RendererHandle{SDL_CreateRenderer(window.get(), -1, 0)});
        texture = checked(TextureHandle{SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                          SDL_TEXTUREACCESS_STREAMING, screenWidth,
                                                          screenHeight)});
        SDL_SetWindowMinimumSize(window.get(), logicalWidth / 2, logicalHeight / 2);
        SDL_RenderSetLogicalSize(renderer.get(), logicalWidth, logicalHeight);
        // Shown only now: making the renderer may replace the window underneath.
        SDL_ShowWindow(window.get());
        SDL_StartTextInput();
    }

    void handleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    throw EndOfRun{};
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw EndOfRun{};
                    // Resized, uncovered or restored: the picture must be drawn again.
                    unpresented = true;
                    break;
                case SDL_TEXTINPUT:
                    for (const char c : latin1FromUtf8(event.text.text))
                        keys.push_back({std::string(1, c)});
                    break;
                case SDL_KEYDOWN:
                    if (togglesFullScreen(event.key.keysym)) {
                        const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
                        SDL_SetWindowFullscreen(window.get(),
                                                full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        unpresented = true;
                    } else if (std::optional<Key> key = keyOfKeyDown(event.key.keysym)) {
                        keys.push_back(std::move(*key));
                    }
                    break;
            }
        }
    }

    void present() {
        std::array<Uint32, 16> argb{};
        for (int a = 0; a < 16; ++a) {
            const Rgb rgb = rgbOfColourValue(shown.palette[a]);
            argb[a] = 0xFF000000u | Uint32(rgb.red) << 16 | Uint32(rgb.green) << 8 | rgb.blue;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return;
        for (int y = 0; y < screenHeight; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            for (int x = 0; x < screenWidth; ++x) row[x] = argb[shown.at(x, y)];
        }
        SDL_UnlockTexture(texture.get());
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
        lastPresent = SDL_GetTicks64();
        unpresented = false;
    }
};

WindowDevice::WindowDevice(const WindowSettings& settings) : window_(std::make_unique<Window>()) {
    window_->open(settings);
}

WindowDevice::~WindowDevice() = default;

std::optional<Key> WindowDevice::pollKey() {
    Window& w = *window_;
    w.handleEvents();
    if (w.keys.empty() && !w.changedSincePoll) {
        SDL_Delay(yieldMs);
        w.handleEvents();
    }
    w.changedSincePoll = false;
    if (w.keys.empty()) return std::nullopt;
    Key key = std::move(w.keys.front());
    w.keys.pop_front();
    return key;
}

LocalTime WindowDevice::now() {
    return readLocalClock();
}

void WindowDevice::show(const Raster& screen) {
    Window& w = *window_;
    if (screen.pixels != w.shown.pixels || screen.palette != w.shown.palette) {
        w.shown = screen;
        w.unpresented = true;
        w.changedSincePoll = true;
    }
    if (w.unpresented && SDL_GetTicks64() - w.lastPresent >= refreshMs) w.present();
}
