#include "app/common/print_whole.h"

#include <iostream>

#include "common/output_file.h"

int printWhole(const std::string& programName, const std::string& text) {
    try {
        OutputFile out("-", OutputFile::Dash::isStandardOutput);
        out.write(text);
        out.commit();
    } catch (const OutputFileError& e) {
        std::cerr << programName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
