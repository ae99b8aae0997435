#include "common/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int mostLinksFollowed = 40;

[[noreturn]] void refuse(const std::filesystem::path& target, const std::string& reason) {
    throw OutputFileError("cannot write " + target.string() + ": " + reason);
}

// Follows the links of the file's own name (not of its folders) to what the target names;
// found.st_mode is 0 when nothing is there yet. Returns 0 or the system's errno.
int followLinks(std::filesystem::path& file, struct stat& found) {
    for (int followed = 0; followed <= mostLinksFollowed; ++followed) {
        if (lstat(file.c_str(), &found) != 0) {
            if (errno != ENOENT) return errno;
            found.st_mode = 0;
            return 0;
        }
        if (!S_ISLNK(found.st_mode)) return 0;
        std::string link(PATH_MAX, '\0');
        const ssize_t size = readlink(file.c_str(), link.data(), link.size());
        if (size < 0) return errno;
        if (std::size_t(size) == link.size()) return ENAMETOOLONG;
        link.resize(std::size_t(size));
        file = file.parent_path() / link;
    }
    return ELOOP;
}

// A new file in the folder of the placed one, under a name no file has yet: with O_EXCL an
// existing file (or a link planted there) is never opened. The umask sets its mode.
int createBeside(const std::filesystem::path& placed, std::string& name) {
    std::random_device random;
    std::string stem(1, '.');
    stem.append(placed.filename().string(), 0, 64).append(".new-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", unsigned(random()));
        name = (placed.parent_path() / (stem + suffix)).string();
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// A write past the file size limit then fails with EFBIG and is reported, where SIGXFSZ
// would end the program at once and leave the new file behind.
void reportWritesPastTheSizeLimit() {
    static const bool ignored = (std::signal(SIGXFSZ, SIG_IGN), true);
    (void)ignored;
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& target, Dash dash) : target_(target) {
    if (dash == Dash::isStandardOutput && target == "-") {
        file_ = stdout;
        return;
    }
    reportWritesPastTheSizeLimit();
    placed_ = target;
    struct stat found {};
    if (const int error = followLinks(placed_, found)) refuse(target, std::strerror(error));
    if (S_ISDIR(found.st_mode) || placed_.filename().empty()) refuse(target, std::strerror(EISDIR));
    if (found.st_mode != 0 && !S_ISREG(found.st_mode)) refuse(target, "not a regular file");
    // Replacing a file the user may not write would undo its protection.
    if (found.st_mode != 0 && faccessat(AT_FDCWD, placed_.c_str(), W_OK, AT_EACCESS) != 0)
        refuse(target, std::strerror(errno));

    const EndingSignalsHeld held;
    const int descriptor = createBeside(placed_, newFile_);
    if (descriptor < 0) refuse(target, std::strerror(errno));
    file_ = fdopen(descriptor, "wb");
    if (!file_) {
        const int error = errno;
        close(descriptor);
        unlink(newFile_.c_str());
        refuse(target, std::strerror(error));
    }
    removal_.path = newFile_.c_str();
    noteForRemoval(removal_);
    if (found.st_mode != 0 && fchmod(descriptor, found.st_mode & 07777) != 0) fail(errno);
}

OutputFile::~OutputFile() {
    if (newFile_.empty() || committed_) return;
    if (file_) std::fclose(file_);
    const EndingSignalsHeld held;
    unlink(newFile_.c_str());
    dropRemovalNote(removal_);
}

bool OutputFile::write(const void* bytes, std::size_t size) noexcept {
    if (error_ || !file_) return false;
    errno = 0;
    if (std::fwrite(bytes, 1, size, file_) != size) fail(errno ? errno : EIO);
    return !error_;
}

void OutputFile::commit() {
    if (committed_) return;
    if (!file_) throwFailure();  // a commit that failed before
    if (!error_ && std::fflush(file_) != 0) fail(errno);
    if (newFile_.empty()) {
        if (error_) throwFailure();
        committed_ = true;
        return;
    }
    if (!error_ && fsync(fileno(file_)) != 0) fail(errno);
    if (std::fclose(file_) != 0) fail(errno);
    file_ = nullptr;
    if (error_) throwFailure();
    // Renamed and dropped with no signal in between: the note's name may be someone else's
    // once the file has left it.
    const EndingSignalsHeld held;
    if (std::rename(newFile_.c_str(), placed_.c_str()) != 0) {
        fail(errno);
        throwFailure();
    }
    dropRemovalNote(removal_);
    committed_ = true;
}

void OutputFile::fail(int error) noexcept {
    if (!error_) error_ = error;
}

void OutputFile::throwFailure() const {
    if (newFile_.empty())
        throw OutputFileError(std::string("cannot write standard output: ") +
                              std::strerror(error_));
    refuse(target_, std::strerror(error_));
}

OutputFile::Forwarder::int_type OutputFile::Forwarder::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return file.write(&byte, 1) ? c : traits_type::eof();
}

std::streamsize OutputFile::Forwarder::xsputn(const char* bytes, std::streamsize size) {
    return file.write(bytes, std::size_t(size)) ? size : 0;
}
