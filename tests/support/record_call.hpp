// What a test that calls a routine through its record of named arguments
// needs around the call: the session tail on a test database, a block of
// argument fields marked before the call (so that an argument the routine
// leaves alone is seen as it was given), and the check that a call changed
// only the members it names.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <type_traits>

#include "runtime/fields/field.hpp"
#include "tests/support/call_record_check.hpp"
#include "tests/support/testdb.hpp"

namespace erp::testing {

// The session tail of `company` and `unit` on the test database.
inline TailFields tail_on(const TestDatabase& db, std::string_view company, std::string_view unit) {
    TailFields t;
    t.company.set(company);
    t.unit.set(unit);
    t.database_type.set(std::string_view(db.database_type, 15));
    std::memcpy(t.env.data(), db.env_handle, 4);
    std::memcpy(t.conn.data(), db.conn_handle, 4);
    return t;
}

// `bytes` put into a field as they are, blank-padded to its width: digits,
// and letters or blanks where digits belong, for the routine to refuse.
template <class F>
void put(F& field, std::string_view bytes) {
    text_store(field.bytes(), bytes);
}

// Every byte of a block of fields set to `mark` (a value no routine writes).
template <class Block>
void mark_all(Block& block, char mark = '#') {
    static_assert(std::is_trivially_copyable_v<Block>, "a block of fields only");
    std::memset(static_cast<void*>(&block), mark, sizeof block);
}

// `after` holds the bytes of `before` but in the members named; otherwise
// the first byte that differs is told, counted from the block's start.
template <class Block, class... M>
::testing::AssertionResult changed_only(const Block& before, const Block& after, M Block::*... written) {
    static_assert(std::is_trivially_copyable_v<Block>, "a block of fields only");
    Block expected = before;
    ((expected.*written = after.*written), ...);
    const std::string_view want(reinterpret_cast<const char*>(&expected), sizeof expected);
    const std::string_view got(reinterpret_cast<const char*>(&after), sizeof after);
    if (want == got) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (want[at] == got[at]) ++at;
    return ::testing::AssertionFailure() << "byte " << at << " of the block changed: \"" << got.substr(at, 16)
                                         << "\" where \"" << want.substr(at, 16) << "\" was";
}

}  // namespace erp::testing
