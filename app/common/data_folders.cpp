#include "app/common/data_folders.h"

#include <system_error>

namespace {

// The folder of the running executable, empty when it cannot be told.
std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> defaultDataFolders() {
    std::vector<std::filesystem::path> folders{"."};
    const std::filesystem::path programs = executableFolder();
    if (programs.empty()) return folders;
    folders.push_back((programs / MOONSCOPE_INSTALLED_DATA_FROM_PROGRAMS).lexically_normal());
    // Only the build's own programs know the source tree: an installed one never reads it.
    // The system names the running file with its links resolved, so a link planted where a
    // build once lay (a shared /tmp) cannot pass an installed program off as a built one.
    if (programs == MOONSCOPE_BUILT_PROGRAMS_DIR) folders.push_back(MOONSCOPE_SOURCE_DATA_DIR);
    return folders;
}
