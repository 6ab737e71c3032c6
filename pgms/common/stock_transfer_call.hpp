// The arguments of the stock transfer of an invoice line CHK00139, by name.
// A caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp). Function
// "3" moves a product line's quantity, "4" a partial delivery's. The
// arguments without a name of their own are named by their place in the
// list.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct StockTransferCall {
    FieldArg<Text<1>> function;              //  1 "3" or "4"
    FieldArg<Num<10>> delivery_order;        //  2
    FieldArg<Num<2>> delivery_order_line;    //  3
    FieldArg<Text<1>> invoice_type;          //  4
    FieldArg<Num<10>> invoice_number;        //  5
    FieldArg<Num<2>> line_number;            //  6
    FieldArg<Num<10>> stock_document;        //  7
    FieldArg<Num<3>> stock_line;             //  8
    FieldArg<Text<16>> item_code;            //  9
    FieldArg<Text<5>> text_10;               // 10
    FieldArg<Text<1>> text_11;               // 11
    FieldArg<Text<5>> text_12;               // 12
    FieldArg<Text<1>> text_13;               // 13
    FieldArg<Text<10>> reference_text;       // 14
    FieldArg<Text<15>> application;          // 15
    FieldArg<Text<50>> text_16;              // 16
    FieldArg<Num<8>> number_17;              // 17
    FieldArg<Num<10>> number_18;             // 18
    FieldArg<Text<2>> movement_kind;         // 19
    FieldArg<Text<1>> text_20;               // 20
    FieldArg<Num<8, 3>> quantity;            // 21
    FieldArg<Text<1>> text_22;               // 22
    FieldArg<Text<1>> text_23;               // 23
    FieldArg<Text<1>> text_24;               // 24
    FieldArg<Text<1>> text_25;               // 25
    FieldArg<Num<10>> number_26;             // 26
    FieldArg<Text<8>> text_27;               // 27
    FieldArg<Text<15>> text_28;              // 28
    FieldArg<Num<5>> result;                 // 29 RESULT-CODE
    SessionTail tail;                        // 30-34
};

// CHK00139 with the record's arguments in its order; the call's return code.
int call_stock_transfer(const StockTransferCall& c);

}  // namespace erp::pgms
