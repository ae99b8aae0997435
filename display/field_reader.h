#pragma once

#include <filesystem>
#include <string>

// Reads a text file by comma- and line-separated fields.
class FieldReader {
public:
    void open(const std::filesystem::path& path);  // "Datei nicht gefunden" if missing
    std::string readTextField();
    float readNumberField();
    void close();
};
