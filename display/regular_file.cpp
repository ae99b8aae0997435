#include "display/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

std::string systemWords(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor however the reading ends; its one owner.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    const int fd;
};

}  // namespace

FileBytes readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    // Opened without waiting, so that a pipe of that name cannot hold the program up.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return {{}, systemWords(errno)};
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return {{}, systemWords(errno)};
    if (S_ISDIR(status.st_mode)) return {{}, systemWords(EISDIR)};
    if (!S_ISREG(status.st_mode)) return {{}, "not a regular file"};

    // Read as it comes: a limit far above the file's size costs nothing.
    std::string bytes;
    char chunk[1 << 16];
    while (bytes.size() < limit) {
        const ssize_t n = ::read(file.fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return {{}, systemWords(errno)};
        }
        bytes.append(chunk, std::size_t(n));
    }
    return {std::move(bytes), {}};
}
