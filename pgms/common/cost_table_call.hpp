// The arguments of the item cost table routine CHK00012, by name. A caller
// fills the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). Function "4" answers
// the item's cost quantity and its table of eight cost components; function
// "6" answers them zero. The arguments without a name of their own are named
// by their place in the list.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct CostTableCall {
    // Eight rows of three signed amounts of 12 digits with 2 decimals.
    using Table = Text<8 * 3 * 12>;

    FieldArg<Text<1>> function;           //  1
    FieldArg<Num<10>> number_2;           //  2
    FieldArg<Text<16>> item;              //  3
    FieldArg<Text<5>> text_4;             //  4
    FieldArg<Text<10>> text_5;            //  5
    FieldArg<Text<10>> text_6;            //  6
    FieldArg<Text<15>> text_7;            //  7
    FieldArg<Num<8>> date;                //  8
    FieldArg<Num<10>> number_9;           //  9
    FieldArg<SNum<8, 3>> cost_quantity;   // 10 the quantity the costs refer to, out
    FieldArg<Num<8, 3>> quantity_11;      // 11
    FieldArg<Table> costs;                // 12 out
    FieldArg<Text<1>> text_13;            // 13
    FieldArg<Num<1>> number_14;           // 14
    FieldArg<Num<4>> number_15;           // 15
    FieldArg<Num<5>> result;              // 16 RESULT-CODE
    SessionTail tail;                     // 17-21
};

// CHK00012 with the record's arguments in its order; the call's return code.
int call_cost_table(const CostTableCall& c);

// What a caller that reads an item's costs hands the routine besides the
// function, the item and the result: the costs it reads back, the rest
// blank or zero.
struct CostTableAnswers {
    Num<10> number_2;
    Text<5> text_4;
    Text<10> text_5, text_6;
    Text<15> text_7;
    Num<8> date;
    Num<10> number_9;
    SNum<8, 3> cost_quantity;
    Num<8, 3> quantity_11;
    CostTableCall::Table costs;
    Text<1> text_13;
    Num<1> number_14;
    Num<4> number_15;

    // The call with every other argument from this record.
    CostTableCall call(Text<1>& function, FieldArg<Text<16>> item, FieldArg<Num<5>> result,
                       const SessionTail& tail) {
        return {.function = function, .number_2 = number_2, .item = item, .text_4 = text_4, .text_5 = text_5,
                .text_6 = text_6, .text_7 = text_7, .date = date, .number_9 = number_9,
                .cost_quantity = cost_quantity, .quantity_11 = quantity_11, .costs = costs, .text_13 = text_13,
                .number_14 = number_14, .number_15 = number_15, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
