#pragma once

#include <filesystem>
#include <vector>

// Where the programs look for the impact file when no folder is given: the current folder,
// then the data folder installed beside the running program (share/moonscope), then, for a
// program run from its build folder, the source tree's data/.
std::vector<std::filesystem::path> defaultDataFolders();
