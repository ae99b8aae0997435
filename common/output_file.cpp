#include "common/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// The extended attributes of the file replaced, its ACL among them; one the process may not
// set, or that changed while it was read, is left out. So are file capabilities, which a write
// into the file itself would drop: a root run must not hand them to the bytes it writes.
void copyAttributes(const char* from, int to) {
    ssize_t size = listxattr(from, nullptr, 0);
    if (size <= 0) return;
    std::string names(std::size_t(size), '\0');
    size = listxattr(from, names.data(), names.size());
    if (size <= 0) return;
    names.resize(std::size_t(size));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        if (std::strcmp(name, "security.capability") == 0) continue;
        ssize_t length = getxattr(from, name, nullptr, 0);
        if (length < 0) continue;
        std::string value(std::size_t(length), '\0');
        length = getxattr(from, name, value.data(), value.size());
        if (length >= 0) fsetxattr(to, name, value.data(), std::size_t(length), 0);
    }
}

// The replaced file's owner, group, attributes and mode, as far as the process may give them:
// failing that, a user keeps at least the group where they are a member of it. The mode comes
// last, as a change of owner clears the set-id bits. Only the mode's failure is the file's.
int keepWhatTheFileHad(const char* from, int to, const struct stat& found) {
    if (fchown(to, found.st_uid, found.st_gid) != 0 && fchown(to, uid_t(-1), found.st_gid) != 0) {
        // Neither: the user's own owner and group, as on any file they make.
    }
    copyAttributes(from, to);
    return fchmod(to, found.st_mode & 07777) == 0 ? 0 : errno;
}

// Where the file would be once the links of its folders are resolved too.
std::filesystem::path resolvedPath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute : resolved;
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& target, Dash dash) : target_(target) {
    if (dash == Dash::isStandardOutput && target == "-") {
        file_ = stdout;
        return;
    }
    placed_ = target;
    struct stat found {};
    if (const int error = followLinks(placed_, found)) refuse(target, std::strerror(error));
    if (S_ISDIR(found.st_mode) || placed_.filename().empty()) refuse(target, std::strerror(EISDIR));
    if (found.st_mode != 0 && !S_ISREG(found.st_mode)) refuse(target, "not a regular file");
    // Replacing a file the user may not write would undo its protection.
    if (found.st_mode != 0 && faccessat(AT_FDCWD, placed_.c_str(), W_OK, AT_EACCESS) != 0)
        refuse(target, std::strerror(errno));
    resolved_ = resolvedPath(placed_);
    device_ = found.st_mode != 0 ? found.st_dev : 0;
    inode_ = found.st_mode != 0 ? found.st_ino : 0;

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
    if (found.st_mode != 0)
        if (const int error = keepWhatTheFileHad(placed_.c_str(), descriptor, found)) fail(error);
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

void OutputFile::finish() {
    if (finished_) return;
    if (!file_) throwFailure();  // a finish that failed before
    if (!error_ && std::fflush(file_) != 0) fail(errno);
    if (!newFile_.empty()) {
        if (!error_ && fsync(fileno(file_)) != 0) fail(errno);
        if (std::fclose(file_) != 0) fail(errno);
        file_ = nullptr;
    }
    if (error_) throwFailure();
    finished_ = true;
}

void OutputFile::commit() {
    if (committed_) return;
    if (error_) throwFailure();  // a commit that failed before
    finish();
    if (newFile_.empty()) {
        committed_ = true;
        return;
    }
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

bool OutputFile::replacesTheSameFileAs(const OutputFile& other) const {
    if (newFile_.empty() || other.newFile_.empty())
        return newFile_.empty() == other.newFile_.empty();
    return resolved_ == other.resolved_ ||
           (inode_ != 0 && device_ == other.device_ && inode_ == other.inode_);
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
