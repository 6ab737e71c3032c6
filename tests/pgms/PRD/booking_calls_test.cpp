// The records of the time bookings screen's reader and order read: each
// member takes only a field of its width and kind, and the routine receives
// the members in its order, then the session tail.
#include <gtest/gtest.h>

#include "pgms/PRD/booking_calls.hpp"
#include "routines/CHK/CHK00033.hpp"
#include "routines/CHK/CHK00070.hpp"
#include "routines/INS/DA002N01.hpp"
#include "routines/PRD/PRDV0001.hpp"
#include "routines/UPD/DA002C01.hpp"
#include "tests/support/call_record_check.hpp"

namespace erp::prd::booking_calls_test {
namespace {

using erp::testing::expect_in_order;
using erp::testing::received;
using erp::testing::takes;
using erp::testing::takes_only;

TEST(CallRecords, TheBookingReaderAndTheOrderReadTakeOnlyTheirFieldsInTheirOrder) {
    static_assert(takes_only<decltype(BookingReadCall::order_operation), Num<5>, Text<5>>);
    static_assert(!takes<decltype(BookingReadCall::start_time), Text<10>>);
    static_assert(!takes<decltype(BookingReadCall::work_group), Num<10>>);
    static_assert(!takes<decltype(BookingReadCall::quantity), Num<11>>);
    static_assert(!takes<decltype(ProductionOrderCall::number_12), Text<10>>);
    static_assert(!takes<decltype(ProductionOrderCall::item), Text<15>>);
    static_assert(!takes<decltype(ProductionOrderCall::to_manufacture), Num<9, 2>>);

    erp::testing::TailFields t;
    const pgms::SessionTail tail = t.views();
    {
        struct {
            Text<18> operation;
            Text<1> kind;
            Text<15> resource;
            Text<10> work_group;
            Num<8> start_date;
            Num<10> start_time;
            Text<1> rule;
            Num<10> order;
            Num<5> operation_number;
            Num<8> booking_date, end_date;
            Num<10> end_time;
            Text<15> subcentre, operator_id;
            Text<3> activity;
            Num<8, 3> quantity;
            Text<1> booking_flag;
            Num<1> shift;
            Text<17> activity_text;
            Text<1> activity_order;
            Text<15> user_id;
            Text<8> caller;
            Text<1> mode;
            Num<5> result;
        } f;
        const auto got = received(routines::PRDV0001, [&] {
            call_booking_read({.operation = f.operation, .kind = f.kind, .resource = f.resource,
                               .work_group = f.work_group, .start_date = f.start_date,
                               .start_time = f.start_time, .closed_order_rule = f.rule, .order = f.order,
                               .order_operation = f.operation_number, .booking_date = f.booking_date,
                               .end_date = f.end_date, .end_time = f.end_time, .subcentre = f.subcentre,
                               .operator_id = f.operator_id, .activity = f.activity, .quantity = f.quantity,
                               .booking_flag = f.booking_flag, .shift = f.shift,
                               .activity_text = f.activity_text, .activity_order = f.activity_order,
                               .user_id = f.user_id, .caller = f.caller, .mode = f.mode, .result = f.result,
                               .tail = tail});
        });
        expect_in_order(got, f, 24, tail);
    }
    {
        struct {
            Text<1> function;
            Num<10> order;
            Text<16> item;
            Text<1> kind;
            Text<2> revision;
            Text<15> application;
            Text<50> text_7;
            Text<10> text_8;
            Text<15> lot;
            Num<8> date_10, date_11;
            Num<10> number_12;
            Num<8> start_date;
            Num<10> number_14;
            Num<8> first_date, closing_date;
            Num<2> number_17;
            Num<8, 3> to_manufacture, manufactured;
            Text<2> text_20;
            Text<55> item_description;
            Text<4> data_22;
            Text<1> data_23;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00033, [&] {
            call_production_order({.function = f.function, .order = f.order, .item = f.item, .kind = f.kind,
                                   .revision = f.revision, .application = f.application, .text_7 = f.text_7,
                                   .text_8 = f.text_8, .lot = f.lot, .date_10 = f.date_10,
                                   .date_11 = f.date_11, .number_12 = f.number_12,
                                   .start_date = f.start_date, .number_14 = f.number_14,
                                   .first_date = f.first_date, .closing_date = f.closing_date,
                                   .number_17 = f.number_17, .to_manufacture = f.to_manufacture,
                                   .manufactured = f.manufactured, .text_20 = f.text_20,
                                   .item_description = f.item_description, .data_22 = f.data_22,
                                   .data_23 = f.data_23, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 24, tail);
    }
}

// The booking writers: the machine booked first (a resource of 15, a work
// group of 10), the update without the day booked; each receives the
// members in its order, then the session tail.
TEST(CallRecords, TheBookingWritersTakeOnlyTheirFieldsInTheirOrder) {
    static_assert(takes_only<decltype(BookingInsertCall::resource), Text<15>, Text<10>>);
    static_assert(takes_only<decltype(GroupBookingInsertCall::work_group), Text<10>, Text<15>, Num<10>>);
    static_assert(takes_only<decltype(BookingStart::order), Num<10>, Text<10>, Num<8>>);
    static_assert(takes_only<decltype(BookingStart::start_time), Num<10>, Text<10>>);
    static_assert(takes_only<decltype(BookingFinish::shift), Num<1>, Text<1>>);
    static_assert(takes_only<decltype(BookingFinish::booking_flag), Text<1>, Num<1>>);
    static_assert(takes_only<decltype(BookingFinish::quantity), Num<8, 3>, Num<11>, Num<10, 2>>);

    erp::testing::TailFields t;
    const pgms::SessionTail tail = t.views();
    struct Start {
        Num<8> start_date;
        Num<10> start_time, order;
        Num<5> operation;
        BookingStart call() { return {.start_date = start_date, .start_time = start_time, .order = order,
                                      .order_operation = operation}; }
    };
    struct Finish {
        Num<8> end_date;
        Num<10> end_time;
        Text<15> subcentre, operator_id;
        Text<3> activity;
        Num<8, 3> quantity;
        Num<10, 2> amounts[3];
        Text<1> booking_flag;
        Num<1> shift;
        Text<1> writer_flag;
        BookingFinish call() {
            return {.end_date = end_date, .end_time = end_time, .subcentre = subcentre, .operator_id = operator_id,
                    .activity = activity, .quantity = quantity, .amounts = {amounts[0], amounts[1], amounts[2]},
                    .booking_flag = booking_flag, .shift = shift, .writer_flag = writer_flag};
        }
    };
    {
        struct {
            Text<15> resource;
            Start start;
            Num<8> booking_date;
            Finish finish;
        } f;
        const auto got = received(routines::DA002N01, [&] {
            call_booking_insert({.resource = f.resource, .start = f.start.call(), .booking_date = f.booking_date,
                                 .finish = f.finish.call(), .tail = tail});
        });
        expect_in_order(got, f, 18, tail);
    }
    {
        struct {
            Text<10> work_group;
            Start start;
            Num<8> booking_date;
            Finish finish;
        } f;
        const auto got = received(routines::CHK00070, [&] {
            call_group_booking_insert({.work_group = f.work_group, .start = f.start.call(),
                                       .booking_date = f.booking_date, .finish = f.finish.call(), .tail = tail});
        });
        expect_in_order(got, f, 18, tail);
    }
    {
        struct {
            Text<1> kind;
            Text<10> work_group;
            Text<15> resource;
            Start start;
            Finish finish;
        } f;
        const auto got = received(routines::DA002C01, [&] {
            call_booking_update({.kind = f.kind, .work_group = f.work_group, .resource = f.resource,
                                 .start = f.start.call(), .finish = f.finish.call(), .tail = tail});
        });
        expect_in_order(got, f, 19, tail);
    }
}

}  // namespace
}  // namespace erp::prd
