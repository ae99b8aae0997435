#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A folder of this fuzzing process's own, removed when it ends, and the impact file of each
// input written into it.
inline const std::filesystem::path& fuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string name = std::filesystem::temp_directory_path() / "moonscope_fuzz_XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        return std::filesystem::path(name);
    }();
    // Registered once the folder is made, so that it runs before the path is destroyed.
    static const bool removedAtExit =
        std::atexit([] { std::filesystem::remove_all(fuzzFolder()); }) == 0;
    (void)removedAtExit;
    return folder;
}

inline void writeFuzzFile(std::string_view name, std::string_view bytes) {
    std::ofstream(fuzzFolder() / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}
