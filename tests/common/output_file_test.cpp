/*
 * Checks that output goes into a new file beside the target and takes the target's place only at
 * the commit. Until then, leaving the scope or an ending signal removes the new file, and the old
 * one stays as it was. Tests list the names in a temporary folder afterwards, so that a leftover
 * shows. Failures that need a process limit, a signal or a redirected standard output run in a
 * child process, which reports through its exit status and standard error.
 */
#include "common/output_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An empty result can also mean that the file could not be opened.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every name in the folder, hidden ones too.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t modeOf(const fs::path& file) {
    // The struct keyword is needed, as stat also names the function. The mask drops the file type
    // and keeps the permission bits with set-user-ID, set-group-ID and sticky.
    struct stat found {};
    EXPECT_EQ(stat(file.c_str(), &found), 0) << file;
    return found.st_mode & 07777;
}

// Only constructs the file, so a message here comes from the constructor, before a byte is
// written. If the target is accepted, the fallback text makes the caller's comparison fail.
std::string messageOf(const fs::path& target) {
    try {
        OutputFile file(target);
    } catch (const OutputFileError& e) {
        return e.what();
    }
    return "no refusal";
}

// In a child process: ends it with status 3 and the commit's message on standard error, or
// with status 0 when the commit went through.
[[noreturn]] void commitAndExit(OutputFile& file) {
    // std::exit does not destroy the caller's OutputFile, so its destructor cannot do the clean-up
    // here: when the parent finds no new file left, something other than the destructor removed
    // it.
    try {
        file.commit();
    } catch (const OutputFileError& e) {
        std::cerr << e.what() << '\n';
        std::exit(3);
    }
    std::exit(0);
}

// 10000 bytes against a limit of 4096 fail with EFBIG, the expected "File too large". Going past
// the limit also raises SIGXFSZ, whose default action would kill the child before it reached
// status 3. A write that claims success prints an extra line, and the caller's anchored pattern
// then no longer matches.
[[noreturn]] void writePastTheSizeLimit(const fs::path& target) {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    OutputFile file(target);
    if (file.write(std::string(10000, 'x'))) std::cerr << "the write said it was whole\n";
    commitAndExit(file);
}

// Standard output on a full device of the test's own.
[[noreturn]] void writeIntoAFullStandardOutput(const fs::path& device) {
    // Status 4 keeps a failed redirection apart from a failed commit, which is 3.
    if (!std::freopen(device.c_str(), "w", stdout)) std::exit(4);
    OutputFile file("-", OutputFile::Dash::isStandardOutput);
    file.write("more than nothing");
    commitAndExit(file);
}

// Two new files under way and one committed when the signal comes.
void signalWhileWriting(const fs::path& folder, int signal) {
    // The names cross over: committed is the file "first", while first is on its way to "out",
    // which already exists.
    OutputFile committed(folder / "first");
    committed.commit();
    OutputFile first(folder / "out");
    OutputFile second(folder / "second");
    first.write("new bytes\n");
    // raise returns only after a handler has run; if the process is still alive then, this
    // function returns and the caller's EXPECT_EXIT fails.
    raise(signal);
}

}  // namespace

TEST(OutputFile, ReplacesWhatTheTargetNamesOnlyWhenCommitted) {
    struct Case {
        const char* name;
        const char* target;  // given to the file
        const char* placed;  // where the bytes end up
        const char* link;    // made before: target -> link, or none
        const char* old;     // the placed file's bytes before, or none
        mode_t oldMode;
    };
    const Case cases[] = {
        {"a new file", "out", "out", nullptr, nullptr, 0},
        {"a file with its own mode", "out", "out", nullptr, "old bytes\n", 0604},
        {"a live link", "link", "out", "out", "old bytes\n", 0600},
        {"a link into a folder", "link", "sub/out", "sub/out", "old bytes\n", 0644},
        {"a dangling link", "link", "out", "out", nullptr, 0},
    };
    // With this umask a new file gets 0666 & ~027 = 0640. The old mode 0604 has a read bit for
    // others that the mask would strip, so finding it afterwards shows that the old file's mode
    // was carried over.
    const mode_t umaskBefore = umask(027);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const fs::path target = folder.path() / c.target, placed = folder.path() / c.placed;
        fs::create_directories(placed.parent_path());
        if (c.link) fs::create_symlink(c.link, target);
        if (c.old) {
            folder.write(c.placed, c.old);
            fs::permissions(placed, fs::perms(c.oldMode));
        }
        // For a link into a folder this is the folder the link leads to: the new file must appear
        // beside the file it will replace, not beside the link.
        const fs::path placedFolder = placed.parent_path();
        const std::set<std::string> before = namesIn(placedFolder);

        OutputFile file(target);
        file.write("new ");
        file.stream() << "bytes " << 42 << '\n';
        // Until the commit, what was there is as it was; the new file lies beside it.
        EXPECT_EQ(fs::exists(placed), c.old != nullptr);
        if (c.old) {
            EXPECT_EQ(bytesOf(placed), c.old);
        }
        std::set<std::string> added;
        for (const std::string& name : namesIn(placedFolder))
            if (!before.count(name)) added.insert(name);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added.begin()->rfind(".out.new-", 0), 0u) << *added.begin();

        file.commit();
        EXPECT_EQ(bytesOf(placed), "new bytes 42\n");
        EXPECT_EQ(modeOf(placed), c.old ? c.oldMode : 0640);
        if (c.link) {
            EXPECT_EQ(fs::read_symlink(target), c.link);
        }
        std::set<std::string> after = before;
        after.insert("out");
        EXPECT_EQ(namesIn(placedFolder), after);
    }
    umask(umaskBefore);
}

