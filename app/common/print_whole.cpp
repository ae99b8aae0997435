#include "app/common/print_whole.h"

#include <iostream>

#include "common/output_file.h"

int printWhole(const std::string& programName, const std::string& text) {
    return printWhole(programName, [&](std::ostream& out) { out << text; });
}

int printWhole(const std::string& programName, const std::function<void(std::ostream&)>& write) {
    try {
        OutputFile out("-", OutputFile::Dash::isStandardOutput);
        write(out.stream());
        out.commit();
    } catch (const OutputFileError& e) {
        std::cerr << programName << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
