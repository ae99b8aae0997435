#pragma once

#include <optional>
#include <string_view>

#include "display/device.h"

// A keydown as the page's keyboard event tells it: the key's name ("Enter", "ArrowUp") or
// the character it types, in UTF-8, and the modifiers held.
struct BrowserKey {
    std::string_view key;
    bool ctrl = false, alt = false, meta = false;
};

// The program's key for a keydown, as the window gives it; nullopt for a key the program
// does not take, whose browser action then stays.
std::optional<Key> keyOfBrowserKey(const BrowserKey& key);

// F11 and Alt+Enter switch the page to full screen and back, as in the window.
bool togglesFullScreen(const BrowserKey& key);
