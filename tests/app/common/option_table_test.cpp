#include "app/common/option_table.h"

#include <gtest/gtest.h>

#include <string>

#include "app/chart/chart_options.h"
#include "app/events/events_options.h"
#include "app/replay/replay_options.h"
#include "app/window/window_options.h"

TEST(QuotedValue, QuotesAtMostSixtyCharactersOnOneLine) {
    struct Case {
        std::string value;
        char mark;
        std::string want;
    };
    const std::string sixty(60, 'x');
    const Case cases[] = {
        {"nan", '"', "\"nan\""},
        {"", '\'', "''"},
        {sixty, '"', "\"" + sixty + "\""},
        {sixty + "y", '"', "\"" + sixty + "...\""},
        {std::string(100000, 'x'), '\'', "'" + sixty + "...'"},
        // Characters, not bytes: a two-byte UTF-8 letter is never cut in half.
        {std::string(59, 'x') + "\xc3\xa9\xc3\xa9", '"',
         std::string("\"") + std::string(59, 'x') + "\xc3\xa9...\""},
        {"a\nb\rc\td\x7f"
         "e",
         '"', "\"a?b?c?d?e\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(quotedValue(c.value, c.mark), c.want);
    }
}

TEST(EveryProgramsHelp, SaysThatTheLastOfAnOptionGivenTwiceCounts) {
    for (const std::string& usage : {eventsUsage(), chartUsage(), replayUsage(), windowUsage()}) {
        SCOPED_TRACE(usage.substr(0, usage.find('\n')));
        EXPECT_NE(usage.find("An option given twice takes its last value."), std::string::npos);
    }
}
