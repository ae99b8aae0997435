#pragma once

#include <span>
#include <string_view>

// Which key does what on each screen that takes single keys. The dispatch of each screen
// looks its keys up here, and the manual names every key of every screen, so they cannot
// drift apart. A command answers to its letter in either case, and to nothing else: any
// other text, a cursor key's two characters or the empty text of no key, is no command.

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
    std::string_view does;  // what it does, in the words of the manual
};

inline constexpr KeyBinding mainDisplayKeys[] = {
    {'s', KeyCommand::StopForecast, "stop drawing the forecast and follow the clock"},
    {'h', KeyCommand::Help, "the help pages"},
    {'n', KeyCommand::NightPalette, "the night palette on and off"},
    {'d', KeyCommand::NewDate, "a new date and time (UT)"},
    {'i', KeyCommand::CometImpact, "the comet's fragments and their impact times"},
    {'x', KeyCommand::Exit, "the exit screen, then the end of the program"},
};

inline constexpr KeyBinding dateModeKeys[] = {
    {'f', KeyCommand::Forward30Minutes, "30 minutes on"},
    {'b', KeyCommand::Back30Minutes, "30 minutes back"},
    {'a', KeyCommand::DayOn, "a day on"},
    {'w', KeyCommand::DayBack, "a day back"},
    {'d', KeyCommand::NewDate, "another date and time"},
    {'h', KeyCommand::Help, "the help pages"},
    {'m', KeyCommand::MainDisplay, "the main display, with a new forecast from today"},
    {'x', KeyCommand::Exit, "the exit screen, then the end of the program"},
};

// Besides this, a fragment's letter as the impact file spells it shows that fragment's impact.
inline constexpr KeyBinding fragmentTableKeys[] = {
    {'x', KeyCommand::MainDisplay, "the main display, with a new forecast from today"},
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
