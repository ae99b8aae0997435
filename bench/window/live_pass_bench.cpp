// A live pass in the real window, the device's work included: comparing the raster with the
// one shown, and taking the window's events. Run under a display (bench/window.sh starts
// one) on a clock that stands still, so that the picture does not change and nothing is
// presented. A key (one without a command) waits at every pass, as the poll would otherwise
// sleep until the clock's second could change. Its headless twin does the same passes on the
// headless device, so that the device's share is a ratio of the two in one run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/running_program.h"
#include "control/main_loop.h"
#include "core/program_state.h"
#include "core/satellite_model.h"
#include "core/start_up.h"
#include "display/devices/window_device.h"
#include "display/screen.h"

namespace {

void typeText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void typeEnter() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&event);
}

}  // namespace

static void BM_LivePassInWindow(benchmark::State& state) {
    try {
        WindowDevice window({.pacing = Pacing::Fast});
        Screen screen(window, ".");
        ProgramState s;
        typeEnter();
        runStartUp(s, screen);
        rebuildScreen(s, screen);
        prepareMoment(s, screen, pinnedModel);
        for (int pass = 0; pass < 171; ++pass) {
            typeText("z");
            runPass(s, screen, pinnedModel, {});
        }
        for (auto _ : state) {
            typeText("z");
            if (runPass(s, screen, pinnedModel, {}) != Stage::Pass)
                state.SkipWithError("left the live display");
        }
    } catch (const WindowUnavailable& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_LivePassInWindow)->Unit(benchmark::kMicrosecond);

static void BM_LivePassHeadless(benchmark::State& state) {
    RunningProgram program;
    program.sweep();
    for (auto _ : state) {
        program.device.type("z");
        program.pass();
    }
}
BENCHMARK(BM_LivePassHeadless)->Unit(benchmark::kMicrosecond);
