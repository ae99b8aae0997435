#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The first of the folders, in their order, that holds a regular file of the name, its
// letters matched regardless of case (the exact name first, then the first of the others in
// name order); nullopt if none does.
std::optional<std::filesystem::path> findDataFile(const std::vector<std::filesystem::path>& folders,
                                                  std::string_view name);
