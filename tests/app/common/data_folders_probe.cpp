// Prints the folders a program looks in for its data when it is given none, one a line.
#include <iostream>

#include "app/common/data_folders.h"

int main() {
    for (const std::filesystem::path& folder : defaultDataFolders())
        std::cout << folder.string() << '\n';
}
