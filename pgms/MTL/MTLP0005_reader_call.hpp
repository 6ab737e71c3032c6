// The arguments of the returns-by-lot screen's reader MTLV0005, by name. A
// caller fills the record with designated initializers, in the reader's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds
// (pgms/common/field_arg.hpp). Every operation takes the whole list.
#pragma once

#include "pgms/MTL/MTLV0005.hpp"
#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

using pgms::FieldArg;

struct ReturnsByLotReadCall {
    using Quantity = Num<8, 3>;
    using Amount = Num<10, 2>;

    FieldArg<Text<18>> operation;            //  1 the screen's event name
    FieldArg<Num<10>> note;                  //  2 NRM-NUMBER
    FieldArg<Num<3>> note_line;              //  3 NRM-LINE
    FieldArg<Text<16>> item;                 //  4
    FieldArg<Text<2>> revision;              //  5
    FieldArg<Quantity> received;             //  6
    FieldArg<Quantity> gross;                //  7
    FieldArg<Amount> value_2;                //  8 the material amounts
    FieldArg<Amount> value_3;                //  9
    FieldArg<Amount> cost;                   // 10
    FieldArg<Text<4>> fiscal_code;           // 11
    FieldArg<Text<1>> return_flag;           // 12 the fiscal code's return flag
    FieldArg<Text<55>> description;          // 13
    FieldArg<Text<4>> unit_of_measure;       // 14
    FieldArg<Text<1>> origin;                // 15
    FieldArg<Text<1>> invoice_type;          // 16
    FieldArg<Num<10>> invoice_number;        // 17
    FieldArg<Num<2>> invoice_line;           // 18
    FieldArg<Text<16>> product;              // 19 the invoice line's product
    FieldArg<Text<1>> packing_list;          // 20
    FieldArg<Quantity> invoice_quantity;     // 21
    FieldArg<Quantity> delivered_quantity;   // 22
    FieldArg<Num<8, 9>> unit_value;          // 23
    FieldArg<Amount> delivered_value;        // 24
    FieldArg<Text<1>> line_type;             // 25
    FieldArg<Num<2>> lot_count;              // 26 LOT-COUNT
    FieldArg<ReturnLotTable> lots;           // 27 LOT-TABLE
    FieldArg<Text<15>> user_id;              // 28
    FieldArg<Text<8>> caller;                // 29 the caller's program id
    FieldArg<Text<1>> mode;                  // 30 RECORD-MODE
    FieldArg<Num<5>> result;                 // 31 RESULT-CODE
    pgms::SessionTail tail;                  // 32-36
};

// MTLV0005 with the record's arguments in its order; the call's return code.
int call_returns_by_lot_read(const ReturnsByLotReadCall& c);

}  // namespace erp::mtl
