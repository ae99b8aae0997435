/*
 * Checks how a browser's key-down, given as a key name and modifier flags, becomes the key text
 * the program reads, the break key, or nothing. Key downs that switch to full screen are told
 * apart by togglesFullScreen and give the program no key.
 */
#include "display/devices/browser_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    // The flags after the name stand for Ctrl, Alt and Meta, in that order, and are false when
    // left out.
    BrowserKey key;
    std::optional<std::string> want;  // the key's text; nullopt: the program does not take it
};

}  // namespace

TEST(BrowserKeys, TurnsKeyDownsIntoTheWindowsKeys) {
    using namespace std::string_literals;
    // Names arrive as UTF-8 and leave as one Latin-1 byte: C3 A4 becomes E4. AltGr shows up as
    // Ctrl and Alt together, so that pair still types a character. Cursor and function keys give a
    // zero byte and a code; the s suffix keeps the text from ending at that zero.
    const Case cases[] = {
        {"a letter", {"g"}, "g"},
        {"a shifted letter", {"G"}, "G"},
        {"the space bar", {" "}, " "},
        {"a Latin-1 letter", {"\xC3\xA4"}, "\xE4"},
        {"a character beyond Latin-1", {"\xE2\x82\xAC"}, std::nullopt},
        {"a letter with its combining accent", {"e\xCC\x81"}, std::nullopt},
        {"AltGr's character", {"@", true, true}, "@"},
        {"a Ctrl shortcut", {"r", true}, std::nullopt},
        {"an Alt shortcut", {"f", false, true}, std::nullopt},
        {"a Meta shortcut", {"q", false, false, true}, std::nullopt},
        {"a modifier alone", {"Shift"}, std::nullopt},
        {"a dead key", {"Dead"}, std::nullopt},
        {"Enter", {"Enter"}, "\r"},
        {"Ctrl+Enter", {"Enter", true}, "\r"},
        {"Backspace", {"Backspace"}, "\b"},
        {"Tab", {"Tab"}, "\t"},
        {"Esc", {"Escape"}, "\x1b"},
        {"up", {"ArrowUp"}, "\0\x48"s},
        {"page down", {"PageDown"}, "\0\x51"s},
        {"delete", {"Delete"}, "\0\x53"s},
        {"F1", {"F1"}, "\0\x3B"s},
        {"F10", {"F10"}, "\0\x44"s},
        {"F12", {"F12"}, "\0\x86"s},
        {"F11, which switches to full screen", {"F11"}, std::nullopt},
        {"Alt+Enter, which switches to full screen", {"Enter", false, true}, std::nullopt},
        {"Pause without Ctrl", {"Pause"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Key> key = keyOfBrowserKey(c.key);
        // Both sides agree from here on, so reading c.want inside the if is valid.
        ASSERT_EQ(key.has_value(), c.want.has_value());
        if (key) {
            EXPECT_EQ(key->text, *c.want);
            EXPECT_FALSE(key->isBreak);
        }
    }
}

TEST(BrowserKeys, CtrlWithCOrPauseOrBreakIsTheBreakKey) {
    for (const char* name : {"c", "C", "Pause", "Cancel"}) {
        SCOPED_TRACE(name);
        // The second field sets Ctrl; without it, Pause gives no key and a plain letter is
        // ordinary text.
        const std::optional<Key> key = keyOfBrowserKey({name, true});
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->isBreak);
    }
}

TEST(BrowserKeys, F11AndAltEnterSwitchToFullScreen) {
    EXPECT_TRUE(togglesFullScreen({"F11"}));
    EXPECT_TRUE(togglesFullScreen({"Enter", false, true}));
    // Enter without Alt stays with the program as "\r".
    EXPECT_FALSE(togglesFullScreen({"Enter"}));
    EXPECT_FALSE(togglesFullScreen({"F12"}));
}
