// The source files (.cpp and .hpp) below a folder of the tree, in name
// order: what the catalogue and layering tests read.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace catalog_tests {

inline std::vector<std::filesystem::path> sources_under(const std::filesystem::path& root, const char* top) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(root / top)) return files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / top)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".hpp")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace catalog_tests
