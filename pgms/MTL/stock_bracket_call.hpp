// The arguments of the stock-screen bracket CHK00035, by name: "N" when a
// transfer or reversal screen starts, "F" when it ends. A screen fills the
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (pgms/common/field_arg.hpp).
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

// One side of the movement, the exit or the entry: the stock document and
// its number, the position (location, lot, project) and the quantity.
struct StockBracketSide {
    pgms::FieldArg<Text<5>> document;
    pgms::FieldArg<Text<10>> document_number;
    pgms::FieldArg<Text<10>> location;
    pgms::FieldArg<Text<15>> lot;
    pgms::FieldArg<Text<50>> project;
    pgms::FieldArg<SNum<8, 3>> quantity;
};

struct StockBracketCall {
    pgms::FieldArg<Text<1>> function;       //  1 "N" start, "F" end
    pgms::FieldArg<Text<16>> item;          //  2
    pgms::FieldArg<Text<55>> description;   //  3 the item's
    pgms::FieldArg<Text<1>> item_flag;      //  4
    pgms::FieldArg<Text<4>> unit;           //  5 the item's
    StockBracketSide exit;                  //  6-11
    StockBracketSide entry;                 // 12-17
    pgms::FieldArg<Num<8>> check_date;      // 18 from the document check CHK00101
    pgms::FieldArg<Num<10>> check_number;   // 19 from the document check CHK00101
    pgms::FieldArg<Num<10>> listing_number;  // 20 LISTING-NUMBER
    pgms::FieldArg<Num<5>> result;          // 21 RESULT-CODE
    pgms::SessionTail tail;                 // 22-26
};

// CHK00035 with the record's arguments in its order; the call's return code.
int call_stock_bracket(const StockBracketCall& c);

}  // namespace erp::mtl
