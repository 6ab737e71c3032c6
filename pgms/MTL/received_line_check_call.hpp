// The arguments of the received-line routine CHK00193, by name, as the
// receiving-note screen MTLP0006 calls it when a note is loaded (function
// "2", the note and its line): the screen relies only on its RESULT-CODE. A
// caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds
// (pgms/common/field_arg.hpp). The outputs without a name of their own are
// named by their place in the list.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

// A group of the answers: a code and its three amounts.
struct ReceivedLineCheckGroup {
    pgms::FieldArg<Text<3>> code;
    std::array<pgms::FieldArg<Num<10, 2>>, 3> amounts;
};

struct ReceivedLineCheckCall {
    pgms::FieldArg<Text<1>> function;                //  1
    pgms::FieldArg<Num<10>> note;                    //  2 the receiving note's number
    pgms::FieldArg<Num<3>> line;                     //  3 the note's line
    pgms::FieldArg<Num<10>> number_4;                //  4 out
    pgms::FieldArg<Num<8>> date_5;                   //  5 out
    pgms::FieldArg<Num<10>> number_6;                //  6 out
    pgms::FieldArg<SNum<8, 3>> quantity;             //  7 out
    pgms::FieldArg<Num<10, 2>> amount;               //  8 out
    std::array<ReceivedLineCheckGroup, 3> groups;    //  9-20 out
    pgms::FieldArg<Num<5>> result;                   // 21 RESULT-CODE
    pgms::SessionTail tail;                          // 22-26
};

// CHK00193 with the record's arguments in its order; the call's return code.
int call_received_line_check(const ReceivedLineCheckCall& c);

// The answers of CHK00193, by name, none of which the screen reads.
struct ReceivedLineCheckAnswers {
    struct Group {
        Text<3> code;
        Num<10, 2> amounts[3];
    };
    Num<10> number_4;
    Num<8> date_5;
    Num<10> number_6;
    SNum<8, 3> quantity;
    Num<10, 2> amount;
    Group groups[3];

    // The call with every answer into this record.
    ReceivedLineCheckCall call(Text<1>& function, Num<10>& note, Num<3>& line, Num<5>& result,
                               const pgms::SessionTail& tail) {
        auto group = [](Group& g) {
            return ReceivedLineCheckGroup{.code = g.code, .amounts = {g.amounts[0], g.amounts[1], g.amounts[2]}};
        };
        return {.function = function, .note = note, .line = line, .number_4 = number_4, .date_5 = date_5,
                .number_6 = number_6, .quantity = quantity, .amount = amount,
                .groups = {group(groups[0]), group(groups[1]), group(groups[2])}, .result = result,
                .tail = tail};
    }
};

}  // namespace erp::mtl
