#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// That parse refuses the command line with one line short enough to read (the message of a
// std::invalid_argument), naming what is wrong where named is given. A long word is cut to
// 20 characters in the failure's trace.
template <class Parse>
void expectRefusedInOneLine(Parse parse, const std::vector<std::string>& arguments,
                            const std::string& named = "") {
    std::string shown;
    for (const std::string& word : arguments) shown += '[' + word.substr(0, 20) + ']';
    SCOPED_TRACE(shown);
    try {
        parse(arguments);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(named), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_LT(message.size(), 160u) << message;
    }
}
