// The main menu's legend, read off the screen, against what each key it names does.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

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

// What each meaning does: the keys typed after the command's key, and the check of the run.
struct Effect {
    std::string afterKey;
    std::function<bool(const Session&, std::optional<int> status)> done;
};

const std::map<std::string, Effect> effects = {
    {"help", {"", [](const Session& s, auto) { return shows(s, "The Earth View"); }}},
    {"new date and time",
     {"", [](const Session& s, auto) { return shows(s, "Enter a new date."); }}},
    {"exit", {"\r", [](const Session&, std::optional<int> status) { return status == 0; }}},
    // The pass after the key is live: it reads the clock instead of moving on an hour.
    {"stop forecasting",
     {"",
      [](const Session& s, auto) { return s.passes.size() >= 2 && s.passes[1].liveCount > 0; }}},
    {"night", {"", [](const Session& s, auto) { return s.screen.raster().palette[15] == 4; }}},
    {"comet impact",
     {"", [](const Session& s, auto) { return shows(s, "Fragment Impact Times"); }}},
};

}  // namespace

TEST(MainMenuLegend, NamesKeysThatDoWhatItSays) {
    Session mainDisplay(Script().type("\r"), july16At15h, 0);
    mainDisplay.run();
    const std::map<std::string, char> legend = legendOf(mainDisplay.screen.raster());

    std::set<std::string> named;
    for (const auto& [meaning, key] : legend) {
        SCOPED_TRACE(std::string(1, key) + " - " + meaning);
        named.insert(meaning);
        const auto effect = effects.find(meaning);
        ASSERT_NE(effect, effects.end()) << "the legend names a command the test does not know";
        for (const char typed : {key, char(std::toupper(key))}) {
            SCOPED_TRACE(std::string("typed ") + typed);
            Session session(
                Script().type("\r").type(std::string(1, typed)).type(effect->second.afterKey),
                july16At15h, 2);
            const std::optional<int> status = session.run();
            EXPECT_TRUE(effect->second.done(session, status)) << "the key does not do it";
        }
    }
    for (const auto& [meaning, effect] : effects)
        EXPECT_TRUE(named.count(meaning)) << "the legend no longer names \"" << meaning << "\"";
}
