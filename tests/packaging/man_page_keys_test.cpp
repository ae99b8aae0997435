// moonscope(1) lists under each screen exactly the keys that the key table gives it, each
// saying what the table says it does.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/key_table.h"

namespace {

using KeyItems = std::map<char, std::string>;  // a key's letter, the text of its item

bool isLetterKey(const std::string& line) {
    return line.size() == 4 && line.rfind(".B ", 0) == 0 && line[3] >= 'a' && line[3] <= 'z';
}

// The letter keys a page tags in its KEYS section (".B x"), with the text that follows each
// up to the next request, by the title of each part; the text's first letter in lower case.
std::map<std::string, KeyItems> keysOfEachPart(std::istream& page) {
    std::map<std::string, KeyItems> parts;
    bool inKeys = false;
    std::string part;
    std::string* item = nullptr;
    for (std::string line; std::getline(page, line);) {
        const bool request = line.rfind('.', 0) == 0;
        if (request) item = nullptr;
        if (line.rfind(".SH ", 0) == 0) inKeys = line == ".SH KEYS";
        if (!inKeys) continue;
        if (line.rfind(".SS ", 0) == 0) part = line.substr(4);
        if (isLetterKey(line)) item = &parts[part][line[3]];
        if (request || !item) continue;
        if (item->empty() && line[0] >= 'A' && line[0] <= 'Z') line[0] = char(line[0] - 'A' + 'a');
        *item += (item->empty() ? "" : " ") + line;
    }
    return parts;
}

TEST(ManualPage, ListsEachScreensKeysAsTheKeyTableGivesThem) {
    std::ifstream page(MOONSCOPE_SOURCE_DIR "/packaging/man/moonscope.1");
    ASSERT_TRUE(page) << "packaging/man/moonscope.1 cannot be read";
    const std::map<std::string, KeyItems> parts = keysOfEachPart(page);
    for (const ScreenKeys& screen : keyTable) {
        const std::string title = "The " + std::string(screen.screen);
        SCOPED_TRACE(title);
        ASSERT_TRUE(parts.contains(title)) << "the page's KEYS section has no part of this title";
        const KeyItems& listed = parts.at(title);
        std::set<char> inPage, inTable;
        for (const auto& [letter, text] : listed) inPage.insert(letter);
        for (const KeyBinding& binding : screen.keys) {
            inTable.insert(binding.letter);
            if (!listed.contains(binding.letter)) continue;
            EXPECT_TRUE(listed.at(binding.letter).find(binding.does) != std::string::npos)
                << binding.letter << ": the page says \"" << listed.at(binding.letter)
                << "\", the table \"" << binding.does << "\"";
        }
        EXPECT_EQ(inPage, inTable) << "the page and the key table name other keys";
    }
}

}  // namespace
