#include "common/output_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

#include "common/output_files.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;  // and nogroup, Debian's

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

struct stat statusOf(const fs::path& file) {
    struct stat found {};
    EXPECT_EQ(stat(file.c_str(), &found), 0) << file;
    return found;
}

mode_t modeOf(const fs::path& file) {
    return statusOf(file).st_mode & 07777;
}

std::string attributeOf(const fs::path& file, const char* name) {
    std::string value(256, '\0');
    const ssize_t size = getxattr(file.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : std::size_t(size));
    return value;
}

// A POSIX ACL as the system stores it: rw- for the owner, r-- for nobody and the group, the
// mask r--, nothing for others.
std::string aclReadableByNobody() {
    struct Entry {
        uint16_t tag, permissions;
        uint32_t id;
    };
    const uint32_t version = 2, anyone = uint32_t(-1);
    const Entry entries[] = {{0x01, 6, anyone},
                             {0x02, 4, nobody},
                             {0x04, 4, anyone},
                             {0x10, 4, anyone},
                             {0x20, 0, anyone}};
    std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return bytes;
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

// In a child process: ends it with status 3 and the refusal's or the commit's message on
// standard error, or with status 0 when all went through.
[[noreturn]] void exitAfter(const std::function<void()>& writing) {
    try {
        writing();
    } catch (const OutputFileError& e) {
        std::cerr << e.what() << '\n';
        std::exit(3);
    }
    std::exit(0);
}

void limitFileSizes() {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
}

[[noreturn]] void replaceAndExit(const fs::path& target) {
    exitAfter([&] {
        OutputFile file(target);
        file.write("new bytes\n");
        file.commit();
    });
}

[[noreturn]] void writePastTheSizeLimit(const fs::path& target) {
    limitFileSizes();
    exitAfter([&] {
        OutputFile file(target);
        if (file.write(std::string(10000, 'x'))) std::cerr << "the write said it was whole\n";
        file.commit();
    });
}

// Three outputs of one run, the second past the file size limit.
[[noreturn]] void writeThreeOneTooLarge(const fs::path& folder) {
    limitFileSizes();
    exitAfter([&] {
        OutputFiles outputs;
        outputs.open(folder / "a").write("new a\n");
        outputs.open(folder / "b").write(std::string(10000, 'x'));
        outputs.open(folder / "c").write("new c\n");
        outputs.commit();
    });
}

// Standard output on a full device of the test's own.
[[noreturn]] void writeIntoAFullStandardOutput(const fs::path& device) {
    if (!std::freopen(device.c_str(), "w", stdout)) std::exit(4);
    exitAfter([] {
        OutputFile file("-", OutputFile::Dash::isStandardOutput);
        file.write("more than nothing");
        file.commit();
    });
}

// Two new files under way and one committed when the end comes; no core file is left.
void signalWhileWriting(const fs::path& folder, const std::function<void()>& end) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    OutputFile committed(folder / "first");
    committed.commit();
    OutputFile first(folder / "out");
    OutputFile second(folder / "second");
    first.write("new bytes\n");
    end();
}

// Uses up the stack; the bound only keeps the compiler from calling it endless.
int deeper(int depth) {
    volatile char room[4096];
    room[0] = char(depth);
    return depth > 1'000'000'000 ? 0 : deeper(depth + 1) + room[0];
}

