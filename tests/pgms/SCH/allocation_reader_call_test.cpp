// The record of the allocation screen's reader: each member takes only a
// field of its width and kind, and the reader receives the members in its
// order, then the session tail.
#include <gtest/gtest.h>

#include "pgms/SCH/allocation_reader_call.hpp"
#include "routines/SCH/SCHV0001.hpp"
#include "tests/support/call_record_check.hpp"

namespace erp::sch::allocation_reader_call_test {
namespace {

using erp::testing::expect_in_order;
using erp::testing::received;
using erp::testing::takes;
using erp::testing::takes_only;

TEST(CallRecords, TheAllocationReaderReceivesTheMembersInItsOrder) {
    static_assert(takes_only<decltype(AllocationReadCall::order), Num<10>, Text<10>>);
    static_assert(takes_only<decltype(AllocationReadCall::line), Num<3>, Text<3>, Num<2>>);
    static_assert(takes_only<decltype(AllocationReadCall::complement), Num<2>, Text<2>>);
    static_assert(takes_only<decltype(AllocationReadCall::count), Num<4>, Text<4>>);
    static_assert(takes_only<decltype(AllocationReadCall::application), Text<15>, Text<16>>);
    static_assert(!takes<decltype(AllocationReadCall::to_make), Num<11>>);
    static_assert(!takes<decltype(AllocationReadCall::allocations), Text<119500>>);

    erp::testing::TailFields t;
    const pgms::SessionTail tail = t.views();
    struct {
        Text<18> operation;
        Num<10> order;
        Text<15> application;
        Text<16> item;
        Text<55> item_text;
        Text<1> order_kind;
        Text<2> revision;
        Text<4> unit;
        Text<2> text_9;
        Num<8, 3> quantities[3];
        Num<4> count;
        AllocationList allocations;
        Text<1> list;
        Num<3> line;
        Num<2> complement;
        Text<5445> process_text;
        Text<1> list_setting;
        Text<15> user_id;
        Text<8> caller;
        Text<1> mode;
        Num<5> result;
    } f;
    const auto got = received(routines::SCHV0001, [&] {
        call_allocation_read({.operation = f.operation, .order = f.order, .application = f.application,
                              .item = f.item, .item_text = f.item_text, .order_kind = f.order_kind,
                              .revision = f.revision, .unit = f.unit, .text_9 = f.text_9,
                              .to_make = f.quantities[0], .made = f.quantities[1], .balance = f.quantities[2],
                              .count = f.count, .allocations = f.allocations, .list = f.list, .line = f.line,
                              .complement = f.complement, .process_text = f.process_text,
                              .list_setting = f.list_setting, .user_id = f.user_id, .caller = f.caller,
                              .mode = f.mode, .result = f.result, .tail = tail});
    });
    expect_in_order(got, f, 23, tail);
}

}  // namespace
}  // namespace erp::sch
