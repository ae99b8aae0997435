/*
 * Looks a file name up in a list of folders, ignoring ASCII case. Each folder is tried for the
 * exact name before it is scanned, and the search stops at the first folder with a match, so
 * folder order outranks an exact spelling further on.
 */
#include "display/find_data_file.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace {

// Only A to Z are folded, whatever the locale; other letters, such as umlauts, must match byte for
// byte.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool isRegularFile(const std::filesystem::path& path) {
    // With the error_code overload a failed query yields false instead of an exception.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> findInFolder(const std::filesystem::path& folder,
                                                  std::string_view name) {
    const std::filesystem::path exact = folder / name;
    if (isRegularFile(exact)) return exact;
    std::optional<std::filesystem::path> found;
    std::error_code error;
    // An unreadable folder, or one that goes away while it is read, holds nothing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        // Directory order is unspecified, so keeping the smallest matching name makes the choice
        // repeatable.
        if (sameIgnoringCase(path.filename().string(), name) && isRegularFile(path) &&
            (!found || path.filename() < found->filename()))
            found = path;
    }
    return found;
}

}  // namespace

std::optional<std::filesystem::path> findDataFile(const std::vector<std::filesystem::path>& folders,
                                                  std::string_view name) {
    for (const std::filesystem::path& folder : folders)
        if (std::optional<std::filesystem::path> file = findInFolder(folder, name)) return file;
    return std::nullopt;
}
