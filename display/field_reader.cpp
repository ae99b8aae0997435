#include "display/field_reader.h"

void FieldReader::open(const std::filesystem::path&) {}
std::string FieldReader::readTextField() { return ""; }
float FieldReader::readNumberField() { return 0; }
void FieldReader::close() {}
