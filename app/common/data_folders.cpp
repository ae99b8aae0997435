#include "app/common/data_folders.h"

#include <sys/stat.h>

#include <system_error>

namespace {

// The folder of the running executable, empty when it cannot be told.
std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

// Whether only the owners of the folder and of every folder above it may change what it holds:
// none is writable by group or others, sticky or not (in /tmp anyone may make the folder). The
// path is walked as named and as its links lead, where the files really are.
bool closedToOthers(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) return false;
    for (const std::filesystem::path& named : {folder, real}) {
        for (std::filesystem::path at = named;; at = at.parent_path()) {
            struct stat found {};
            if (stat(at.c_str(), &found) != 0 || (found.st_mode & (S_IWGRP | S_IWOTH)))
                return false;
            if (at == at.parent_path()) break;
        }
    }
    return true;
}

}  // namespace

std::vector<std::filesystem::path> defaultDataFolders() {
    std::vector<std::filesystem::path> folders{"."};
    const std::filesystem::path programs = executableFolder();
    if (programs.empty()) return folders;
    const std::filesystem::path installed =
        (programs / MOONSCOPE_INSTALLED_DATA_FROM_PROGRAMS).lexically_normal();
    if (closedToOthers(installed)) folders.push_back(installed);
    // Only the build's own programs know the source tree: an installed one never reads it.
    // The system names the running file with its links resolved, so a link planted where a
    // build once lay (a shared /tmp) cannot pass an installed program off as a built one.
    if (programs == MOONSCOPE_BUILT_PROGRAMS_DIR) folders.push_back(MOONSCOPE_SOURCE_DATA_DIR);
    return folders;
}
