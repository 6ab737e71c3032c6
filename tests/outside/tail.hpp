// The routine-tail fields of a session (database type and the two handles),
// ready to pass by reference to the routines under test.
#pragma once

#include <algorithm>
#include <string_view>

#include "runtime/db/handles.hpp"
#include "runtime/db/statement.hpp"

namespace erp::testing {

struct Tail {
    char type[15];
    char env[4];
    char conn[4];
    char company[2] = {'0', '1'};
    char unit[8] = {'U', 'N', '1', ' ', ' ', ' ', ' ', ' '};

    explicit Tail(const db::DbContext& ctx) {
        std::fill(std::begin(type), std::end(type), ' ');
        std::copy_n(ctx.database_type.begin(), std::min<std::size_t>(15, ctx.database_type.size()), type);
        db::store_id(env, ctx.env);
        db::store_id(conn, ctx.conn);
    }
};

// A blank-padded field of N characters.
template <std::size_t N>
struct Field {
    char b[N];
    Field(std::string_view s = {}) {  // NOLINT: implicit on purpose
        std::fill(std::begin(b), std::end(b), ' ');
        std::copy_n(s.begin(), std::min(N, s.size()), b);
    }
    std::string_view view() const { return {b, N}; }
    char* data() { return b; }
    std::size_t size() const { return N; }
};

}  // namespace erp::testing
