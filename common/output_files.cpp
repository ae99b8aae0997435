#include "common/output_files.h"

OutputFile& OutputFiles::open(const std::filesystem::path& target) {
    OutputFile& added = files_.emplace_back(target);
    for (const OutputFile& earlier : files_) {
        if (&earlier == &added || !earlier.replacesTheSameFileAs(added)) continue;
        files_.pop_back();
        throw OutputFileError("cannot write " + target.string() + ": the same file as " +
                              earlier.target().string());
    }
    return added;
}

void OutputFiles::commit() {
    for (OutputFile& file : files_) file.finish();
    for (OutputFile& file : files_) file.commit();
}
