#pragma once

#include <filesystem>
#include <list>

#include "common/output_file.h"

// The outputs of one run, put in place all or none. Each is opened before the run, so that a
// refusal is a bad command line and not a lost run; every one is written whole before the
// first replaces its target.
class OutputFiles {
public:
    // Throws OutputFileError when the target is refused, or when another of the run's outputs
    // replaces the same file, by name or through a link.
    OutputFile& open(const std::filesystem::path& target);

    // Finishes every file, then puts them in place; throws the first failure with none put in
    // place. Only a rename that fails after all were written (a target made a folder
    // meanwhile) leaves those before it in place.
    void commit();

private:
    std::list<OutputFile> files_;  // a list, as a file is never moved
};
