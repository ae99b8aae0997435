#include "display/devices/window_device.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "display/devices/local_clock.h"
#include "display/latin1.h"
#include "display/scan_codes.h"

namespace {

const char* const windowTitle = "Moonscope Plotter";
// The picture fills a 4:3 area of 640 x 480: each pixel 480 / 350 = 1.37 times taller than wide.
constexpr int logicalWidth = 640;
constexpr int logicalHeight = 480;
constexpr Uint64 refreshMs = 16;
constexpr Uint32 yieldMs = 8;

// F11 is not among them: it switches to full screen and back.
const std::pair<SDL_Keycode, unsigned char> keysWithoutCharacter[] = {
    {SDLK_UP, scanCode::up},         {SDLK_DOWN, scanCode::down},
    {SDLK_LEFT, scanCode::left},     {SDLK_RIGHT, scanCode::right},
    {SDLK_HOME, scanCode::home},     {SDLK_END, scanCode::end},
    {SDLK_PAGEUP, scanCode::pageUp}, {SDLK_PAGEDOWN, scanCode::pageDown},
    {SDLK_INSERT, scanCode::insert}, {SDLK_DELETE, scanCode::del},
    {SDLK_F12, scanCode::f12},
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
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10)
        return keyWithoutCharacter(static_cast<unsigned char>(scanCode::f1 + (key.sym - SDLK_F1)));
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

}  // namespace

struct WindowDevice::Window {
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::deque<Key> keys;
    Raster shown;             // the raster of the last show
    bool unpresented = true;  // the window does not show it yet
    bool changedSincePoll = true;
    Uint64 lastPresent = 0;

    ~Window() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_Quit();
    }

    void open() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(SDL_GetError());
        sdlStarted = true;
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
        window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, screenWidth, screenHeight);
        if (!texture) throw WindowUnavailable(SDL_GetError());
        SDL_SetWindowMinimumSize(window, logicalWidth / 2, logicalHeight / 2);
        SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
        // Shown only now: making the renderer may replace the window underneath.
        SDL_ShowWindow(window);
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
                        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
                        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
        for (int y = 0; y < screenHeight; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            for (int x = 0; x < screenWidth; ++x) row[x] = argb[shown.at(x, y)];
        }
        SDL_UnlockTexture(texture);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        lastPresent = SDL_GetTicks64();
        unpresented = false;
    }
};

WindowDevice::WindowDevice() : window_(std::make_unique<Window>()) {
    window_->open();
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
