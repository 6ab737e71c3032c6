// What many tests need to build and read the programs' fixed-width data:
// a text padded to its field's width, a record's bytes as a parameter file
// or a routine hands them over, and the number of rows a search finds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/db/statement.hpp"

namespace erp::testing {

// `s` padded with blanks to `n` characters, cut when longer: a text field
// as the programs hold it.
inline std::string pad(std::string_view s, std::size_t n) {
    std::string out(s.substr(0, n));
    out.resize(n, ' ');
    return out;
}

// A record's bytes, whole: what its parameter file or its caller holds.
template <class Record>
std::string record_of(const Record& r) {
    if constexpr (requires { r.view(); }) {
        return std::string(r.view());
    } else {
        static_assert(std::is_trivially_copyable_v<Record>);
        return std::string(reinterpret_cast<const char*>(&r), sizeof r);
    }
}

// The number a counting statement selects ("SELECT COUNT(*) FROM ..."), or
// -1 when it could not be read.
inline long count_of(const db::DbContext& ctx, std::string_view sql) {
    char n[12];
    if (!db::read_one(ctx, sql, {db::digits(n)})) return -1;
    return std::stol(std::string(n, sizeof n));
}

// The rows of "SELECT COUNT(*) FROM <from_where>": a table, a join, with or
// without its WHERE.
inline long row_count(const db::DbContext& ctx, std::string_view from_where) {
    return count_of(ctx, "SELECT COUNT(*) FROM " + std::string(from_where));
}

}  // namespace erp::testing
