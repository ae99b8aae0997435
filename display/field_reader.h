#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Bounds that keep any file, however large or odd, from exhausting memory: the reader takes a
// file only up to maxFileSize bytes, as though it ended there, and keeps the first
// maxFieldLength characters of a text field.
inline constexpr std::size_t maxFileSize = 1 << 20;
inline constexpr std::size_t maxFieldLength = 255;

// Reads a text file by comma- and line-separated fields. Characters are 8-bit; a line ends
// with CR LF, with CR alone or, outside double quotes, with LF alone; the file ends at its
// physical end or at Ctrl-Z.
class FieldReader {
public:
    // "Datei nicht gefunden", with the system's reason, if it cannot be read.
    void open(const std::filesystem::path& path);
    std::string readTextField();
    float readNumberField();  // "Überlauf" if too large for single precision
    void close();

private:
    void skipBlanks();
    void startField();  // "Eingabe nach Dateiende" if nothing is left
    void takeSeparator();
    std::string where() const;

    std::string data_;
    std::size_t next_ = 0;
    std::string name_;
    int fieldNumber_ = 0;
};
