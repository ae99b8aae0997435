#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

#include "common/removal_on_signal.h"

// An output file that cannot be opened, written or put in place. The message names the file
// as the user gave it and the system's reason: "cannot write F: No space left on device".
struct OutputFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file the program writes whole or not at all. The bytes go to a new file beside the
// target, which replaces the target only at commit(), after it is synced; until then what
// was there stays as it was. The new file is removed when the OutputFile goes without a
// commit, on a failure, at exit(), and when a signal ends the program (see
// removal_on_signal.h). Nothing else is ever removed.
//
// A symlink as the target is followed: the file it names is replaced and the link kept. A
// target that is there and not a regular file (a device, a FIFO, a folder), or that the user
// may not write, is refused before anything is written. A replaced file keeps its mode, its
// extended attributes (its ACL among them) and its owner and group, as far as the process
// may set them: root keeps them all; a user keeps the group where they are a member of it,
// and becomes the owner; an attribute the user may not set (a security label) is left out,
// and file capabilities are dropped, as a write into the file would drop them.
// A new file gets the umask's mode and the folder's default ACL.
//
// Writing never throws: the first failure is kept and commit() reports it, so a C library's
// write callback (cairo's, libpng's) can call write() as it is. A write past the process's
// file size limit fails like any other, with "File too large".
class OutputFile {
public:
    // Whether "-" names standard output, for formats that may be written there.
    enum class Dash { isAFileName, isStandardOutput };

    // Throws OutputFileError when the target is refused or no new file can be made beside it.
    explicit OutputFile(const std::filesystem::path& target, Dash dash = Dash::isAFileName);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False once a write has failed; later writes then write nothing.
    bool write(const void* bytes, std::size_t size) noexcept;
    bool write(std::string_view text) noexcept { return write(text.data(), text.size()); }
    // The same writes for a writer that wants a stream.
    std::ostream& stream() { return stream_; }

    // Writes the whole file out and closes it, or throws OutputFileError with the first
    // failure; the target is not touched yet. Standard output is flushed.
    void finish();
    // Puts the whole file in place (finishing it first if need be), or throws OutputFileError.
    void commit();

    const std::filesystem::path& target() const { return target_; }
    // Whether both replace one file: the same name once links are followed, or, where the
    // file is there, the same device and inode (a hard link). Standard output is one file.
    bool replacesTheSameFileAs(const OutputFile& other) const;

private:
    // Hands a stream's bytes to write(), unbuffered: the file's own stream buffers them.
    struct Forwarder : std::streambuf {
        explicit Forwarder(OutputFile& file) : file(file) {}
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* bytes, std::streamsize size) override;
        OutputFile& file;
    };

    void fail(int error) noexcept;
    [[noreturn]] void throwFailure() const;

    std::filesystem::path target_;    // as the user gave it, for the messages
    std::filesystem::path placed_;    // the regular file that is replaced, links followed
    std::filesystem::path resolved_;  // placed_ with its folders' links resolved too
    dev_t device_ = 0;                // placed_'s, when it is there
    ino_t inode_ = 0;
    std::string newFile_;  // beside it; empty for standard output
    RemovalNote removal_;
    std::FILE* file_ = nullptr;
    int error_ = 0;  // the first failure's errno
    bool finished_ = false;
    bool committed_ = false;
    Forwarder forwarder_{*this};
    std::ostream stream_{&forwarder_};
};
