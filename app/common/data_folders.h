#pragma once

#include <filesystem>
#include <vector>

// Where the programs look for the impact file when no folder is given: the current folder,
// then the data folder installed beside the running program (share/moonscope), then, for a
// program run from its build folder, the source tree's data/. The installed folder is left
// out, as if it were not there, when it or a folder above it is writable by group or others
// (a copy of the program in /tmp, whose ../share anyone could make): only the current folder
// and --dir are then looked in.
std::vector<std::filesystem::path> defaultDataFolders();
