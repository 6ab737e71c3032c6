// Golden files: a text the test made, compared byte for byte with a file
// kept in the source tree. With ERP_UPDATE_GOLDEN=1 the file is written
// from the text instead.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace erp::testing {

// A file's whole bytes; empty when it cannot be read.
inline std::string file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path under the source tree (ERP_SOURCE_DIR, else the working folder).
inline std::filesystem::path source_path(std::string_view relative) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    return std::filesystem::path(src ? src : ".") / relative;
}

// The SQL a new installation with the demo runs: every script of
// schema/install, then of schema/demo, each folder in name order.
inline std::string demo_installation_sql() {
    std::string sql;
    for (const char* folder : {"schema/install", "schema/demo"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(source_path(folder)))
            if (e.path().extension() == ".sql") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) sql += file_bytes(f) + "\n";
    }
    return sql;
}

// Compares `text` with the golden file; a difference fails the test naming
// the first line that differs, with that line of each side.
inline void expect_golden(const std::string& text, const std::filesystem::path& file) {
    if (std::getenv("ERP_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return;
    }
    const std::string golden = file_bytes(file);
    if (text == golden) return;
    std::size_t line = 1, at = 0;
    while (at < text.size() && at < golden.size() && text[at] == golden[at]) line += text[at++] == '\n';
    const auto line_at = [](const std::string& s, std::size_t pos) {
        const std::size_t b = pos == 0 ? std::string::npos : s.rfind('\n', pos - 1);
        const std::size_t start = b == std::string::npos ? 0 : b + 1;
        return s.substr(start, s.find('\n', start) - start);
    };
    ADD_FAILURE() << file.filename().string() << ": first difference on line " << line << "\n  made:   ["
                  << line_at(text, at) << "]\n  golden: [" << line_at(golden, at) << "]";
}

}  // namespace erp::testing
