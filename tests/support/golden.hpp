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

#include "runtime/db/schema.hpp"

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

// The scripts of a schema folder ("schema/demo") one after the other, in
// the order the set-up runs them (db::folder_scripts).
inline std::string schema_folder_sql(std::string_view folder) {
    std::string error;
    std::string sql;
    for (const std::filesystem::path& f : db::folder_scripts(source_path(folder), error)) sql += file_bytes(f) + "\n";
    EXPECT_EQ(error, "");
    return sql;
}

// The demo's rows, as erp-setup --demo writes them after the tables.
inline std::string demo_sql() { return schema_folder_sql("schema/demo"); }

// The SQL a new installation with the demo runs: schema/install, then the
// demo.
inline std::string demo_installation_sql() { return schema_folder_sql("schema/install") + demo_sql(); }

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
