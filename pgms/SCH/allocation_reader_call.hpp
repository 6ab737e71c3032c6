// The arguments of the allocation screen's reader SCHV0001, by name. A
// caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds
// (pgms/common/field_arg.hpp). "NUMERO-OP" reads the order and its
// allocations; "WIN1-SCHP0001" and "DESC-DADOS-ALOC" the process data of
// the allocation given by its list, line and complement.
#pragma once

#include "pgms/SCH/allocation_list.hpp"
#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sch {

using pgms::FieldArg;

struct AllocationReadCall {
    using Quantity = Num<8, 3>;

    FieldArg<Text<18>> operation;          //  1 the screen's event name
    FieldArg<Num<10>> order;               //  2 the production order
    FieldArg<Text<15>> application;        //  3 the order's application, out
    FieldArg<Text<16>> item;               //  4 out
    FieldArg<Text<55>> item_text;          //  5 out
    FieldArg<Text<1>> order_kind;          //  6 out
    FieldArg<Text<2>> revision;            //  7 out
    FieldArg<Text<4>> unit;                //  8 the item's unit, out
    FieldArg<Text<2>> text_9;              //  9 out
    FieldArg<Quantity> to_make;            // 10 out
    FieldArg<Quantity> made;               // 11 out
    FieldArg<Quantity> balance;            // 12 out
    FieldArg<Num<4>> count;                // 13 rows in the list, out
    FieldArg<AllocationList> allocations;  // 14 out
    FieldArg<Text<1>> list;                // 15 the allocation's list
    FieldArg<Num<3>> line;                 // 16 its line
    FieldArg<Num<2>> complement;           // 17 its complement
    FieldArg<Text<5445>> process_text;     // 18 out
    FieldArg<Text<1>> list_setting;        // 19
    FieldArg<Text<15>> user_id;            // 20
    FieldArg<Text<8>> caller;              // 21 the caller's program id
    FieldArg<Text<1>> mode;                // 22 the screen's mode
    FieldArg<Num<5>> result;               // 23 RESULT-CODE
    pgms::SessionTail tail;                // 24-28
};

// SCHV0001 with the record's arguments in its order; the call's return code.
int call_allocation_read(const AllocationReadCall& c);

}  // namespace erp::sch