TEST(OutputFile, RefusesWhatIsNotARegularFileBeforeMakingAnything) {
    const TempFolder folder;
    const fs::path f = folder.path();
    ASSERT_EQ(mkfifo((f / "fifo").c_str(), 0644), 0);
    fs::create_directory(f / "folder");
    fs::create_symlink("fifo", f / "link to fifo");
    fs::create_symlink("loop", f / "loop");
    // Making a device node needs a privilege. The result is kept, so the other cases run either
    // way and the skip is reported only after them.
    const bool madeDevice = mknod((f / "device").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    const std::set<std::string> before = namesIn(f);

    struct Case {
        const char* target;
        const char* reason;
    };
    const Case cases[] = {
        {"fifo", "not a regular file"},
        {"link to fifo", "not a regular file"},
        {"folder", "Is a directory"},
        {"folder/", "Is a directory"},
        {"loop", "Too many levels of symbolic links"},
        {"no folder/out", "No such file or directory"},
        {"device", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        if (std::string(c.target) == "device" && !madeDevice) continue;
        EXPECT_EQ(messageOf(f / c.target),
                  "cannot write " + (f / c.target).string() + ": " + c.reason);
    }
    EXPECT_EQ(namesIn(f), before);
    EXPECT_TRUE(fs::is_fifo(f / "fifo"));
    if (!madeDevice) GTEST_SKIP() << "no device node could be made here (needs CAP_MKNOD)";
    EXPECT_TRUE(fs::is_character_file(f / "device"));
}

TEST(OutputFile, GoingWithoutACommitLeavesTheOldFileAndRemovesTheNewOne) {
    const TempFolder folder;
    const fs::path target = folder.write("out", "old bytes\n");
    {
        // The block ends before the checks, so they see what the destructor left.
        OutputFile file(target);
        file.write(std::string(100000, 'x'));
    }
    EXPECT_EQ(bytesOf(target), "old bytes\n");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out"});
}

// The failures are the system's, seen in a child process so that its limits and signals stay
// its own: the message names the file and the reason, and what was there is still there.
TEST(OutputFile, AFailedWriteIsReportedAtTheCommitAndPutsNothingInPlace) {
    const TempFolder folder;
    const fs::path target = folder.write("out", "old bytes\n");
    EXPECT_EXIT(writePastTheSizeLimit(target), testing::ExitedWithCode(3),
                "^cannot write " + target.string() + ": File too large\n$");
    EXPECT_EQ(bytesOf(target), "old bytes\n");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out"});
}

TEST(OutputFile, ATargetThatBecameAFolderMeanwhileIsReportedAndLeftAsItIs) {
    const TempFolder folder;
    const fs::path target = folder.path() / "out";
    {
        OutputFile file(target);
        file.write("new bytes\n");
        // The target was free when the constructor looked and becomes a folder with something in
        // it only now, so it is the commit that must notice.
        fs::create_directory(target);
        folder.write("out/inside", "kept\n");
        try {
            file.commit();
            ADD_FAILURE() << "the commit went through";
        } catch (const OutputFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "cannot write " + target.string() + ": Is a directory");
        }
        // Asked again, it does not claim to have put the file in place.
        EXPECT_THROW(file.commit(), OutputFileError);
    }
    EXPECT_EQ(bytesOf(target / "inside"), "kept\n");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out"});
}

TEST(OutputFile, AnEndingSignalRemovesTheNewFilesAndEndsTheProgramWithIt) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder folder;
        const fs::path target = folder.write("out", "old bytes\n");
        EXPECT_EXIT(signalWhileWriting(folder.path(), signal), testing::KilledBySignal(signal), "");
        EXPECT_EQ(bytesOf(target), "old bytes\n");
        // The parentheses keep the comma in the braces from splitting the macro's arguments.
        // "first" was committed and stays; the new files for "out" and "second" are gone.
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"first", "out"}));
    }
}

TEST(OutputFile, DashIsStandardOutputOnlyWhereAFormatAllowsIt) {
    const TempFolder folder;
    const fs::path here = fs::current_path();
    // The target is a bare relative name, so the file lands in the current folder. That folder is
    // process-wide state and is put back before the first check.
    fs::current_path(folder.path());
    {
        OutputFile file("-");
        file.write("a file named so");
        file.commit();
    }
    fs::current_path(here);
    EXPECT_EQ(bytesOf(folder.path() / "-"), "a file named so");

    // Standard output into a full device: the commit's flush reports it.
    const fs::path full = folder.path() / "full";
    if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device node could be made here (needs CAP_MKNOD)";
    EXPECT_EXIT(writeIntoAFullStandardOutput(full), testing::ExitedWithCode(3),
                "^cannot write standard output: No space left on device\n$");
}
