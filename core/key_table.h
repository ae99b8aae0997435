#pragma once

#include <span>
#include <string>
#include <string_view>

// Which key does what on each screen that takes single keys. The dispatch of each screen
// looks its keys up here, and tests hold the main menu's legend and the manual's KEYS
// section (packaging/man/moonscope.1) to it. A command answers to its letter in either case,
// and to nothing else: any other text, a cursor key's two characters or the empty text of no
// key, is no command.

enum class KeyCommand {
    None,
    StopForecast,
    Help,
    NightPalette,
    NewDate,
    CometImpact,
    Exit,
    MainDisplay,
    Forward30Minutes,
    Back30Minutes,
    DayOn,
    DayBack,
};

struct KeyBinding {
    char letter;  // lower case; its capital does the same
    KeyCommand command;
    std::string_view does;  // what it does, as the manual says it
};

inline constexpr KeyBinding mainDisplayKeys[] = {
    {'s', KeyCommand::StopForecast, "stops drawing the forecast"},
    {'h', KeyCommand::Help, "shows the help pages"},
    {'n', KeyCommand::NightPalette, "switches the red night palette on and off"},
    {'d', KeyCommand::NewDate, "asks for a new date and time"},
    {'i', KeyCommand::CometImpact, "shows the fragment table"},
    {'x', KeyCommand::Exit, "shows the exit screen"},
};

inline constexpr KeyBinding dateModeKeys[] = {
    {'f', KeyCommand::Forward30Minutes, "30 minutes on"},
    {'b', KeyCommand::Back30Minutes, "30 minutes back"},
    {'a', KeyCommand::DayOn, "a day on"},
    {'w', KeyCommand::DayBack, "a day back"},
    {'d', KeyCommand::NewDate, "asks for another date and time"},
    {'h', KeyCommand::Help, "shows the help pages"},
    {'m', KeyCommand::MainDisplay, "back to the main display"},
    {'x', KeyCommand::Exit, "shows the exit screen"},
};

// Besides this, a fragment's letter as the impact file spells it shows that fragment's impact.
inline constexpr KeyBinding fragmentTableKeys[] = {
    {'x', KeyCommand::MainDisplay, "back to the main display"},
};

struct ScreenKeys {
    std::string_view screen;
    std::span<const KeyBinding> keys;
};

inline constexpr ScreenKeys keyTable[] = {
    {"main display", mainDisplayKeys},
    {"date mode", dateModeKeys},
    {"fragment table", fragmentTableKeys},
};

// The command the key read names on a screen with these keys.
KeyCommand commandOf(std::span<const KeyBinding> keys, std::string_view key);

// The keys a screen offers, as Screen::offerKeys takes them: a screen's letters, the keys of
// an entry of numbers, dates and offsets, and Enter alone.
std::string offeredKeys(std::span<const KeyBinding> keys);
inline constexpr std::string_view entryKeys = "0123456789-.:\b\r";
inline constexpr std::string_view enterKey = "\r";
