// Any key script, as --keys and --keys-file give it: the keys, or a refusal that names the
// fault.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/replay/replay_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        parseKeyScript({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
