#include "app/replay/replay_keys.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "app/common/exact_number.h"
#include "app/common/option_table.h"
#include "display/latin1.h"
#include "display/regular_file.h"
#include "display/scan_codes.h"

namespace {

// A script may not queue more keys and empty polls than this: they are held in memory.
constexpr long longestScript = 1'000'000;
constexpr std::size_t largestScriptFile = 4 << 20;

Key namedKey(std::string_view name) {
    if (const std::optional<unsigned char> code = scanCodeNamed(name))
        return keyWithoutCharacter(*code);
    throw std::invalid_argument("unknown key name " + quotedValue(name) + " in the key script");
}

long waitCount(std::string_view text) {
    const std::optional<long> count = exactNumberOf<long>(text);
    if (!count || *count < 0 || *count > longestScript)
        throw std::invalid_argument("{wait N} needs a count from 0 to " +
                                    std::to_string(longestScript) + ", not " + quotedValue(text));
    return *count;
}

class ScriptReader {
public:
    explicit ScriptReader(std::string_view script) : script_(script) {}

    std::deque<Key> read() {
        while (at_ < script_.size()) {
            const char c = script_[at_];
            if (c == '\\') {
                readEscape();
            } else if (c == '{') {
                readForm();
            } else if (c == '\r' || c == '\n') {
                ++at_;
            } else {
                readCharacter();
            }
        }
        return std::move(keys_);
    }

private:
    void add(const Key& key, long times = 1) {
        if (times > longestScript - long(keys_.size()))
            throw std::invalid_argument("the key script holds more than " +
                                        std::to_string(longestScript) + " keys and polls");
        for (long i = 0; i < times; ++i) keys_.push_back(key);
    }

    void readEscape() {
        if (at_ + 1 >= script_.size())
            throw std::invalid_argument("the key script ends in a lone backslash");
        const char c = script_[at_ + 1];
        at_ += 2;
        switch (c) {
            case 'r':
                return add({"\r"});
            case 'e':
                return add({"\x1b"});
            case 'b':
                return add({"\b"});
            case '\\':
                return add({"\\"});
        }
        throw std::invalid_argument(std::string("unknown escape \\") + c + " in the key script");
    }

    void readForm() {
        const std::size_t close = script_.find('}', at_);
        if (close == std::string_view::npos)
            throw std::invalid_argument("a { in the key script is never closed");
        const std::string_view form = script_.substr(at_ + 1, close - at_ - 1);
        at_ = close + 1;
        const std::size_t blank = form.find(' ');
        const std::string_view word = form.substr(0, blank);
        std::string_view argument =
            blank == std::string_view::npos ? std::string_view() : form.substr(blank + 1);
        while (!argument.empty() && argument.front() == ' ') argument.remove_prefix(1);
        if (word == "break" && blank == std::string_view::npos) return add({"", true});
        if (word == "wait" && !argument.empty()) return add({}, waitCount(argument));
        if (word == "key" && !argument.empty()) return add(namedKey(argument));
        throw std::invalid_argument("unknown form " +
                                    quotedValue(std::string("{").append(form).append("}")) +
                                    " in the key script (known: {wait N}, {key NAME}, {break})");
    }

    void readCharacter() {
        const char c = script_[at_];
        if (static_cast<unsigned char>(c) < 0x80) {
            ++at_;
            return add({std::string(1, c)});
        }
        // Latin-1 above 0x7F is written in exactly two bytes; anything else is not Latin-1.
        const std::string latin1 = latin1FromUtf8(script_.substr(at_, 2));
        if (latin1.size() != 1 || static_cast<unsigned char>(latin1[0]) < 0x80)
            throw std::invalid_argument("the key script holds a character outside Latin-1");
        at_ += 2;
        add({latin1});
    }

    std::string_view script_;
    std::size_t at_ = 0;
    std::deque<Key> keys_;
};

}  // namespace

std::deque<Key> parseKeyScript(std::string_view script) {
    return ScriptReader(script).read();
}

std::string readKeyScriptFile(const std::filesystem::path& path) {
    // A byte more than the largest script tells a file too large from one that just fits.
    FileBytes file = readRegularFile(path, largestScriptFile + 1);
    if (!file.failure.empty())
        throw std::invalid_argument("cannot read the key file " + quotedValue(path.string()) +
                                    ": " + file.failure);
    if (file.bytes.size() > largestScriptFile)
        throw std::invalid_argument("the key file " + quotedValue(path.string()) + " is too large");
    return std::move(file.bytes);
}
