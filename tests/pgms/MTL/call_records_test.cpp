// The records of the stock and receiving screens' own routine calls: a
// member takes only a field of its width and kind, and the routine receives
// the members in its order, then the session's tail.
#include <gtest/gtest.h>

#include "pgms/MTL/MTLP0005_reader_call.hpp"
#include "pgms/MTL/inspection_report_call.hpp"
#include "pgms/MTL/other_documents_call.hpp"
#include "pgms/MTL/received_line_check_call.hpp"
#include "pgms/MTL/stock_bracket_call.hpp"
#include "pgms/MTL/stock_post_calls.hpp"
#include "routines/CHK/CHK00035.hpp"
#include "routines/CHK/CHK00036.hpp"
#include "routines/CHK/CHK00037.hpp"
#include "routines/CHK/CHK00089.hpp"
#include "routines/CHK/CHK00123.hpp"
#include "routines/CHK/CHK00193.hpp"
#include "routines/CHK/CHK00219.hpp"
#include "routines/CHK/CHK00226.hpp"
#include "tests/support/call_record_check.hpp"

namespace erp::mtl::call_records_test {
namespace {

using erp::testing::expect_in_order;
using erp::testing::received;
using erp::testing::takes;
using erp::testing::takes_only;

TEST(CallRecords, AMemberTakesOnlyAFieldOfItsWidthAndKind) {
    static_assert(takes_only<decltype(StockBracketSide::quantity), SNum<8, 3>, Num<8, 3>>);
    static_assert(!takes<decltype(StockBracketSide::document_number), Num<10>>);
    static_assert(!takes<decltype(StockBracketCall::check_number), Text<10>>);
    static_assert(!takes<decltype(InspectionReportCall::report), Text<10>>);
    static_assert(!takes<decltype(InspectionReportCall::quantity_20), Num<8, 3>>);
    static_assert(!takes<decltype(ReceivedLineCheckCall::line), Text<3>>);
    static_assert(!takes<decltype(ReceivedLineCheckCall::quantity), Num<8, 3>>);
    // The postings: a signed quantity and an unsigned one of the same width
    // do not change places, nor a document number of text and one of digits.
    static_assert(!takes<decltype(PositionTransferCall::quantity), Num<8, 3>>);
    static_assert(!takes<decltype(PositionTransferCall::exit_available), SNum<8, 3>>);
    static_assert(!takes<decltype(ReversalCall::reversed_quantity), Num<8, 3>>);
    static_assert(!takes<decltype(MovementCall::position_quantity), SNum<8, 3>>);
    static_assert(!takes<decltype(PostedPosition::document_number), Num<10>>);
    static_assert(!takes<decltype(PostingCloser::listing_number), Text<10>>);
}

TEST(CallRecords, TheRoutineReceivesTheMembersInItsOrder) {
    erp::testing::TailFields t;
    const pgms::SessionTail tail = t.views();
    {
        struct Side {
            Text<5> document;
            Text<10> number, location;
            Text<15> lot;
            Text<50> project;
            SNum<8, 3> quantity;
        };
        struct {
            Text<1> function;
            Text<16> item;
            Text<55> description;
            Text<1> flag;
            Text<4> unit;
            Side exit, entry;
            Num<8> date;
            Num<10> number, listing;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00035, [&] {
            call_stock_bracket({
                .function = f.function,
                .item = f.item,
                .description = f.description,
                .item_flag = f.flag,
                .unit = f.unit,
                .exit = {.document = f.exit.document, .document_number = f.exit.number,
                         .location = f.exit.location, .lot = f.exit.lot, .project = f.exit.project,
                         .quantity = f.exit.quantity},
                .entry = {.document = f.entry.document, .document_number = f.entry.number,
                          .location = f.entry.location, .lot = f.entry.lot, .project = f.entry.project,
                          .quantity = f.entry.quantity},
                .check_date = f.date,
                .check_number = f.number,
                .listing_number = f.listing,
                .result = f.result,
                .tail = tail,
            });
        });
        expect_in_order(got, f, 21, tail);
    }
    {
        struct {
            Text<1> function;
            InspectionReportFields fields;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00036,
                                  [&] { call_inspection_report(f.fields.call(f.function, f.result, tail)); });
        expect_in_order(got, f, 23, tail);
    }
    {
        struct {
            Text<1> function;
            Num<10> note;
            Num<3> line;
            ReceivedLineCheckAnswers answers;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00193, [&] {
            call_received_line_check(f.answers.call(f.function, f.note, f.line, f.result, tail));
        });
        expect_in_order(got, f, 21, tail);
    }
    {
        struct {
            Text<1> function, supplier_type;
            Num<5> supplier;
            Text<3> invoice_type, series;
            Text<10> invoice_number;
            Num<10> note;
            Text<12> work[11];
            Text<44> key;
            Num<10, 2> amounts[4];
            Text<1> flags[5];
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00123, [&] {
            call_other_documents({
                .function = f.function,
                .supplier_type = f.supplier_type,
                .supplier = f.supplier,
                .invoice_type = f.invoice_type,
                .series = f.series,
                .invoice_number = f.invoice_number,
                .note = f.note,
                .work_8 = {f.work[0], f.work[1], f.work[2], f.work[3], f.work[4], f.work[5], f.work[6], f.work[7],
                           f.work[8], f.work[9], f.work[10]},
                .access_key = f.key,
                .amounts_20 = {f.amounts[0], f.amounts[1], f.amounts[2], f.amounts[3]},
                .flags_24 = {f.flags[0], f.flags[1], f.flags[2], f.flags[3], f.flags[4]},
                .result = f.result,
                .tail = tail,
            });
        });
        expect_in_order(got, f, 29, tail);
    }
}

// The four postings: the item, each side's document and position, and the
// closing listing, program and user reach the routine in its order.
struct Item {
    Text<16> item;
    Text<55> description;
    Text<1> flag;
    Text<4> unit;
    PostedItem args() { return {.item = item, .description = description, .flag = flag, .unit = unit}; }
};
struct Position {
    Text<5> document;
    Text<1> flag;
    Text<10> number, location;
    Text<15> lot, application;
    Text<50> project;
    PostedPosition args() {
        return {.document = document, .document_flag = flag, .document_number = number, .location = location,
                .lot = lot, .application = application, .project = project};
    }
};
struct Closer {
    Num<10> listing;
    Text<8> program;
    Text<15> user;
    Num<5> result;
    PostingCloser args(const pgms::SessionTail& tail) {
        return {.listing_number = listing, .program = program, .user_id = user, .result = result, .tail = tail};
    }
};

TEST(CallRecords, ThePostingsReceiveTheMembersInTheirOrder) {
    erp::testing::TailFields t;
    const pgms::SessionTail tail = t.views();
    {
        struct {
            Text<1> function;
            Item exit_item;
            Position exit;
            Num<8> exit_date;
            Num<8, 3> position_quantity, exit_available;
            Item entry_item;
            Position entry;
            Num<8> limit_date;
            Num<8, 3> entry_available;
            Num<8> date;
            Num<10> time;
            Text<1> option;
            SNum<8, 3> quantity;
            Text<1> flags[3];
            Closer closer;
        } f;
        const auto got = received(routines::CHK00219, [&] {
            call_position_transfer({.function = f.function, .exit_item = f.exit_item.args(), .exit = f.exit.args(),
                                    .exit_date = f.exit_date, .position_quantity = f.position_quantity,
                                    .exit_available = f.exit_available, .entry_item = f.entry_item.args(),
                                    .entry = f.entry.args(), .limit_date = f.limit_date,
                                    .entry_available = f.entry_available, .date = f.date, .time = f.time,
                                    .option = f.option, .quantity = f.quantity,
                                    .flags = {f.flags[0], f.flags[1], f.flags[2]}, .closer = f.closer.args(tail)});
        });
        expect_in_order(got, f, 39, tail);
    }
    {
        struct {
            Text<1> function;
            Item item;
            Position exit, entry;
            Num<8> limit_date, date;
            Num<10> time;
            Text<1> option;
            Num<8, 3> available, location_quantity;
            SNum<8, 3> quantity;
            Text<1> flags[2];
            Closer closer;
        } f;
        const auto got = received(routines::CHK00037, [&] {
            call_project_transfer({.function = f.function, .item = f.item.args(), .exit = f.exit.args(),
                                   .entry = f.entry.args(), .limit_date = f.limit_date, .date = f.date,
                                   .time = f.time, .option = f.option, .available = f.available,
                                   .location_quantity = f.location_quantity, .quantity = f.quantity,
                                   .flags = {f.flags[0], f.flags[1]}, .closer = f.closer.args(tail)});
        });
        expect_in_order(got, f, 32, tail);
    }
    {
        struct {
            Text<1> function;
            Item item;
            Text<5> reversed_document;
            Text<10> reversed_number, reversed_location;
            Text<15> reversed_lot, reversed_application;
            Text<50> project;
            SNum<8, 3> reversed_quantity;
            Num<8, 3> available;
            Text<288> cost_groups;
            Text<5> document;
            Text<1> sign, statistics;
            Text<10> number, location;
            Text<15> lot;
            Num<8> limit_date, date;
            Num<10> time;
            Text<1> option;
            SNum<8, 3> quantity;
            Text<1> flags[3];
            Closer closer;
        } f;
        const auto got = received(routines::CHK00226, [&] {
            call_reversal({.function = f.function, .item = f.item.args(), .reversed_document = f.reversed_document,
                           .reversed_document_number = f.reversed_number, .reversed_location = f.reversed_location,
                           .reversed_lot = f.reversed_lot, .reversed_application = f.reversed_application,
                           .project = f.project, .reversed_quantity = f.reversed_quantity, .available = f.available,
                           .cost_groups = f.cost_groups, .document = f.document, .document_sign = f.sign,
                           .document_statistics = f.statistics, .document_number = f.number,
                           .location = f.location, .lot = f.lot, .limit_date = f.limit_date, .date = f.date,
                           .time = f.time, .option = f.option, .quantity = f.quantity,
                           .flags = {f.flags[0], f.flags[1], f.flags[2]}, .closer = f.closer.args(tail)});
        });
        expect_in_order(got, f, 32, tail);
    }
    {
        struct {
            Text<1> function;
            Text<16> item;
            Text<5> document;
            Text<10> number, location;
            Text<15> lot;
            Num<8> limit_date, date;
            Num<10> time;
            SNum<8, 3> quantity;
            Num<8, 3> position_quantity, available;
            Text<1> sign, document_flag;
            Text<2> origin;
            Text<15> user, application;
            Text<50> project;
            Text<1> exit_flag;
            Text<288> cost_table;
            Text<5445> observation;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00089, [&] {
            call_movement({.function = f.function, .item = f.item, .document = f.document,
                           .document_number = f.number, .location = f.location, .lot = f.lot,
                           .lot_limit_date = f.limit_date, .date = f.date, .time = f.time, .quantity = f.quantity,
                           .position_quantity = f.position_quantity, .available = f.available, .sign = f.sign,
                           .document_flag = f.document_flag, .origin = f.origin, .user_id = f.user,
                           .application = f.application, .project = f.project, .exit_flag = f.exit_flag,
                           .cost_table = f.cost_table, .observation = f.observation, .result = f.result,
                           .tail = tail});
        });
        expect_in_order(got, f, 22, tail);
    }
}

// The returns-by-lot reader takes the screen's fields in its order: the
// note line's amounts and quantities, the invoice line's unit value of 9
// decimals and the lot table, then the session tail.
TEST(CallRecords, TheReturnsByLotReaderReceivesTheMembersInItsOrder) {
    static_assert(takes_only<decltype(ReturnsByLotReadCall::note), Num<10>, Text<10>, Num<3>>);
    static_assert(takes_only<decltype(ReturnsByLotReadCall::unit_value), Num<8, 9>, Num<17>, Num<10, 2>>);
    static_assert(takes_only<decltype(ReturnsByLotReadCall::received), Num<8, 3>, Num<10, 2>, Num<11>>);
    static_assert(takes_only<decltype(ReturnsByLotReadCall::invoice_number), Num<10>, Text<10>>);
    static_assert(!takes<decltype(ReturnsByLotReadCall::lots), Text<3000>>);

    erp::testing::TailFields t;
    const pgms::SessionTail tail = t.views();
    struct {
        Text<18> operation;
        Num<10> note;
        Num<3> note_line;
        Text<16> item;
        Text<2> revision;
        Num<8, 3> received, gross;
        Num<10, 2> value_2, value_3, cost;
        Text<4> fiscal_code;
        Text<1> return_flag;
        Text<55> description;
        Text<4> unit;
        Text<1> origin, invoice_type;
        Num<10> invoice_number;
        Num<2> invoice_line;
        Text<16> product;
        Text<1> packing_list;
        Num<8, 3> invoice_quantity, delivered_quantity;
        Num<8, 9> unit_value;
        Num<10, 2> delivered_value;
        Text<1> line_type;
        Num<2> lot_count;
        ReturnLotTable lots;
        Text<15> user_id;
        Text<8> caller;
        Text<1> mode;
        Num<5> result;
    } f;
    const auto got = received(kMtlv0005Path, [&] {
        call_returns_by_lot_read(
            {.operation = f.operation, .note = f.note, .note_line = f.note_line, .item = f.item,
             .revision = f.revision, .received = f.received, .gross = f.gross, .value_2 = f.value_2,
             .value_3 = f.value_3, .cost = f.cost, .fiscal_code = f.fiscal_code, .return_flag = f.return_flag,
             .description = f.description, .unit_of_measure = f.unit, .origin = f.origin,
             .invoice_type = f.invoice_type, .invoice_number = f.invoice_number, .invoice_line = f.invoice_line,
             .product = f.product, .packing_list = f.packing_list, .invoice_quantity = f.invoice_quantity,
             .delivered_quantity = f.delivered_quantity, .unit_value = f.unit_value,
             .delivered_value = f.delivered_value, .line_type = f.line_type, .lot_count = f.lot_count,
             .lots = f.lots, .user_id = f.user_id, .caller = f.caller, .mode = f.mode, .result = f.result,
             .tail = tail});
    });
    expect_in_order(got, f, 31, tail);
}

}  // namespace
}  // namespace erp::mtl
