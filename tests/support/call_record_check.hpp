// What a test of a routine's record of named arguments needs: whether a
// member takes a field, what the routine received from one call, and the
// check that the record's fields reached it in the routine's order and
// widths, the session tail after them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::testing {

// A member of a record takes the field F as it is.
template <class Member, class F>
constexpr bool takes = std::is_convertible_v<F&, Member>;

// A member takes the field Own and none of Others, its neighbours of another
// width, kind or decimals.
template <class Member, class Own, class... Others>
constexpr bool takes_only = takes<Member, Own> && (!takes<Member, Others> && ...);

// Each argument the routine at `path` received from `call`.
template <class Call>
std::vector<ArgView> received(std::string_view path, Call&& call) {
    std::vector<ArgView> got;
    Registry::instance().install_fake(std::string(path), [&got](Args a) {
        got.assign(a.begin(), a.end());
        return 0;
    });
    call();
    Registry::instance().remove_fake(path);
    return got;
}

// The fields of `block`, declared in the routine's order, arrive one right
// after the other as the first `count` arguments and cover the block.
template <class Block>
void expect_fields_in_order(const std::vector<ArgView>& got, const Block& block, std::size_t count) {
    ASSERT_GE(got.size(), count);
    const char* at = reinterpret_cast<const char*>(&block);
    for (std::size_t n = 0; n < count; ++n) {
        EXPECT_EQ(got[n].data, at) << "argument " << n + 1;
        at += got[n].size;
    }
    EXPECT_EQ(at, reinterpret_cast<const char*>(&block) + sizeof block);
}

// A call without the session tail: the block's fields and nothing after.
template <class Block>
void expect_in_order(const std::vector<ArgView>& got, const Block& block, std::size_t count) {
    ASSERT_EQ(got.size(), count);
    expect_fields_in_order(got, block, count);
}

// The block's fields, then the tail.
template <class Block>
void expect_in_order(const std::vector<ArgView>& got, const Block& block, std::size_t count,
                     const pgms::SessionTail& tail) {
    ASSERT_EQ(got.size(), count + 5);
    expect_fields_in_order(got, block, count);
    const ArgView expected[] = {tail.company, tail.unit, tail.database_type, tail.env, tail.conn};
    for (std::size_t n = 0; n < 5; ++n) EXPECT_EQ(got[count + n].data, expected[n].data) << "tail " << n + 1;
}

// A session tail of fields of the session's widths.
struct TailFields {
    Text<2> company;
    Text<8> unit;
    Text<15> database_type;
    Bin4 env, conn;
    pgms::SessionTail views() { return {arg(company), arg(unit), arg(database_type), arg(env), arg(conn)}; }
};

}  // namespace erp::testing