// In a child process: as nobody, with the given groups besides nobody's own, where the test
// runs as root; as the user it runs as otherwise.
void becomeAUser(const std::vector<gid_t>& groups = {}) {
    if (geteuid() != 0) return;
    if (setgroups(groups.size(), groups.data()) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
        std::exit(5);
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

// Root replaces anyone's file as it was; a user who may not give the file its owner keeps
// the group where they are a member of it. A set-id bit survives the change of owner.
TEST(OutputFile, AReplacedFileKeepsItsOwnerAndGroupWhereTheProcessMaySetThem) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to make files of other users";
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool asAUser;  // with group 100 besides nobody's own
        uid_t ownerAfter;
        gid_t groupAfter;
    };
    const Case cases[] = {
        {"another user's file, by root", 1234, 4321, 02664, false, 1234, 4321},
        {"by a user in its group", 1234, 100, 0666, true, nobody, 100},
        {"by a user outside its group", 1234, 4321, 0666, true, nobody, nobody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        fs::permissions(folder.path(), fs::perms::all);
        const fs::path target = folder.write("out", "old bytes\n");
        ASSERT_EQ(chown(target.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
        EXPECT_EXIT(
            {
                if (c.asAUser) becomeAUser({100});
                replaceAndExit(target);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EQ(bytesOf(target), "new bytes\n");
        const struct stat after = statusOf(target);
        EXPECT_EQ(after.st_uid, c.ownerAfter);
        EXPECT_EQ(after.st_gid, c.groupAfter);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
}

TEST(OutputFile, AReplacedFileKeepsItsExtendedAttributesAndItsAclButNoCapability) {
    const TempFolder folder;
    const fs::path target = folder.write("out", "old bytes\n");
    const std::string acl = aclReadableByNobody();
    if (setxattr(target.c_str(), "user.note", "kept", 4, 0) != 0 ||
        setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes or ACLs: "
                     << std::strerror(errno);
    OutputFile file(target);
    file.write("new bytes\n");
    file.commit();
    EXPECT_EQ(bytesOf(target), "new bytes\n");
    EXPECT_EQ(attributeOf(target, "user.note"), "kept");
    EXPECT_EQ(attributeOf(target, "system.posix_acl_access"), acl);
    EXPECT_EQ(modeOf(target), 0640u);

    // A file capability (CAP_NET_BIND_SERVICE permitted), which only root may set. Replaced by
    // an empty file, which no write has stripped of it.
    const fs::path program = folder.write("program", "old bytes\n");
    const uint32_t capability[5] = {0x02000000, 1u << 10, 0, 0, 0};
    if (setxattr(program.c_str(), "security.capability", capability, sizeof capability, 0) != 0)
        GTEST_SKIP() << "no file capability could be set here (needs root)";
    OutputFile empty(program);
    empty.commit();
    EXPECT_EQ(bytesOf(program), "");
    EXPECT_EQ(getxattr(program.c_str(), "security.capability", nullptr, 0), -1);
}

// Replacing it would undo its protection, though the folder lets the user make files.
TEST(OutputFile, RefusesAReadOnlyFileInAWritableFolder) {
    const TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path target = folder.write("out", "old bytes\n");
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(target.c_str(), nobody, nobody), 0);
    }
    EXPECT_EXIT(
        {
            becomeAUser();
            replaceAndExit(target);
        },
        testing::ExitedWithCode(3), "^cannot write " + target.string() + ": Permission denied\n$");
    EXPECT_EQ(bytesOf(target), "old bytes\n");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out"});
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

TEST(OutputFile, EverySignalThatEndsTheProgramRemovesTheNewFilesAndEndsItAsItWould) {
    std::vector<int> signals{SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                             SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                             SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
    for (const int signal : {SIGRTMIN, SIGRTMAX}) signals.push_back(signal);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps these for itself: it reports them and ends the program.
    std::erase_if(signals, [](int signal) {
        return signal == SIGBUS || signal == SIGFPE || signal == SIGSEGV;
    });
#endif
    for (const int signal : signals) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder folder;
        const fs::path target = folder.write("out", "old bytes\n");
        EXPECT_EXIT(signalWhileWriting(folder.path(), [signal] { raise(signal); }),
                    testing::KilledBySignal(signal), "");
        EXPECT_EQ(bytesOf(target), "old bytes\n");
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"first", "out"}));
    }
    // SIGXFSZ from another process, not from a write past the limit, ends the program too.
    const TempFolder folder;
    EXPECT_EXIT(signalWhileWriting(folder.path(),
                                   [] {
                                       if (fork() == 0) {
                                           kill(getppid(), SIGXFSZ);
                                           _exit(0);
                                       }
                                       alarm(10);  // ended by SIGALRM if it was let pass
                                       for (;;) pause();
                                   }),
                testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"first"});
}

// The crashes themselves, not a signal sent: a bad address, and a stack used up, which the
// handler survives on a stack of its own.
TEST(OutputFile, ACrashRemovesTheNewFilesAndEndsTheProgramWithItsSignal) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers take a crash for themselves and end the program";
#endif
    const TempFolder folder;
    EXPECT_EXIT(signalWhileWriting(folder.path(),
                                   [] {
                                       volatile int* volatile nowhere = nullptr;
                                       *nowhere = 1;
                                   }),
                testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"first"});
    EXPECT_EXIT(signalWhileWriting(folder.path(), [] { deeper(0); }),
                testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"first"});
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

TEST(OutputFiles, RefuseTwoOutputsThatReplaceOneFileBeforeAnyIsWritten) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"out", "out"},         {"out", "./out"},       {"out", "sub/../out"},
        {"out", "link to out"}, {"out", "linked/out"},  {"old", "hard link to old"},
        {"old", "link to old"}, {"link to out", "out"}, {"sub/out", "linked/sub/out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + ", " + c.second);
        const TempFolder folder;
        const fs::path f = folder.path();
        fs::create_directory(f / "sub");
        fs::create_directory_symlink(".", f / "linked");
        fs::create_symlink("out", f / "link to out");
        folder.write("old", "old bytes\n");
        fs::create_symlink("old", f / "link to old");
        fs::create_hard_link(f / "old", f / "hard link to old");
        const std::set<std::string> before = namesIn(f);
        {
            OutputFiles outputs;
            outputs.open(f / c.first).write("first\n");
            try {
                outputs.open(f / c.second);
                ADD_FAILURE() << "taken";
            } catch (const OutputFileError& e) {
                EXPECT_EQ(std::string(e.what()), "cannot write " + (f / c.second).string() +
                                                     ": the same file as " +
                                                     (f / c.first).string());
            }
        }
        EXPECT_EQ(namesIn(f), before);
        EXPECT_TRUE(namesIn(f / "sub").empty());
        EXPECT_EQ(bytesOf(f / "old"), "old bytes\n");
    }

    // Two files of their own, though one name holds the other's.
    const TempFolder folder;
    OutputFiles outputs;
    outputs.open(folder.path() / "out").write("1");
    outputs.open(folder.path() / "out.png").write("2");
    outputs.commit();
    EXPECT_EQ(bytesOf(folder.path() / "out") + bytesOf(folder.path() / "out.png"), "12");
}

TEST(OutputFiles, PutEveryFileInPlaceOrNone) {
    const TempFolder folder;
    const fs::path f = folder.path();
    for (const char* name : {"a", "b", "c"}) folder.write(name, std::string("old ") + name);
    EXPECT_EXIT(writeThreeOneTooLarge(f), testing::ExitedWithCode(3),
                "^cannot write " + (f / "b").string() + ": File too large\n$");
    EXPECT_EQ(bytesOf(f / "a") + bytesOf(f / "b") + bytesOf(f / "c"), "old aold bold c");
    EXPECT_EQ(namesIn(f), (std::set<std::string>{"a", "b", "c"}));

    {
        OutputFiles outputs;
        outputs.open(f / "a").write("new a");
        outputs.open(f / "new").write("new");
        outputs.commit();
    }
    EXPECT_EQ(bytesOf(f / "a") + bytesOf(f / "new"), "new anew");
    EXPECT_EQ(namesIn(f), (std::set<std::string>{"a", "b", "c", "new"}));
}
