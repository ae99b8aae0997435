#include "app/replay/replay_keys.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

// A key as the tests write it: its text, or "BREAK", or "" for a poll that finds no key.
std::vector<std::string> spelled(const std::deque<Key>& keys) {
    std::vector<std::string> out;
    for (const Key& key : keys) out.push_back(key.isBreak ? "BREAK" : key.text);
    return out;
}

std::string code0(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

}  // namespace

TEST(ParseKeyScript, TypesCharactersEscapesAndForms) {
    struct Case {
        const char* script;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"", {}},
        {"5\\r", {"5", "\r"}},
        {"\\e\\b\\\\", {"\x1b", "\b", "\\"}},
        {"x{wait 3}y", {"x", "", "", "", "y"}},
        {"{wait 0}", {}},
        {"{key up}{key down}{key left}{key right}", {code0(72), code0(80), code0(75), code0(77)}},
        {"{key home}{key end}{key pgup}{key pgdn}{key ins}{key del}",
         {code0(71), code0(79), code0(73), code0(81), code0(82), code0(83)}},
        {"{key f1}{key f10}{key f11}{key f12}", {code0(59), code0(68), code0(133), code0(134)}},
        {"{break}", {"BREAK"}},
        {"d\n12\r\n", {"d", "1", "2"}},
        {"\xC3\xA4\xC3\x9F", {"\xE4", "\xDF"}},  // ä ß
        {"}", {"}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(spelled(parseKeyScript(c.script)), c.want);
    }
}

TEST(ParseKeyScript, RefusesWhatItCannotType) {
    const char* const scripts[] = {
        "\\",   // lone backslash at the end
        "\\n",  // unknown escape
        "{wait}",
        "{wait -1}",
        "{wait 2x}",
        "{wait 1000001}",
        "{key f13}",
        "{key f0}",
        "{key UP}",
        "{key}",
        "{break now}",
        "{pause}",
        "{}",
        "{break",        // never closed
        "\xE2\x82\xAC",  // the euro sign is no Latin-1 character
        "\xC3",
        "\xC3x",
        "\xA4",                        // broken UTF-8
        "{wait 600000}{wait 400001}",  // more polls than a script may hold
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        EXPECT_THROW(parseKeyScript(script), std::invalid_argument);
    }
}

TEST(ReadKeyScriptFile, ReadsTheFileWholeAndRefusesAMissingOne) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("moonscope_keys_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path, std::ios::binary) << "i\nb\\r\n";
    EXPECT_EQ(spelled(parseKeyScript(readKeyScriptFile(path))),
              (std::vector<std::string>{"i", "b", "\r"}));
    std::filesystem::remove(path);
    EXPECT_THROW(readKeyScriptFile(path), std::invalid_argument);
}

// What cannot be a key file is refused with the reason, at once: a pipe is never waited on.
TEST(ReadKeyScriptFile, RefusesWhatIsNoKeyFileSayingWhy) {
    TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path fits = folder.write("fits", std::string(4 << 20, 'a'));
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {folder.path() / "missing", "No such file or directory"},
        {folder.path(), "Is a directory"},
        {pipe, "not a regular file"},
        {folder.write("large", std::string((4 << 20) + 1, 'a')), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            readKeyScriptFile(c.path);
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(readKeyScriptFile(fits).size(), std::size_t(4 << 20));
}
