#include "display/devices/browser_keys.h"

#include <string>
#include <utility>

#include "display/latin1.h"
#include "display/scan_codes.h"

namespace {

// The page's key names onto the table of named keys. F11 is not among them: it switches to
// full screen and back.
const std::pair<std::string_view, unsigned char> keysWithoutCharacter[] = {
    {"ArrowUp", scanCodeOf("up")},     {"ArrowDown", scanCodeOf("down")},
    {"ArrowLeft", scanCodeOf("left")}, {"ArrowRight", scanCodeOf("right")},
    {"Home", scanCodeOf("home")},      {"End", scanCodeOf("end")},
    {"PageUp", scanCodeOf("pgup")},    {"PageDown", scanCodeOf("pgdn")},
    {"Insert", scanCodeOf("ins")},     {"Delete", scanCodeOf("del")},
    {"F1", scanCodeOf("f1")},          {"F2", scanCodeOf("f2")},
    {"F3", scanCodeOf("f3")},          {"F4", scanCodeOf("f4")},
    {"F5", scanCodeOf("f5")},          {"F6", scanCodeOf("f6")},
    {"F7", scanCodeOf("f7")},          {"F8", scanCodeOf("f8")},
    {"F9", scanCodeOf("f9")},          {"F10", scanCodeOf("f10")},
    {"F12", scanCodeOf("f12")},
};

const std::pair<std::string_view, char> controlCharacters[] = {
    {"Enter", '\r'}, {"Backspace", '\b'}, {"Tab", '\t'}, {"Escape", '\x1b'}};

// Ctrl or Alt alone make a shortcut, not a character; both together are AltGr.
bool typesCharacter(const BrowserKey& key) {
    return !key.meta && key.ctrl == key.alt;
}

}  // namespace

std::optional<Key> keyOfBrowserKey(const BrowserKey& key) {
    // Ctrl+Break reads as "Cancel" in some browsers.
    const bool breakKey =
        key.key == "Pause" || key.key == "Cancel" || key.key == "c" || key.key == "C";
    if (key.ctrl && breakKey) return Key{"", true};
    if (togglesFullScreen(key)) return std::nullopt;
    for (const auto& [name, character] : controlCharacters)
        if (key.key == name) return Key{std::string(1, character)};
    for (const auto& [name, code] : keysWithoutCharacter)
        if (key.key == name) return keyWithoutCharacter(code);
    // A character's key is that one character; a name such as "Shift" never reads back whole.
    const std::string character = latin1FromUtf8(key.key);
    if (character.size() == 1 && utf8FromLatin1(character) == key.key && typesCharacter(key))
        return Key{character};
    return std::nullopt;
}

bool togglesFullScreen(const BrowserKey& key) {
    return key.key == "F11" || (key.key == "Enter" && key.alt);
}
