#include "display/devices/window_device.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/release.h"
#include "display/devices/ending_signals.h"
#include "display/devices/frame_pace.h"
#include "display/devices/local_clock.h"
#include "display/devices/sharp_scaling.h"
#include "display/devices/video_start.h"
#include "display/latin1.h"
#include "display/scan_codes.h"

namespace {

// The smallest window: the 4:3 area of 640 x 480 keeps every row and column of the screen.
constexpr int smallestWidth = screenWidth;
constexpr int smallestHeight = shownScreenHeight;
constexpr double pumpSeconds = 0.001;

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
    SDL_Rect desktop{0, 0, smallestWidth, smallestHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    double scale = 1;
    while (smallestWidth * (scale + 0.5) <= 0.9 * desktop.w &&
           smallestHeight * (scale + 0.5) <= 0.9 * desktop.h)
        scale += 0.5;
    width = int(smallestWidth * scale);
    height = int(smallestHeight * scale);
}

// One owner per handle, released by SDL's own function; each creation is checked where it
// happens, so a failure names what failed.
using WindowHandle = std::unique_ptr<SDL_Window, Release<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, Release<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, Release<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Release<SDL_FreeSurface>>;

void setIcon(SDL_Window* window, const WindowIcon& icon) {
    if (!icon.argb) return;
    const SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.argb), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_ARGB8888)};
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

// Xlib calls this when the X server is gone, and must not be returned to. Nothing of the
// window can be released any more, so the program ends here, with one line.
int endOnLostDisplay(Display*) {
    const char message[] = "moonscope: the connection to the display was lost\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

// While the window closes, SDL may still wake its own event wait through a second connection
// with a message to the window it has just destroyed; the server's answer, an error, comes
// when SDL closes that connection, and is of no account. Any other error ends the program,
// as Xlib's own handler would, but in one line: such as the window destroyed by another
// client.
bool windowClosing = false;
int onXError(Display* display, XErrorEvent* error) {
    if (windowClosing) return 0;
    char reason[256] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    const std::string message =
        "moonscope: the display refused the window: " + std::string(reason) + "\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
    _exit(1);
}

// SDL's video started, and stopped again when the window is gone.
struct VideoSession {
    VideoSession() {
        // SIGINT and SIGTERM are ours (see catchEndingSignals), not a request to close the window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Set before SDL starts: SDL puts back the handler it found when it stops.
        windowClosing = false;
        XSetErrorHandler(onXError);
        keepVideoToWhatIsThere();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(SDL_GetError());
        XSetIOErrorHandler(endOnLostDisplay);
    }
    ~VideoSession() { SDL_Quit(); }
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};

// Whether the display could give OpenGL that a graphics card draws. An X server offers it
// through DRI (Mesa's drivers) or NV-GLX (NVIDIA's); one with neither, such as a virtual
// display, leaves OpenGL to the processor, and merely asking for it there loads a whole
// compiler into the program. Other video drivers are asked through OpenGL itself.
bool mayAccelerateOpenGl(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    int opcode = 0, event = 0, error = 0;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
    return false;
}

// An OpenGL renderer whose OpenGL is Mesa's software one, as on a machine without a
// graphics card or under a virtual display.
bool drawsWithSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
        return false;
    constexpr unsigned glRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(glRenderer) : nullptr;
    if (!name) return false;
    const std::string_view text = reinterpret_cast<const char*>(name);
    return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos ||
           text.find("Software Rasterizer") != text.npos;
}

template <class Handle>
Handle checked(Handle handle) {
    if (!handle) throw WindowUnavailable(SDL_GetError());
    return handle;
}

double secondsNow() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

