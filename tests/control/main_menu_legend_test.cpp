// The main menu's legend, read off the screen, against what each key it names does.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/key_table.h"
#include "display/seen_text.h"
#include "tests/control/session.h"

namespace {

bool isLowercase(char c) {
    return c >= 'a' && c <= 'z';
}

// The legend's entries, "h - help" and so on, as a person reads them in rows 22 to 24: a
// letter, " - ", and words of letters one blank apart. A cell that shows a drawing reads as
// a blank.
std::map<std::string, char> legendOf(const Raster& raster) {
    std::map<std::string, char> keyOf;
    for (int row = 22; row <= 24; ++row) {
        std::string text;
        for (const std::optional<char> cell : seenRow(raster, row)) text += cell.value_or(' ');
        for (std::size_t dash = text.find(" - ", 1); dash != std::string::npos;
             dash = text.find(" - ", dash + 1)) {
            std::size_t end = dash + 3;
            if (!isLowercase(text[dash - 1]) || end >= text.size() || !isLowercase(text[end]))
                continue;
            while (end < text.size() &&
                   (isLowercase(text[end]) ||
                    (text[end] == ' ' && end + 1 < text.size() && isLowercase(text[end + 1]))))
                ++end;
            keyOf[text.substr(dash + 3, end - dash - 3)] = text[dash - 1];
        }
    }
    return keyOf;
}

bool shows(const Session& session, const std::string& text) {
    for (const std::string& row : session.rows())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

// What the legend's words promise.
const std::map<std::string, KeyCommand> promised = {
    {"help", KeyCommand::Help},          {"new date and time", KeyCommand::NewDate},
    {"exit", KeyCommand::Exit},          {"stop forecasting", KeyCommand::StopForecast},
    {"night", KeyCommand::NightPalette}, {"comet impact", KeyCommand::CometImpact},
};

// What each command is seen to do: the keys typed after the command's key, and the check of
// the run.
struct Effect {
    std::string afterKey;
    std::function<bool(const Session&, std::optional<int> status)> done;
};

const std::map<KeyCommand, Effect> effects = {
    {KeyCommand::Help, {"", [](const Session& s, auto) { return shows(s, "The Earth View"); }}},
    {KeyCommand::NewDate,
     {"", [](const Session& s, auto) { return shows(s, "Enter a new date."); }}},
    {KeyCommand::Exit,
     {"\r", [](const Session&, std::optional<int> status) { return status == 0; }}},
    // The pass after the key is live: it reads the clock instead of moving on an hour.
    {KeyCommand::StopForecast,
     {"",
      [](const Session& s, auto) { return s.passes.size() >= 2 && s.passes[1].liveCount > 0; }}},
    {KeyCommand::NightPalette,
     {"", [](const Session& s, auto) { return s.screen.raster().palette[15] == 4; }}},
    {KeyCommand::CometImpact,
     {"", [](const Session& s, auto) { return shows(s, "Fragment Impact Times"); }}},
};

}  // namespace

// The legend and the key table agree, so the manual, which names the table's keys, names
// what the menu shows; and each key, in either case, does what the legend says.
TEST(MainMenuLegend, NamesKeysThatDoWhatItSays) {
    Session mainDisplay(Script().type("\r"), july16At15h, 0);
    mainDisplay.run();
    const std::map<std::string, char> legend = legendOf(mainDisplay.screen.raster());

    std::set<char> named;
    for (const auto& [words, key] : legend) {
        SCOPED_TRACE(std::string(1, key) + " - " + words);
        named.insert(key);
        const auto meaning = promised.find(words);
        ASSERT_NE(meaning, promised.end()) << "the legend names a command the test does not know";
        EXPECT_EQ(commandOf(mainDisplayKeys, std::string(1, key)), meaning->second)
            << "the key table gives the key another command";
        const Effect& effect = effects.at(meaning->second);
        for (const char typed : {key, char(std::toupper(key))}) {
            SCOPED_TRACE(std::string("typed ") + typed);
            Session session(Script().type("\r").type(std::string(1, typed)).type(effect.afterKey),
                            july16At15h, 2);
            const std::optional<int> status = session.run();
            EXPECT_TRUE(effect.done(session, status)) << "the key does not do it";
        }
    }
    for (const KeyBinding& binding : mainDisplayKeys)
        EXPECT_TRUE(named.count(binding.letter))
            << "the legend does not name " << binding.letter << ", " << binding.does;
    for (const auto& [words, command] : promised)
        EXPECT_TRUE(legend.count(words)) << "the legend no longer names \"" << words << "\"";
}
