// Any impact file, read by the loader as the impact selection reads it: whatever the bytes,
// the only way out is the fatal report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/fatal_error.h"
#include "core/initialise_state.h"
#include "display/devices/headless_device.h"
#include "display/screen.h"
#include "fuzz/fuzz_folder.h"
#include "impact/impact_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeFuzzFile(impactFileName, {reinterpret_cast<const char*>(data), size});
    HeadlessDevice device({}, LocalTime{1994, 7, 16, 15, 0, 0, 0});
    Screen screen(device, fuzzFolder());
    ProgramState s;
    initialiseState(s);
    try {
        loadImpactFile(s, screen);
    } catch (const FatalError&) {
    }
    return 0;
}