struct WindowDevice::Window {
    explicit Window(Pacing pacing) : pace(pacing, secondsNow()) {}
    ~Window() { windowClosing = true; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Declared in the order of creation: released in reverse, the session last.
    VideoSession video;
    WindowHandle window;
    RendererHandle renderer;
    // The screen enlarged by whole factors, each pixel a block, filtered down when shown.
    TextureHandle enlarged;
    SharpScaling scaling;
    std::deque<Key> keys;
    Raster shown;  // the raster of the last show that changed something
    std::vector<Uint32> argb = std::vector<Uint32>(screenWidth * screenHeight);
    int uploadFirst = screenHeight, uploadEnd = 0;  // the rows of argb the texture lacks
    FramePace pace;
    double lastPump = 0;

    void open(const WindowSettings& settings) {
        // Without a desktop SDL falls back to drivers that show nothing: the program would
        // run on unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy")
            throw WindowUnavailable(
                "no display found; start it from a desktop, or set DISPLAY to a running X server");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        int width = 0, height = 0;
        chooseWindowSize(width, height);
        window = checked(WindowHandle{SDL_CreateWindow(
            settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                (settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))});
        setIcon(window.get(), settings.icon);
        // OpenGL done on the processor costs far more a picture (threads handing work to each
        // other, every pixel drawn again) than SDL's own drawing into the window.
        if (mayAccelerateOpenGl(window.get())) {
            renderer = checked(RendererHandle{SDL_CreateRenderer(window.get(), -1, 0)});
            if (drawsWithSoftwareOpenGl(renderer.get())) renderer.reset();
        }
        if (!renderer) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = checked(
                RendererHandle{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)});
        }
        colourRows(0, screenHeight);
        SDL_SetWindowMinimumSize(window.get(), smallestWidth, smallestHeight);
        // Shown only now: making the renderer may replace the window underneath.
        SDL_ShowWindow(window.get());
        SDL_StartTextInput();
    }

    void handleEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                throw EndOfRun{};
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw EndOfRun{};
                // Resized, uncovered or restored: the picture must be drawn again.
                pace.needRedraw();
                break;
            case SDL_TEXTINPUT:
                for (const char c : latin1FromUtf8(event.text.text))
                    keys.push_back({std::string(1, c)});
                break;
            case SDL_KEYDOWN:
                if (togglesFullScreen(event.key.keysym)) {
                    const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
                    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    pace.needRedraw();
                } else if (std::optional<Key> key = keyOfKeyDown(event.key.keysym)) {
                    keys.push_back(std::move(*key));
                }
                break;
        }
    }

    // Asking the X server for events is a system call or two, more than a live pass costs:
    // done at most once a millisecond, which no key's way to the screen notices.
    void handleEvents() {
        const double now = secondsNow();
        if (now - lastPump >= pumpSeconds) {
            SDL_PumpEvents();
            lastPump = now;
        }
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            handleEvent(event);
        endIfSignalled();
    }

    // Sleeps until an event comes or the time is up, then takes every event that waits.
    void waitForEvents(double seconds) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, int(seconds * 1000) + 1)) handleEvent(event);
        handleEvents();
    }

    // Takes the rows that differ from the raster shown, in colour, for the next present;
    // false if nothing differs.
    bool takeChanges(const Raster& screen) {
        const RowSpan rows = takeChangedRows(screen, shown);
        if (rows.empty()) return false;
        colourRows(rows.first, rows.end);
        return true;
    }

    // The shown raster's rows [first, end) through its palette, to go into the texture.
    void colourRows(int first, int end) {
        ::colourRows(shown, first, end, argb.data(), [](Rgb rgb) {
            return 0xFF000000u | Uint32(rgb.red) << 16 | Uint32(rgb.green) << 8 | rgb.blue;
        });
        uploadFirst = std::min(uploadFirst, first);
        uploadEnd = std::max(uploadEnd, end);
    }

    // Rows coloured since the last present go into the texture only now, enlarged here: a
    // texture upload costs far more than the pass that changed them, and drawing the
    // enlarged picture through the graphics library more than enlarging the rows that changed.
    void uploadRows() {
        if (uploadFirst >= uploadEnd) return;
        const int fx = scaling.factorX, fy = scaling.factorY, width = screenWidth * fx;
        const SDL_Rect rows{0, uploadFirst * fy, width, (uploadEnd - uploadFirst) * fy};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(enlarged.get(), &rows, &pixels, &pitch) != 0) return;
        auto* out = static_cast<Uint8*>(pixels);
        for (int y = uploadFirst; y < uploadEnd; ++y) {
            auto* first = reinterpret_cast<Uint32*>(out);
            const Uint32* in = argb.data() + y * screenWidth;
            for (int x = 0; x < screenWidth; ++x) std::fill_n(first + x * fx, fx, in[x]);
            out += pitch;
            for (int copy = 1; copy < fy; ++copy, out += pitch)
                std::memcpy(out, first, std::size_t(width) * sizeof(Uint32));
        }
        SDL_UnlockTexture(enlarged.get());
        uploadFirst = screenHeight;
        uploadEnd = 0;
    }

    // The screen through the whole-factor picture into the window's 4:3 area.
    void present() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        const SharpScaling wanted = sharpScalingFor(width, height);
        if (!enlarged || wanted.factorX != scaling.factorX || wanted.factorY != scaling.factorY) {
            enlarged = checked(TextureHandle{SDL_CreateTexture(
                renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                screenWidth * wanted.factorX, screenHeight * wanted.factorY)});
            SDL_SetTextureScaleMode(enlarged.get(), SDL_ScaleModeLinear);
            uploadFirst = 0;
            uploadEnd = screenHeight;
        }
        scaling = wanted;
        uploadRows();
        // Cleared each time, bands or not: without a clear first, the renderer can draw a
        // window the window manager made full screen at the height it had before.
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        const SDL_Rect area{scaling.areaX, scaling.areaY, scaling.areaWidth, scaling.areaHeight};
        SDL_RenderCopy(renderer.get(), enlarged.get(), nullptr, &area);
        SDL_RenderPresent(renderer.get());
        pace.presented(secondsNow());
    }
};

WindowDevice::WindowDevice(const WindowSettings& settings)
    : window_(std::make_unique<Window>(settings.pacing)) {
    catchEndingSignals();
    window_->open(settings);
}

WindowDevice::~WindowDevice() = default;

std::optional<Key> WindowDevice::pollKey() {
    Window& w = *window_;
    w.handleEvents();
    if (w.pace.presentAtPoll()) w.present();
    if (w.keys.empty()) {
        const double sleep = w.pace.sleepBeforePoll(readLocalClock().millisecond);
        if (sleep > 0) w.waitForEvents(sleep);
    }
    w.pace.polled();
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
    if (!w.takeChanges(screen)) return;
    w.pace.changed();
    for (;;) {
        const std::optional<double> wait = w.pace.waitBeforePresent(secondsNow());
        if (!wait) return;
        if (*wait == 0) break;
        w.waitForEvents(*wait);
    }
    w.present();
}
