#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The first bytes of a regular file, up to the limit, or why they cannot be read: in the
// system's own words ("Permission denied", "Is a directory"), or "not a regular file" for a
// pipe or a device, which could hold the program up or never end.
struct FileBytes {
    std::string bytes;
    std::string failure;  // empty when the file was read
};
FileBytes readRegularFile(const std::filesystem::path& path, std::size_t limit);
