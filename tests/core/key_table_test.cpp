#include "core/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Keys are compared as whole texts: a cursor key's two characters are no command, even
// when the second is a command's letter.
TEST(CommandOf, TakesALetterInEitherCaseAndNothingElse) {
    struct Case {
        const char* name;
        std::span<const KeyBinding> keys;
        std::string key;
        KeyCommand want;
    };
    const Case cases[] = {
        {"s", mainDisplayKeys, "s", KeyCommand::StopForecast},
        {"S", mainDisplayKeys, "S", KeyCommand::StopForecast},
        {"I", mainDisplayKeys, "I", KeyCommand::CometImpact},
        {"x", mainDisplayKeys, "x", KeyCommand::Exit},
        {"no key", mainDisplayKeys, "", KeyCommand::None},
        {"a digit", mainDisplayKeys, "7", KeyCommand::None},
        {"a blank", mainDisplayKeys, " ", KeyCommand::None},
        {"s twice", mainDisplayKeys, "ss", KeyCommand::None},
        {"cursor up, 0 then H", mainDisplayKeys, std::string("\0H", 2), KeyCommand::None},
        {"f in the main display", mainDisplayKeys, "f", KeyCommand::None},
        {"F in the date mode", dateModeKeys, "F", KeyCommand::Forward30Minutes},
        {"W in the date mode", dateModeKeys, "W", KeyCommand::DayBack},
        {"n in the date mode", dateModeKeys, "n", KeyCommand::None},
        {"i in the date mode", dateModeKeys, "i", KeyCommand::None},
        {"X in the fragment table", fragmentTableKeys, "X", KeyCommand::MainDisplay},
        {"m in the fragment table", fragmentTableKeys, "m", KeyCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commandOf(c.keys, c.key), c.want);
    }
}

// A letter bound twice on one screen would do only its first command, whatever the manual
// says of the second.
TEST(KeyTable, BindsEachLetterOnceOnAScreenAndSaysWhatItDoes) {
    for (const ScreenKeys& screen : keyTable) {
        SCOPED_TRACE(std::string(screen.screen));
        std::set<char> letters;
        for (const KeyBinding& binding : screen.keys) {
            SCOPED_TRACE(std::string(1, binding.letter));
            EXPECT_TRUE(binding.letter >= 'a' && binding.letter <= 'z');
            EXPECT_TRUE(letters.insert(binding.letter).second) << "bound twice";
            EXPECT_NE(binding.command, KeyCommand::None);
            EXPECT_FALSE(binding.does.empty());
        }
    }
}

}  // namespace
