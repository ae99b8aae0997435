#pragma once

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
// commit, on a failure, at exit(), and when SIGINT, SIGTERM or SIGHUP ends the program (where
// the program left those signals to their default action). Nothing else is ever removed.
//
// A symlink as the target is followed: the file it names is replaced and the link kept. A
// target that is there and not a regular file (a device, a FIFO, a folder), or that the user
// may not write, is refused before anything is written. A replaced file keeps its mode; a
// new one gets the umask's.
//
// Writing never throws: the first failure is kept and commit() reports it, so a C library's
// write callback (cairo's, libpng's) can call write() as it is. A write past the process's
// file size limit fails like any other (SIGXFSZ is ignored once an OutputFile is opened).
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

    // Puts the whole file in place, or throws OutputFileError with the first failure;
    // standard output is flushed.
    void commit();

    const std::filesystem::path& target() const { return target_; }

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

    std::filesystem::path target_;  // as the user gave it, for the messages
    std::filesystem::path placed_;  // the regular file that is replaced, links followed
    std::string newFile_;           // beside it; empty for standard output
    RemovalNote removal_;
    std::FILE* file_ = nullptr;
    int error_ = 0;  // the first failure's errno
    bool committed_ = false;
    Forwarder forwarder_{*this};
    std::ostream stream_{&forwarder_};
};
