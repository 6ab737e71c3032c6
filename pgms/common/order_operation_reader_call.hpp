// The arguments of the production-order operations screen's reader
// PRDV0006, by name. A caller fills the record with designated
// initializers, in the routine's order: an argument left out, or put in
// another's place, does not compile, and each member takes only the field
// it holds (field_arg.hpp). "NUMERO-OP" reads the order, "OPERACAO-FO" one
// operation of it.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct OrderOperationReadCall {
    FieldArg<Text<18>> operation;             //  1 the screen's event name
    FieldArg<Num<10>> order;                  //  2
    FieldArg<Text<16>> item;                  //  3 out
    FieldArg<Text<2>> revision;               //  4 out
    FieldArg<Text<15>> application;           //  5 out
    FieldArg<Text<1>> order_kind;             //  6
    FieldArg<Num<8>> start_date;              //  7 the order's start date, day, month, year, out
    FieldArg<Num<10>> planned;                //  8 the quantity to make in whole units, out
    FieldArg<Text<55>> item_text;             //  9 out
    FieldArg<Text<4>> unit;                   // 10 the item's unit, out
    FieldArg<Text<1>> order_type;             // 11 out
    FieldArg<Text<2>> text_12;                // 12 out
    FieldArg<Num<5>> order_operation;         // 13 the operation
    FieldArg<Num<2>> number_14;               // 14 out
    FieldArg<Text<15>> subcentre;             // 15 out
    FieldArg<Text<20>> subcentre_short;       // 16 out
    FieldArg<Text<2>> qualification;          // 17 out
    FieldArg<Num<6, 2>> setup_time;           // 18 out
    FieldArg<Num<6, 2>> run_time;             // 19 out
    FieldArg<Num<8, 3>> lot;                  // 20 the production lot, out
    FieldArg<Num<8, 3>> minimum;              // 21 the minimum quantity, out
    FieldArg<Num<3, 2>> minimum_percentage;   // 22 out
    FieldArg<Num<3>> sequence;                // 23 out
    FieldArg<Text<1>> mode;                   // 24 the screen's mode, out
    FieldArg<Text<15>> user_id;               // 25
    FieldArg<Text<8>> caller;                 // 26 the caller's program id
    FieldArg<Num<5>> result;                  // 27 RESULT-CODE
    SessionTail tail;                         // 28-32
};

// PRDV0006 with the record's arguments in its order; the call's return code.
int call_order_operation_read(const OrderOperationReadCall& c);

}  // namespace erp::pgms
