/*
 * Loads a whole file into memory and hands out its fields in order through one cursor, next_. Each
 * read calls startField, which counts the field and throws when no data is left, then collects the
 * characters and ends with takeSeparator, so the cursor stands where the next field begins. A file
 * has to be opened before the reads; the field count feeds the error messages.
 */
#include "display/field_reader.h"

#include <algorithm>
#include <utility>

#include "common/fatal_error.h"
#include "display/number_reading.h"
#include "display/regular_file.h"

namespace {

constexpr char endOfFile = '\x1A';  // Ctrl-Z

// Outside quotes a line feed alone ends a line as CR LF does, so a file saved with Unix line
// ends reads as the same file with CR LF.
bool endsLine(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

void FieldReader::open(const std::filesystem::path& path) {
    // Dropping the old data first means a failed open leaves nothing of the previous file to read.
    close();
    name_ = path.filename().string();
    FileBytes file = readRegularFile(path, maxFileSize);
    if (!file.failure.empty())
        throw FatalError(fileNotFound, name_, path.string() + ": " + file.failure);
    data_ = std::move(file.bytes);
    // Without a Ctrl-Z, find returns npos and the minimum keeps the full size.
    data_.resize(std::min(data_.find(endOfFile), data_.size()));
}

void FieldReader::skipBlanks() {
    while (next_ < data_.size() && data_[next_] == ' ') ++next_;
}

void FieldReader::startField() {
    ++fieldNumber_;
    skipBlanks();
    // A separator at the very end starts no further field: with "1,2," the third read throws and
    // reports 2 fields.
    if (next_ == data_.size()) {
        const int read = fieldNumber_ - 1;
        throw FatalError(
            "Eingabe nach Dateiende", where(),
            "the file ends after " + std::to_string(read) + (read == 1 ? " field" : " fields"));
    }
}

// One comma or one line end after a field, blanks before it skipped.
void FieldReader::takeSeparator() {
    skipBlanks();
    if (next_ == data_.size()) return;
    if (data_[next_] == ',') {
        ++next_;
    } else if (data_[next_] == '\r') {
        ++next_;
        // CR LF has to go as one separator, or the LF left behind would read as an empty field.
        if (next_ < data_.size() && data_[next_] == '\n') ++next_;
    } else if (data_[next_] == '\n') {
        ++next_;
    }
}

std::string FieldReader::readTextField() {
    startField();
    std::string text;
    if (data_[next_] == '"') {
        // Commas and line ends inside the quotes are text. An unclosed quote takes everything up
        // to the end of the data.
        const std::size_t close = std::min(data_.find('"', next_ + 1), data_.size());
        text = data_.substr(next_ + 1, std::min(close - next_ - 1, maxFieldLength));
        next_ = std::min(close + 1, data_.size());
    } else {
        for (; next_ < data_.size() && data_[next_] != ',' && !endsLine(data_[next_]); ++next_) {
            // The cursor moves on past the length limit, so the excess is dropped instead of
            // becoming the next field.
            if (text.size() < maxFieldLength) text += data_[next_];
        }
        // For an empty or all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0,
        // which erases everything.
        text.erase(text.find_last_not_of(' ') + 1);
    }
    takeSeparator();
    return text;
}

float FieldReader::readNumberField() {
    startField();
    std::string text;
    for (; next_ < data_.size(); ++next_) {
        const char c = data_[next_];
        // A blank ends a number too, so "12 34" gives two fields even without a comma.
        if (c == ' ' || c == ',' || endsLine(c)) break;
        text += c;
    }
    takeSeparator();
    const NumberReading reading = readNumberText(text);
    if (reading.kind == NumberReading::Kind::Overflow) {
        constexpr std::size_t shown = 40;  // enough to recognise the number by
        throw FatalError(overflowMessage, where(),
                         text.substr(0, shown) + (text.size() > shown ? "..." : "") +
                             " is too large for single precision");
    }
    return reading.value;
}

void FieldReader::close() {
    data_.clear();
    next_ = 0;
    fieldNumber_ = 0;
}

std::string FieldReader::where() const {
    return name_ + ", field " + std::to_string(fieldNumber_);
}
